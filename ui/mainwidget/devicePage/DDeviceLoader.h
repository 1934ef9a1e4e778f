#pragma once

#include "device/hidStructInfo.h"

#include <QString>

class DDevicePage;

// Turns the selected device into a working page: the on-screen views of its
// kind made again, its profile folder and file in place (with default
// contents on first use), its current profile handed to every view, engine
// and the link, and the controls it offers shown. The page's members of the
// same names forward here; the state stays on the page.
class DDeviceLoader
{
public:
    explicit DDeviceLoader(DDevicePage &page) : m_page(page) {}

    void buildDeviceView(const hidStructInfo &info);
    void deleteDeviceViews();
    void createKeyboardView(const QString &model);
    void createMouseViews(const QString &model);
    void setUiUpdates(int kind, bool enabled);

    void onInitLoadHid(const QString &strHidName, int connectFrom);
    void resetViewForLoad();
    void prepareKeyboardLoad();
    void prepareMouseLoad();
    void loadKeyboardState();
    void loadMouseState();
    void showProfileHeader();
    void showOnboardControls(const QString &hidName);
    void showLightOnOffPicture(int lightOpenStatus);

private:
    DDevicePage &m_page;
};
