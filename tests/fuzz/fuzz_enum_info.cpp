// The enumeration's information query (0x0D) against a device whose replies
// are the input: the information text and the build date that follows it,
// any bytes, any length, replies missing or repeated.
#include "FuzzSupport.h"

#include "device/HidBackend.h"
#include "device/MainHidInterFace.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

class ReplayHandle : public HidHandle
{
};

// Answers every read with the next 64 bytes of the input (a short last piece
// is what the device sent), then nothing.
class ReplayBackend : public HidBackend
{
public:
    void load(const uint8_t *data, size_t size)
    {
        m_data = data;
        m_size = size;
        m_pos = 0;
    }

    int init() override { return 0; }
    int exit() override { return 0; }
    QList<HidDeviceEntry> enumerate(unsigned short, unsigned short) override { return {}; }
    HidHandle *openPath(const QString &) override { return new ReplayHandle; }
    void close(HidHandle *handle) override { delete handle; }
    int write(HidHandle *, const unsigned char *, std::size_t length) override { return static_cast<int>(length); }
    int readTimeout(HidHandle *, unsigned char *data, std::size_t length, int) override
    {
        if (m_pos >= m_size)
            return 0;
        const size_t n = std::min({length, m_size - m_pos, size_t(64)});
        std::memcpy(data, m_data + m_pos, n);
        m_pos += n;
        return static_cast<int>(n);
    }
    int read(HidHandle *handle, unsigned char *data, std::size_t length) override
    {
        return readTimeout(handle, data, length, 0);
    }
    int setNonBlocking(HidHandle *, int) override { return 0; }
    void interruptRead(HidHandle *) override {}
    QString error(HidHandle *) override { return QString(); }
    QString manufacturerString(HidHandle *) override { return QString(); }
    QString productString(HidHandle *) override { return QString(); }
    QString serialNumberString(HidHandle *) override { return QString(); }

private:
    const uint8_t *m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static ReplayBackend backend;
    HidBackend::setInstance(&backend);
    backend.load(data, size);
    MainHidInterFace transport(0, QStringLiteral("fuzz"), nullptr);
    transport.getHidDeviceInfo(QStringLiteral("/dev/hidraw0#vid_0416&pid_B23C&mi_02"));
    transport.getHidInfoList();
    return 0;
}
