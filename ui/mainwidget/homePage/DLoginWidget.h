#pragma once

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

// The start-up gate between the application object and the main window.
// It asks nothing: login() reports success at once, and the widget stays
// invisible (window opacity 0) even when shown.
class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

    void login();
    void fadeOutHide();

signals:
    void sigLoginFinished(bool ok);

private slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
