#pragma once

#include "config/xmlInterface.h"
#include "device/DDeviceKeyboardLink.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDevice.h"
#include "tests/emulator/HidEmuRecorder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// One emulated device behind a device link, with a profile file of its own.
// The keep-alive traffic (0x01) is left out of every report list.
class LinkBench
{
public:
    explicit LinkBench(HidEmuFirmware::Kind kind, const QString &model = QString());
    ~LinkBench();
    LinkBench(const LinkBench &) = delete;
    LinkBench &operator=(const LinkBench &) = delete;

    HidEmuDevice *device() const { return m_device; }
    DDeviceKeyboardLink *link() const { return m_link.get(); }
    xmlInterface *store() { return &m_store; }
    HidEmuRecorder *recorder() const { return m_backend.recorder(); }
    QString configDir() const { return m_dir.path(); }
    QString profilePath() const { return m_dir.filePath(QStringLiteral("zandroProFile.xml")); }
    std::string storePath() const;

    // Opens the link; true once the light capabilities have arrived.
    bool open(int timeoutMs = 3000);
    // Profiles 1 and 2 exist from the start; profile 1 is current.
    void assign(int profile, int code, int operateType, const QString &value, int mode = 1, int repeat = 1);
    void setFeatures(int profile, const char *f1, const char *f2, const char *f3, const char *f4);
    void bindMacro(int profile, int macroIndex, const QList<macroItemInfo> &items);

    // Reports the host wrote (without keep-alives), oldest first.
    QList<HidEmuRecord> writtenRecords() const;
    QList<QByteArray> written() const;
    QList<QByteArray> written(unsigned char command) const;
    // Waits until at least n reports (without keep-alives) were written.
    bool waitWritten(int n, int timeoutMs = 2000) const;
    void clear() { recorder()->clear(); }
    void inject(const QByteArray &report) { m_device->inject(report); }

    static macroItemInfo item(int delay, const char *type, int keyCode, bool down);

private:
    QTemporaryDir m_dir;
    HidEmuBackend m_backend;
    HidEmuDevice *m_device = nullptr;
    xmlInterface m_store;
    std::unique_ptr<DDeviceKeyboardLink> m_link;
    int m_kind = 0;
};

// Reports as the tests spell them.
QByteArray sixKey(unsigned char modifiers, const QList<unsigned char> &keys = {});
QByteArray mediaKeys(unsigned char media, unsigned char browser = 0, unsigned char tools = 0);
QByteArray mouseButtons(unsigned char buttons, signed char wheel = 0);
QByteArray mouseKeyState(unsigned char buttons, signed char wheel = 0);
QByteArray keepAliveAnswer(unsigned char lock);
// Readable form of a report list for failure messages.
QString describe(const QList<QByteArray> &reports);
