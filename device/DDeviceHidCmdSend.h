#pragma once

#include <QObject>
#include <QString>

class MainHidInterFace;

// Builds the fixed commands of the device link, the key engine and the
// macro player and queues them on the device's transport. Nothing waits for
// an answer; replies come back as input reports.
class DDeviceHidCmdSend : public QObject
{
    Q_OBJECT
public:
    explicit DDeviceHidCmdSend(QObject *parent = nullptr);

    void setHidInterface(MainHidInterFace *hidInterface) { m_hidInterface = hidInterface; }

    // Writes sn, or a new random serial when sn is empty; returns the text written.
    QString sendWriteSnData(QString sn);
    void sendSixKeyData(const unsigned char *keyState);
    void sendFullKeyData(const unsigned char *report);
    void sendMultimediaWebToolData(const unsigned char *media);
    void sendMouseKeyData(const unsigned char *mouseState);
    // The mouse's button report (0x40) sent back: buttons and wheel as
    // given, nothing else of the report the mouse sent.
    void sendMouseButtonData(const unsigned char *mouseState);
    void sendInquireLightMode();
    void sendInquireSideLightMode();
    void sendCheckMouseLightModeList();

    static QString newSerial();

private:
    bool queue(unsigned char *report);

    MainHidInterFace *m_hidInterface = nullptr;
};
