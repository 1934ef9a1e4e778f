#pragma once

#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "devicepage/emulatedDevices.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"
#include "widgets/CbNotice.h"

#include <QDir>
#include <QMap>
#include <QStandardPaths>

#include <memory>

// The set-up shared by the tests that drive a device page over emulated
// devices.

// Once per test case: the test folders and the models' display names.
// Gives the path of the macro file the page is handed.
inline QString setUpDevicePageTests(const QMap<QString, QString> &likeNames)
{
    QStandardPaths::setTestModeEnabled(true);
    DDataManager::getInstance()->setLikeNameMap(likeNames);
    return DDataManager::getInstance()->getUserConfigDir() + "/zandroMacro.xml";
}

// Before each test: no profile or macro file left over from the one before.
inline void emptyUserConfig()
{
    const QString dir = DDataManager::getInstance()->getUserConfigDir();
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
}

// The text of the page's last toast.
inline QString noticeText(const DDevicePage &page)
{
    auto *notice = page.findChild<CbNotice *>();
    return notice ? notice->getNoticeText() : QString();
}

// A page shown at the main window's size over the devices plugged into the
// bench; the bench is declared first so that it outlives the page.
struct LoadedPage
{
    Bench bench;
    HidEmuDevice *device = nullptr;
    DDevicePage page;
    std::string path() const { return page.getProfileFilePath().toStdString(); }
};

template <class Loaded = LoadedPage>
std::unique_ptr<Loaded> loadPage(const QString &model, const char *serial, const QString &macroPath,
                                 xmlInterface *xml)
{
    auto loaded = std::make_unique<Loaded>();
    loaded->device = loaded->bench.add(model);
    loaded->device->setSerial(serial);
    loaded->page.setMacroFile(macroPath.toUtf8().constData(), xml);
    loaded->page.resize(1200, 790);
    loaded->page.show();
    loaded->page.setDeviceList(loaded->bench.plugged());
    return loaded;
}
