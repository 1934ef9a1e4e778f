#pragma once

#include <QList>
#include <QObject>

class MainHidInterFace;
class sideLightButtonCustom;

// Keyboard lighting engine, reduced for now to the calls that the device page
// and the device link make of it. The effect threads, the light frames and the
// music effect do not exist yet: the setters only keep their values, and the
// key-press reaction does nothing because no key-step thread is running.
class lightDealMain : public QObject
{
    Q_OBJECT
public:
    explicit lightDealMain(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hid);
    MainHidInterFace *hidInterface() const { return m_hid; }

    void setSideLightStatus(bool present);
    bool sideLightStatus() const { return m_sideLight; }
    void setSideLightButtonList(const QList<sideLightButtonCustom *> &buttons);
    QList<sideLightButtonCustom *> sideLightButtonList() const { return m_sideButtons; }

    void setUiUpdateEnabled(bool enabled);
    bool isUiUpdateEnabled() const { return m_uiUpdate; }

    void stopAllThread();
    void setMusicalRhythmStatus(bool on);
    void setLightSynchronize(bool on);
    bool lightSynchronize() const { return m_synchronize; }

    void triggerKeyPressLight(int row, int column);

private:
    MainHidInterFace *m_hid = nullptr;
    QList<sideLightButtonCustom *> m_sideButtons;
    bool m_sideLight = false;
    bool m_uiUpdate = true;
    bool m_synchronize = false;
};
