#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that gives a key a shortcut action.
// For now an empty page: it keeps its profile index and assigns nothing.
class DHotKeyPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget *parent = nullptr);
};
