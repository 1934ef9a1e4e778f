#pragma once

#include <QWidget>

class QLabel;

// The content of the bubble that names the key under the pointer.
class keyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit keyboardKeyTool(QWidget *parent = nullptr);

    void setTextStyleSheet(const QString &styleSheet);
    void setText(const QString &text);
    QString text() const;

private:
    QLabel *m_label = nullptr;
};
