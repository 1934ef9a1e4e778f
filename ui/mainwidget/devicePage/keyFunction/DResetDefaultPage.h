#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that gives a key back its default function.
// For now an empty page: it keeps its profile index and assigns nothing.
class DResetDefaultPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);
};
