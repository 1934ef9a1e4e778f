#pragma once

#include "config/colorInfoData.h"

class DDevicePage;

// The device page's mouse lighting: a zone choice loads that zone's effect
// into the editor and the on-screen engine, a scroll or logo effect choice
// updates editor, engine and device link, a link change re-sends the linked
// zone, and the editor's OK sends the zone's effect as report 0x42.
class DMouseLightCommands
{
public:
    explicit DMouseLightCommands(DDevicePage &page) : m_page(page) {}

    void setMouseLightConfig(int zone);
    void setMouseLightConfigLinkChanged(int zone, const colorInfoData &record);
    void onSelectMouseLightType(int zone);
    void onSelectMouseAroundLightType(int lightType);
    void onSelectScrollOrLogoLightType(int lightType);
    void onCurIndexChanged_ScrollAndLogoLed(int selIndex);
    void mouseScrollOrLogoLedType(int ledType);
    void onLinkStatus(int zone, int status);

    int currentZone() const { return m_currentZone; }
    bool scrollLinked() const;
    bool logoLinked() const;

private:
    // Only a loaded mouse with an open link takes these commands.
    bool hasMouse() const;
    void readZoneTypes();

    DDevicePage &m_page;
    int m_currentZone = 0;
};
