// Figures of loading a keyboard profile of 100 key items on an emulated
// keyboard: the key marks, every key page, both light zones and the rebuild
// of the profile list, as a click on a profile row does them.
#include "config/xmlFileCache.h"
#include "profiles/keyboardPageBench.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

class DevicePageBench
{
public:
    static int run(QApplication &app)
    {
        KeyboardPageBench loaded;
        if (!loaded.load("B1e2N3c4H5p6R7o8F9i0L1e2L3o4A5d6"))
            return 1;
        DDevicePage &page = loaded.page;
        xmlInterface &xml = loaded.xml;
        app.processEvents();

        // Two profiles of 100 items each, the first and the last 100 keys
        // of the layout, so every load moves marks.
        const std::string path = page.getProfileFilePath().toStdString();
        xml.AddConfigNode(path, "2", "Profile2", "", "", 0);
        QList<int> codes = page.m_keyboardView->getKeyButtonMap().keys();
        std::printf("layout of %d keys\n", int(codes.size()));
        while (codes.size() < 100)
            codes.append(1000 + codes.size());
        for (int n = 0; n < 100; ++n) {
            const QByteArray first = QByteArray::number(codes.at(n));
            const QByteArray last = QByteArray::number(codes.at(codes.size() - 100 + n));
            xml.AddKeyItem(path, "1", first.constData(), "K", "5", "1", "1", "-1");
            xml.AddKeyItem(path, "2", last.constData(), "K", "5", "1", "1", "-1");
        }

        std::vector<double> ms;
        const quint64 readsBefore = xmlFileCache::fileReads();
        const quint64 parsesBefore = xmlFileCache::parses();
        for (int run = 0; run < 30; ++run) {
            const int profile = 1 + run % 2;
            QElapsedTimer t;
            t.start();
            page.loadKeyboardProfile(profile);
            page.loadProfileList(1);
            app.processEvents(); // the marks and the list painted
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
            if (page.m_customKeyCodes.size() != 100) {
                std::fprintf(stderr, "profile %d marked %d keys, not 100\n", profile, int(page.m_customKeyCodes.size()));
                return 1;
            }
        }
        const quint64 loadReads = xmlFileCache::fileReads() - readsBefore;
        const quint64 loadParses = xmlFileCache::parses() - parsesBefore;

        // Changes as the pages make them, each read back at once.
        const quint64 changeReads = xmlFileCache::fileReads();
        const quint64 changeParses = xmlFileCache::parses();
        const int changes = 30;
        for (int n = 0; n < changes; ++n) {
            const QByteArray code = QByteArray::number(codes.at(n));
            xml.DeleteKeyItem(path, "1", code.constData());
            xml.AddKeyItem(path, "1", code.constData(), "K", "5", "1", "1", QByteArray::number(n).constData());
            customKeyInfo item{};
            xml.GetKeyItem(path, "1", code.constData(), &item);
        }
        std::printf("profile file read %llu times and parsed %llu times in %zu loads; read %llu and parsed %llu "
                    "times for %d changes read back\n",
                    (unsigned long long)loadReads, (unsigned long long)loadParses, ms.size(),
                    (unsigned long long)(xmlFileCache::fileReads() - changeReads),
                    (unsigned long long)(xmlFileCache::parses() - changeParses), changes);
        std::sort(ms.begin(), ms.end());
        std::printf("keyboard profile of 100 key items, load and list rebuild: median %.1f ms, max %.1f ms "
                    "(target under 50 ms, %zu loads)\n",
                    ms[ms.size() / 2], ms.back(), ms.size());
        return 0;
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quietBenchmarkOutput();
    return DevicePageBench::run(app);
}
