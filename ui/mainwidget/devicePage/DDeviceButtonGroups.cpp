/*
 * Builds the device page's QButtonGroups from its form. Each group value is served either from a
 * fixed table of plain push buttons with their ids, or from one of the catalogue's menus, whose
 * rows carry their own group ids. The tables hold pointers to members of the form class rather
 * than buttons, so one table serves any form instance and create resolves them against the form it
 * is given. The ids set here are the ones the page's click slots later receive.
 */
#include "ui/mainwidget/devicePage/DDeviceButtonGroups.h"

#include "ui/mainwidget/devicePage/DDeviceButtonCatalogue.h"
#include "ui_DDevicePage.h"
#include "widgets/CustomButton.h"

#include <QButtonGroup>
#include <QVector>

namespace {

struct PushEntry
{
    int id;
    // Pointer to a member of the form class; it names no button until it is applied with form.* in
    // addPushButtons.
    QPushButton *Ui_DDevicePage::*button;
};

using U = Ui_DDevicePage;

const QVector<PushEntry> kMainView = {
    {0, &U::pushButton_Custom}, {1, &U::pushButton_Led}, {2, &U::pushButton_PerformanceChang}};
const QVector<PushEntry> kLightZone = {{0, &U::pushButton_KeyboardLed}, {1, &U::pushButton_SideLed}};
// The tabs stand in the order Performance, Custom List, Mouse Performance,
// DPI Config, Soft Keyboard; the soft keyboard keeps id 2.
const QVector<PushEntry> kToolArea = {
    {0, &U::pushButton_Performance}, {1, &U::pushButton_CustomList}, {2, &U::pushButton_SoftKeyboard},
    {3, &U::pushButton_MousePerformance}, {4, &U::pushButton_MouseDpiConfig}};
const QVector<PushEntry> kMode = {{0, &U::pushButton_AppMode}, {1, &U::pushButton_OnboardMode}};
const QVector<PushEntry> kOnboardLayer = {{0, &U::pushButton_Default}, {1, &U::pushButton_FN1}};

// Adds the buttons in table order, each with the id from its row.
void addPushButtons(QButtonGroup *group, Ui_DDevicePage &form, const QVector<PushEntry> &rows)
{
    for (const PushEntry &row : rows)
        group->addButton(form.*(row.button), row.id);
}

// Menu groups take the catalogue's rows and ids, so a menu's captions, icons and group ids stay in
// one table.
void addMenu(QButtonGroup *group, Ui_DDevicePage &form, DDeviceButtonCatalogue::Menu menu)
{
    for (const DDeviceButtonCatalogue::Entry &row : DDeviceButtonCatalogue::entries(menu))
        group->addButton(DDeviceButtonCatalogue::button(form, row), row.groupId);
}

} // namespace

QButtonGroup *DDeviceButtonGroups::create(Group group, Ui_DDevicePage &form, QObject *parent)
{
    auto *result = new QButtonGroup(parent);
    // Every enumerator has a case; a value outside the enum falls through and yields an empty
    // group that is still owned by parent.
    switch (group) {
    case MainView:
        addPushButtons(result, form, kMainView);
        break;
    case KeyMenu:
        addMenu(result, form, DDeviceButtonCatalogue::KeyFunctions);
        break;
    case LightZone:
        addPushButtons(result, form, kLightZone);
        break;
    case KeyboardLightModes:
        addMenu(result, form, DDeviceButtonCatalogue::KeyboardLight);
        break;
    case SideLightModes:
        addMenu(result, form, DDeviceButtonCatalogue::SideLight);
        break;
    case ScrollAndLogoLightModes:
        addMenu(result, form, DDeviceButtonCatalogue::ScrollAndLogoLight);
        break;
    case ToolArea:
        addPushButtons(result, form, kToolArea);
        break;
    case Mode:
        addPushButtons(result, form, kMode);
        break;
    case OnboardLayer:
        addPushButtons(result, form, kOnboardLayer);
        break;
    }
    return result;
}
