#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that makes a key switch the profile.
// For now an empty page: it keeps its profile index and assigns nothing.
class DChangProfilePage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);
};
