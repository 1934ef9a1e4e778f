#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

// The behaviour of an emulated device: one report in, zero or more reports
// out, as the device's firmware answers. The endpoint that moves the reports
// calls it under its own lock, so a firmware object needs no locking.
class HidEmuFirmware
{
public:
    enum Kind { Keyboard, Mouse, Bootloader };
    enum SerialMode { SerialValid, SerialEmpty, SerialShort, SerialHostile };

    explicit HidEmuFirmware(const QString &model);
    virtual ~HidEmuFirmware() = default;

    static std::unique_ptr<HidEmuFirmware> create(Kind kind, const QString &model);

    // What a report asked of the device itself, carried out by the device
    // once the report is answered (outside the endpoint's lock).
    enum DeviceRequest { NoRequest, IntoBootloader, OutOfBootloader, Vanish };
    DeviceRequest takeRequest()
    {
        const DeviceRequest r = m_request;
        m_request = NoRequest;
        return r;
    }

    virtual Kind kind() const = 0;
    QList<QByteArray> answer(const QByteArray &report);

    QString model() const { return m_model; }

    // The serial the device reports (0x15); a 0x16 write replaces it.
    void setSerialMode(SerialMode mode);
    void setSerial(const QByteArray &serial) { m_serial = serial; }
    QByteArray serial() const { return m_serial; }
    static QByteArray validSerial();

    // Windows-key lock state reported in byte 6 of the keep-alive answer.
    void setWinLock(bool on) { m_winLock = on; }
    // First reply of the information query: "chip,number,kind,vendor,model,version".
    void setInfoText(const QByteArray &text) { m_infoText = text; }
    QByteArray infoText() const { return m_infoText; }
    // One comma field (0 chip … 5 version) of the information text.
    void setInfoField(int index, const QByteArray &value);
    // Second reply: build date and time, "Mmm dd yyyy,hh:mm:ss".
    void setBuildDate(const QByteArray &text) { m_buildDate = text; }
    // Off: the information query gets its first reply only.
    void setSendBuildDate(bool on) { m_sendBuildDate = on; }
    // The next n information queries get only a build-date reply, as if the
    // information reply had been lost and an old date reply were waiting.
    void setStaleInfoReplies(int n) { m_staleInfoReplies = n; }
    // Replies with out-of-range bytes: count bytes of 0xFF, lists without
    // markers, texts without terminators.
    void setHostile(bool on) { m_hostile = on; }
    bool hostile() const { return m_hostile; }
    // The light-mode list of a zone (keyboard: 0 keys, 1 side; mouse: 0
    // around, 1 scroll, 2 logo) in place of the model's own.
    void setLightModes(int zone, const QList<int> &ids) { m_lightModes[zone] = ids; }

    static QByteArray report(unsigned char command, const QByteArray &payload = QByteArray(),
                             int lengthByte = -1);

protected:
    // The kind's own commands; the common ones (keep-alive, information,
    // serial, acknowledgements) are answered by answer().
    virtual QList<QByteArray> answerOwn(const QByteArray &report) = 0;
    // A type list as the light-mode replies carry it: ids, marker, maxima.
    QByteArray typeList(const QList<int> &ids, int speedMax, int brightnessMax) const;
    QByteArray finish(QByteArray reply) const;
    // The acknowledgement of a numbered write: its command with the write's
    // bytes 2 to 4 (layer or slot and packet number).
    QByteArray acknowledgement(const QByteArray &write) const;
    QList<int> lightModes(int zone, const QList<int> &own) const { return m_lightModes.value(zone, own); }
    DeviceRequest m_request = NoRequest;

private:
    QList<QByteArray> informationReplies();

    QString m_model;
    QByteArray m_serial;
    QByteArray m_infoText;
    QByteArray m_buildDate = "Apr 27 2021,10:20:30";
    int m_staleInfoReplies = 0;
    bool m_sendBuildDate = true;
    bool m_winLock = false;
    bool m_hostile = false;
    QMap<int, QList<int>> m_lightModes;
};
