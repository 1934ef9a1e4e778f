#pragma once

class DDevicePage;

// The contents a new profile starts with in the selected device's file: the
// keyboard's three light zones, the mouse's DPI levels and report rate, and
// the keyboard's five custom-light layouts (two filled from the model's
// default layout file). The page's members of the same names forward here.
class DDefaultProfileWriter
{
public:
    explicit DDefaultProfileWriter(DDevicePage &page) : m_page(page) {}

    void writeDefaultProfile(int kind);
    void setDefaultKeyboardLights(int profileIndex);
    void setDefaultMouseSettings(int profileIndex);
    void createDefaultCustomLights(int profileIndex);
    void loadDefaultCustomLightItems(int profileIndex, int ledIndex);

private:
    DDevicePage &m_page;
};
