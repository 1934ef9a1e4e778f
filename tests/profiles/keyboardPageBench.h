#pragma once

#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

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
