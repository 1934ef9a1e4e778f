/*
 * Describes the mouse function page as a form and hands it to DKeyChoicePage, which builds and
 * runs it. This file adds only the sniper key's visibility. Each choice ties a function value to
 * its radio's object name and caption. The constructor hides the sniper radio, so it stays hidden
 * until setSniperKeyVisible is called with device type 1.
 */
#include "ui/mainwidget/devicePage/keyFunction/DMouseKeyPage.h"

#include "device/KeyOperateType.h"
#include "device/MouseKeyFunction.h"

#include <QRadioButton>

namespace {

DKeyChoicePage::Form mouseForm()
{
    DKeyChoicePage::Form form;
    form.pageName = "DMouseKeyPage";
    form.frameName = "frame_9";
    form.titleName = "label_7";
    form.title = QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Key");
    form.size = QSize(267, 552);
    form.spacerHeight = 40;
    form.operateType = OperateMouse;
    form.defaultValue = mouseLeft;
    form.choices = {{mouseLeft, "radioButton_mouseLeft", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Left"), true},
                    {mouseCenter, "radioButton_mouseCenter", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Center"), true},
                    {mouseRight, "radioButton_mouseRight", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Right"), true},
                    {Return, "radioButton_Return", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse left side key-Back"), true},
                    {Going, "radioButton_Going", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse left side key-Go"), true},
                    {mouseWheelDown, "radioButton_mouseWheelDown", QT_TRANSLATE_NOOP("DMouseKeyPage", "Wheel Down"), true},
                    {mouseWheelUp, "radioButton_mouseWheelUp", QT_TRANSLATE_NOOP("DMouseKeyPage", "Wheel Up"), true},
                    // Chosen by OK only.
                    {SniperKey, "radioButton_SniperKey", QT_TRANSLATE_NOOP("DMouseKeyPage", "Sniper Key"), false}};
    // Holds the same eight values as choices, in a different order.
    form.okOrder = {mouseLeft, mouseCenter, mouseRight, mouseWheelUp, mouseWheelDown, Going, Return, SniperKey};
    return form;
}

} // namespace

DMouseKeyPage::DMouseKeyPage(QWidget *parent)
    : DKeyChoicePage(mouseForm(), parent)
{
    // Hidden from the start, so a page that is never told the device type does not offer the
    // sniper key.
    radioOf(SniperKey)->hide();
}

void DMouseKeyPage::setSniperKeyVisible(int deviceType)
{
    radioOf(SniperKey)->setVisible(deviceType == 1);
}

bool DMouseKeyPage::isSniperKeyVisible() const
{
    // isHidden reads the button's own hidden flag, so the answer does not depend on whether the
    // page itself is on screen.
    return !radioOf(SniperKey)->isHidden();
}
