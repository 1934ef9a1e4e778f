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
    // Grows the label from its 180 x 60 to what its text needs in its font
    // (a macro's name over its play mode can be wider), at most `widest`
    // wide, where the text is broken into lines between words.
    void fitText(int widest);

private:
    QLabel *m_label;
};
