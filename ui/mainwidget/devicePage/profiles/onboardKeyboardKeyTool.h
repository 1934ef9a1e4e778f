#pragma once

#include <QWidget>

class QLabel;

// The hover tip of an on-board key cap: the key's function in one label.
class onboardKeyboardKeyTool : public QWidget
{
    Q_OBJECT
public:
    explicit onboardKeyboardKeyTool(QWidget *parent = nullptr);

    void setTipStyleSheet(const QString &styleSheet);
    void setText(const QString &text);
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label;
};
