// The mouse layout reader on any text.
#include "ui/mainwidget/devicePage/mouse/mouseLayoutInfo.h"
#include "ui/mainwidget/devicePage/mouse/mouseLayoutReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The parser gets whatever bytes libFuzzer supplies; only a crash or a sanitizer report counts as
// a failure here, since every result is discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QByteArray copies the bytes with their length, so the parser needs no terminating NUL in the
    // input.
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<int>(size));
    mouseLayoutInfo layout;
    // Keys are checked for usability only after a successful parse.
    if (mouseLayoutReader::parse(text, &layout)) {
        for (const mouseKeyInfoData &key : layout.keys)
            mouseLayoutReader::isUsable(key);
    }
    return 0;
}
