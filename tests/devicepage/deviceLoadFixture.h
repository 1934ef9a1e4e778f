#pragma once

#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

#include <QDir>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QString>

#include <memory>

// What the device-load, navigation and theme tests of the page share: a
// test-mode user folder emptied before every case, the store and macro file
// the pages are given, and a page loaded with one emulated device.

const char *const kSerialA = "A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6";

inline QString userConfigDir()
{
    return DDataManager::getInstance()->getUserConfigDir();
}

inline QString noticeText(const DDevicePage &page)
{
    auto *notice = page.findChild<CbNotice *>();
    return notice ? notice->getNoticeText() : QString();
}

inline QString currentPage(const DDevicePage &page, const char *stack)
{
    return page.findChild<QStackedWidget *>(stack)->currentWidget()->objectName();
}

class DevicePageFixture
{
protected:
    // A page showing one emulated device, loaded on its own store.
    struct Loaded
    {
        Bench bench;
        QStringList told; // what the page gave its window to keep on screen
        DDevicePage page;
    };

    // For initTestCase.
    void setUpFixture()
    {
        QStandardPaths::setTestModeEnabled(true);
        DDataManager::getInstance()->setLikeNameMap({{"VR43RGB", "VR43 RGB"}, {"QL7730VRGB", "QL7730 RGB"},
                                                     {"H318RGB", "H318 RGB"}, {"MQ70", "MQ70 Mouse"}});
        m_macroPath = userConfigDir() + "/zandroMacro.xml";
    }

    // For init: every case starts without profile files.
    static void clearProfiles()
    {
        QDir(userConfigDir()).removeRecursively();
        QDir().mkpath(userConfigDir());
    }

    std::unique_ptr<Loaded> load(const QString &model, bool show = true)
    {
        auto loaded = std::make_unique<Loaded>();
        loaded->bench.add(model)->setSerial(kSerialA);
        QObject::connect(&loaded->page, &DDevicePage::sigTellUser,
                         [told = &loaded->told](const QString &text) { *told << text; });
        loaded->page.setMacroFile(m_macroPath.toUtf8().constData(), &m_xml);
        if (show) {
            loaded->page.resize(1200, 790);
            loaded->page.show();
        }
        loaded->page.setDeviceList(loaded->bench.plugged());
        return loaded;
    }

    xmlInterface m_xml;
    QString m_macroPath;
};
