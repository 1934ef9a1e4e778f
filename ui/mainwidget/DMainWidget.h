#pragma once

#include <QWidget>

// The main window. For now it carries only its start-up bookkeeping (the
// data manager, the start lines of the log, the default settings) and a
// plain content area; its pages are added as they are built.
class DMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DMainWidget(QWidget *parent = nullptr);
    ~DMainWidget() override;

public slots:
    void onQuitApp();

private:
    void writeDefaultSettings();
    static QString timeStamp();

    QString m_companyName;
};
