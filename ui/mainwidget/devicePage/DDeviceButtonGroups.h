#pragma once

class QButtonGroup;
class QObject;
class Ui_DDevicePage;

// Forms the device page's button groups from its form. The ids are what the
// page's click slots receive; several of them differ from the order in which
// the buttons stand on screen, so they live here in one place.
class DDeviceButtonGroups
{
public:
    enum Group {
        MainView,
        KeyMenu,
        LightZone,
        KeyboardLightModes,
        SideLightModes,
        ScrollAndLogoLightModes,
        ToolArea,
        Mode,
        OnboardLayer,
    };

    // A new exclusive group owned by parent, its buttons added in id order.
    static QButtonGroup *create(Group group, Ui_DDevicePage &form, QObject *parent);
};
