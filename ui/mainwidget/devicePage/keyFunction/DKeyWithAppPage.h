#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that makes a key launch an application.
// For now an empty page: it keeps its profile index and assigns nothing.
class DKeyWithAppPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
};
