#pragma once

#include <QPushButton>

// A push button whose caption may be a key name or combination
// ("L_CTRL+="): the caption is drawn in its own direction, where Qt takes
// the application's and, right to left, would mirror brackets and move a
// "+" or "=" at an end to the other end.
class KeyCaptionButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KeyCaptionButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
