#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that switches a key off.
// For now an empty page: it keeps its profile index and assigns nothing.
class DKeyDisablePage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);
};
