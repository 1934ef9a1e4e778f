#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that binds a macro to a key.
// For now an empty page: it keeps its profile index and assigns nothing.
class DMacroCmdPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DMacroCmdPage(QWidget *parent = nullptr);
};
