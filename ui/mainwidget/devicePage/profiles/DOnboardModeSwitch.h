#pragma once

#include <QObject>
#include <QPointer>

class ArrowWidget;
class DDevicePage;
#include "ui/mainwidget/devicePage/profiles/onboardProfileMenuToolWidget.h"

// The switch between App mode and on-board mode, the switch between the
// two on-board layers, and the on-board editor's two pop-up menus.
class DOnboardModeSwitch : public QObject
{
    Q_OBJECT
public:
    explicit DOnboardModeSwitch(DDevicePage &page);

    void switchMode(int selIndex);
    void switchLayer(int selIndex);
    void intoOnboardDelayed();
    void openConfigurationsMenu();
    void openLayoutsMenu();
    onboardProfileMenuToolWidget *lastMenu() const { return m_lastMenu; }

private:
    void commonStart();
    void intoAppMode();
    void intoOnboardMode();
    void setAppModeKeyButtonsVisible(bool visible);
    ArrowWidget *popUp(onboardProfileMenuToolWidget *menu, int height, QWidget *button);

    DDevicePage &m_page;
    QPointer<onboardProfileMenuToolWidget> m_lastMenu;
};
