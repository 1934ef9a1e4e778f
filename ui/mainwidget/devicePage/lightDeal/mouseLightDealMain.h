#pragma once

#include <QColor>
#include <QList>
#include <QObject>

#include "config/colorInfoData.h"

class MainHidInterFace;
class mouseLightButtonCustom;

// Mouse lighting engine, reduced for now to the calls that the device page and
// the device link make of it. No zone thread runs yet: the setters keep their
// values, and the DPI-stage and click reactions do nothing, as they would with
// the zone threads stopped.
class mouseLightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit mouseLightDealMain(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hid);
    MainHidInterFace *hidInterface() const { return m_hid; }
    void setLedButtonList(const QList<mouseLightButtonCustom *> &dots);
    QList<mouseLightButtonCustom *> ledButtonList() const { return m_dots; }
    void setScrollLinkStatus(bool linked);
    bool scrollLinkStatus() const { return m_scrollLinked; }
    void setLogoLinkStatus(bool linked);
    bool logoLinkStatus() const { return m_logoLinked; }

    void setUiUpdateEnabled(bool enabled);
    bool isUiUpdateEnabled() const { return m_uiUpdate; }

    void stopAllThread();
    void setLightSynchronize(bool on);
    bool lightSynchronize() const { return m_synchronize; }

    void setAroundColorInfo(const colorInfoData &info);
    void setScrollColorInfo(const colorInfoData &info);
    void setLogoColorInfo(const colorInfoData &info);
    colorInfoData aroundColorInfo() const { return m_around; }
    colorInfoData scrollColorInfo() const { return m_scroll; }
    colorInfoData logoColorInfo() const { return m_logo; }

    // The DPI colour effect's stage colours and the stage shown (the active
    // level, from 1). Nothing is sent to the mouse.
    void setDpiColorList(const QList<QColor> &dpiColors, int currentStage);
    QList<QColor> dpiColorList() const { return m_dpiColors; }
    int dpiStage() const { return m_dpiStage; }
    void nextDpiStage();
    void triggerClickLight();

private:
    MainHidInterFace *m_hid = nullptr;
    QList<mouseLightButtonCustom *> m_dots;
    colorInfoData m_around;
    colorInfoData m_scroll;
    colorInfoData m_logo;
    bool m_scrollLinked = false;
    bool m_logoLinked = false;
    bool m_uiUpdate = true;
    bool m_synchronize = false;
    QList<QColor> m_dpiColors;
    int m_dpiStage = 0;
};
