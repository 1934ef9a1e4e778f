#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyChoicePage.h"

// The key page that gives a key a media, volume or application function.
class DMultimediaPage : public DKeyChoicePage
{
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget *parent = nullptr);
};
