// The per-model key layout reader on any text.
#include "ui/mainwidget/devicePage/keyLayoutInfo.h"
#include "ui/mainwidget/devicePage/keyLayoutReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    keyLayoutInfo layout;
    // Only a parse that succeeds is taken further. Its key rows are then walked and
    // printedCharacter is called on every key, so the parsed fields also pass through that reader.
    if (keyLayoutReader::parse(text, &layout)) {
        for (const auto &row : layout.keyRows) {
            for (const keyInfoData &key : row)
                keyLayoutReader::printedCharacter(key);
        }
    }
    return 0;
}
