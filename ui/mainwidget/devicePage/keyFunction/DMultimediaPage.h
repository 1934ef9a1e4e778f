#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that gives a key a multimedia function.
// For now an empty page: it keeps its profile index and assigns nothing.
class DMultimediaPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
};
