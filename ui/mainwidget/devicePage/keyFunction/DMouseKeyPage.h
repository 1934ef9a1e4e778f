#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that gives a key a mouse function.
// For now an empty page: it keeps its profile index and assigns nothing.
class DMouseKeyPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget *parent = nullptr);

    // The sniper key is offered for a mouse (device type 1) only.
    void setSniperKeyVisible(int deviceType) { m_sniperKeyVisible = deviceType == 1; }
    bool isSniperKeyVisible() const { return m_sniperKeyVisible; }

private:
    bool m_sniperKeyVisible = false;
};
