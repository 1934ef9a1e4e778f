#pragma once

#include <QWidget>

// The on-board key view of a keyboard in on-board mode.
// For now an empty view: it shows no key and is not styled yet.
class DOnboardPage : public QWidget
{
    Q_OBJECT
public:
    explicit DOnboardPage(QWidget *parent = nullptr);

    void applyTheme() {}
};
