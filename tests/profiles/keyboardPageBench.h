#pragma once

#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"
#include "widgets/ArrowWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>

#include <string>

#include <cstdio>

// What the device page benchmarks share: a program that prints only the
// figures and warnings, and a device page showing one emulated VR43RGB with
// a fresh user folder.
inline void quietBenchmarkOutput()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->loadThemeConfig(0);
    DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}});
}

struct KeyboardPageBench
{
    xmlInterface xml;
    Bench bench;
    DDevicePage page;

    // False, with a line on the error stream, when the keyboard did not load.
    bool load(const char *serial)
    {
        const QString dir = DDataManager::getInstance()->getUserConfigDir();
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString macroPath = dir + "/zandroMacro.xml";
        xml.CreateXmlFile(macroPath.toStdString());
        bench.add("VR43RGB")->setSerial(serial);
        page.setMacroFile(macroPath.toUtf8().constData(), &xml);
        page.resize(1200, 790);
        page.show();
        if (page.setDeviceList(bench.plugged()))
            return true;
        std::fprintf(stderr, "the emulated keyboard did not load\n");
        return false;
    }
};

// Runs the event loop for ms milliseconds (reports drain, timers fire).
inline void settleEvents(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Loads the bench's keyboard once in a page of its own, as its first start
// does, so that its profile file is written: the file's path, or empty when
// the keyboard did not load.
inline std::string firstKeyboardLoad(Bench &bench, xmlInterface &xml, const QString &macroPath)
{
    DDevicePage first;
    first.setMacroFile(macroPath.toUtf8().constData(), &xml);
    if (!first.setDeviceList(bench.plugged()))
        return std::string();
    settleEvents(200);
    return first.getProfileFilePath().toStdString();
}

// Opens the profile list with a press on the profile name, as the user opens
// it, and gives its rows.
inline QList<profileListItem *> openProfileList(DDevicePage &page)
{
    auto *name = page.findChild<QLabel *>("label_currentProfileName");
    if (!name)
        return {};
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(name, &press);
    settleEvents(100);
    return page.findChildren<profileListItem *>();
}
