#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyChoicePage.h"

// The key page that gives a key (or mouse button) a mouse function. The
// sniper key is offered for a mouse only.
class DMouseKeyPage : public DKeyChoicePage
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);

    // Device type 1 (a mouse) shows the sniper key; any other hides it.
    void setSniperKeyVisible(int deviceType);
    bool isSniperKeyVisible() const;
};
