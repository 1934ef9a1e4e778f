#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "profiles/keyboardPageBench.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void addKeyItems(xmlInterface &xml, const std::string &path, const char *profile)
{
    for (int code = 4; code < 104; ++code) {
        const QByteArray key = QByteArray::number(code);
        xml.AddKeyItem(path, profile, key.constData(), "K", "0", "1", "1", "5");
    }
}

} // namespace

// A keyboard with two profiles of 100 assigned keys each: the time from a
// click on the other profile's row in the list until the switch has returned
// (profile loaded, pages and lights updated, reports queued).
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
    const QString macroPath = DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
    QDir().mkpath(DDataManager::getInstance()->getUserConfigDir());

    xmlInterface xml;
    Bench bench;
    bench.add("VR43RGB")->setSerial("B1e2N3c4H5p6R7o8F9i0L1e2S3w4I5t6");
    // The first load writes the device's profile file; the second profile
    // is a copy of the first, then both get their keys.
    const std::string path = firstKeyboardLoad(bench, xml, macroPath);
    if (path.empty())
        return 1;
    xml.CopyConfigToFileAsNew(path, path, "1");
    addKeyItems(xml, path, "1");
    addKeyItems(xml, path, "2");
    if (xml.SelectAllKeyCodes(path, "1").size() != 100 || xml.SelectAllKeyCodes(path, "2").size() != 100) {
        std::printf("the profiles did not take their 100 key items\n");
        return 1;
    }

    DDevicePage page;
    page.setMacroFile(macroPath.toUtf8().constData(), &xml);
    if (!page.setDeviceList(bench.plugged()))
        return 1;
    settleEvents(300);
    const QList<profileListItem *> rows = openProfileList(page);
    if (rows.size() != 2) {
        std::printf("profile list has %d rows, expected 2\n", int(rows.size()));
        return 1;
    }

    const int runs = 20;
    std::vector<double> ms;
    for (int n = 0; n < runs; ++n) {
        profileListItem *row = rows.at((n + 1) % 2);
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(row, "sigProfileItemMouseClicked", Q_ARG(QString, row->getProfileIndex()),
                                  Q_ARG(QString, row->getProfileName()));
        ms.push_back(timer.nsecsElapsed() / 1e6);
        // The reports drain between switches, outside the measured time.
        settleEvents(150);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("profile switch from the list, keyboard, 100 key items: median %.2f ms, max %.2f ms (%d switches, "
                "target < 50 ms)\n",
                ms[ms.size() / 2], ms.back(), runs);
    return 0;
}
