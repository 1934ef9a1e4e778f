#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyChoicePage.h"

// The key page that makes a key run a system shortcut.
class DHotKeyPage : public DKeyChoicePage
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
};
