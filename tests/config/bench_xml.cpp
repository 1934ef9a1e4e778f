// Prints how long the device page's per-key reads of a profile take.
#include "config/customKeyInfo.h"
#include "config/xmlFileCache.h"
#include "config/xmlInterface.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Number of profiles written to the file. readEveryKey and the replace loop both use profile "2",
// so this must stay at least 2 or no key is found.
constexpr int profiles = 3;
// Keys assigned per profile, with codes 4 through 4 + assignedKeys - 1 (4..103). readEveryKey
// looks up the same range and prints an error unless it finds every one.
constexpr int assignedKeys = 100;

// A profile file as a long-used device has it: several profiles, each with
// 100 assigned keys, lights, palette and five custom layouts.
std::string buildProfileFile(xmlInterface &xml, const QString &folder)
{
    // QFile::encodeName turns the folder path into local 8-bit bytes, because the xmlInterface
    // calls take a std::string path.
    const std::string path = QFile::encodeName(folder + "/zandroProFile.xml").toStdString();
    xml.CreateXmlFile(path);
    // Profiles are numbered from 1, so their index texts are "1", "2" and "3"; the reads below
    // pass "2".
    for (int p = 1; p <= profiles; ++p) {
        const QByteArray index = QByteArray::number(p);
        xml.AddConfigNode(path, index.constData(), ("Profile" + index).constData(), "", "", 0);
        for (int zone = 0; zone < 3; ++zone)
            xml.AddLightItem(path, index.constData(), colorInfoData{zone, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0});
        for (int c = 0; c < 8; ++c)
            xml.AddCustomColor(path, index.constData(), customColorInfo{c, 1, 10 * c, 20, 30, 128});
        for (int l = 0; l < 5; ++l) {
            const QByteArray led = QByteArray::number(l);
            xml.AddCustomLed(path, index.constData(), led.constData(), ("Custom " + led).constData(),
                             l < 2 ? "Using" : "UnUsing", l < 2 ? l : -1);
            // Each custom layout gets 40 light items. k / 22 and k % 22 spread them as 0..1 and
            // 0..21; item 39, for example, gets 1 and 17.
            for (int k = 0; k < 40; ++k)
                xml.AddCustomLightItems(path, index.constData(), led.constData(),
                                        customLightItemInfo{"4", "A", k / 22, k % 22, 0, 0, 255, 128});
        }
        for (int k = 0; k < assignedKeys; ++k) {
            const QByteArray code = QByteArray::number(4 + k);
            xml.AddKeyItem(path, index.constData(), code.constData(), "Key", "6", "1", "1",
                           "Some text that the key types, of a typical length");
        }
    }
    return path;
}

// Makes assignedKeys GetKeyItem calls on profile "2" and returns the time in milliseconds. When
// coldEachCall is true, xmlFileCache::clear() runs before every lookup, so no call can reuse an
// earlier one's work.
double readEveryKey(xmlInterface &xml, const std::string &path, bool coldEachCall)
{
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (int k = 0; k < assignedKeys; ++k) {
        if (coldEachCall)
            xmlFileCache::clear();
        customKeyInfo key;
        const QByteArray code = QByteArray::number(4 + k);
        xml.GetKeyItem(path, "2", code.constData(), &key);
        // A lookup counts as found only when the returned keyCode text equals the code that was
        // asked for.
        found += QByteArray(key.keyCode) == code;
    }
    // The time is taken before the check below, so the error print is not timed. The nanoseconds
    // become fractional milliseconds: 2,500,000 ns gives 2.5 ms.
    const double ms = timer.nsecsElapsed() / 1e6;
    if (found != assignedKeys)
        std::printf("error: %d of %d keys found\n", found, assignedKeys);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    xmlInterface xml;
    const std::string path = buildProfileFile(xml, dir.path());
    std::printf("profile file: %lld bytes, %d profiles of %d assigned keys\n",
                static_cast<long long>(QFile(QString::fromStdString(path)).size()), profiles, assignedKeys);

    // The order matters. Clearing first makes the first pass pay for one parse. The second pass
    // runs right after it on the unchanged file. The third pass clears the cache itself before
    // every call.
    xmlFileCache::clear();
    const double first = readEveryKey(xml, path, false);
    const double warm = readEveryKey(xml, path, false);
    const double parseEveryCall = readEveryKey(xml, path, true);
    std::printf("read %d key assignments, one call each (target < 50 ms):\n", assignedKeys);
    std::printf("  first pass (one parse, then reuse): %8.2f ms\n", first);
    std::printf("  unchanged file (reuse only):         %8.2f ms\n", warm);
    std::printf("  parsing on every call:              %8.2f ms\n", parseEveryCall);

    QElapsedTimer timer;
    timer.start();
    // Deletes and re-adds keys 4..23 of profile "2". The total time is divided by 20 to give the
    // average cost of one replacement.
    for (int k = 0; k < 20; ++k) {
        const QByteArray code = QByteArray::number(4 + k);
        xml.DeleteKeyItem(path, "2", code.constData());
        xml.AddKeyItem(path, "2", code.constData(), "Key", "0", "1", "1", "5");
    }
    std::printf("replace one key assignment (delete + add): %8.2f ms each\n", timer.nsecsElapsed() / 1e6 / 20);
    return 0;
}
