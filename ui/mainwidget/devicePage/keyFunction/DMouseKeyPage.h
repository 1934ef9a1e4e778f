#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that gives a key a mouse function.
// For now an empty page: it keeps its profile index and assigns nothing.
class DMouseKeyPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);
};
