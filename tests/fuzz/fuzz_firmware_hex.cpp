// A firmware image file made of the input, read and checked whole as the
// upgrade check does it, for each chip family (the first byte picks one).
#include "FuzzSupport.h"

#include "ui/firmware/firmwareImage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const char *const chips[] = {"M252", "NUC", "SN", "unknown"};
    if (size < 1)
        return 0;
    const char *chip = chips[data[0] % 4];
    const QString folder = fuzz::scratchDir().path();
    firmwareImage::setFolder(folder);
    {
        QFile file(QDir(folder).filePath(QStringLiteral("H661RGB.hex")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), static_cast<qint64>(size - 1));
    }
    firmwareImage image;
    if (image.load(QStringLiteral("H661RGB"), QString::fromLatin1(chip))) {
        for (int i = 0; i < 6; ++i)
            image.field(i);
    }
    return 0;
}
