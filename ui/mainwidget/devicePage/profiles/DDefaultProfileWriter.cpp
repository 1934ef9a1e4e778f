/*
 * Writes the first profile of a new device file through the page's xmlInterface, using the page's
 * members directly. writeDefaultProfile creates the file and adds profile "1". It then fills kind
 * 0 with three light zones and five custom-light slots, or kind 1 with the lights, six DPI levels
 * and a report rate. All edits made during writeDefaultProfile fall under one xmlSaveBatch.
 */
#include "ui/mainwidget/devicePage/profiles/DDefaultProfileWriter.h"

#include "config/DDataManager.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"
#include "ui/mainwidget/devicePage/DDeviceListItem.h"
#include "ui/mainwidget/devicePage/DDevicePage.h"

#include <list>

// The first profile of a new device file.
void DDefaultProfileWriter::writeDefaultProfile(int kind)
{
    // Without an xmlInterface nothing is written, not even the file.
    if (!m_page.m_xml)
        return;
    const std::string path = m_page.storePath();
    // Made by many edits, written once.
    xmlSaveBatch batch(path);
    // The file is created before the kind is checked, so any other kind leaves a file with no
    // profile.
    m_page.m_xml->CreateXmlFile(path);
    if (kind != 0 && kind != 1)
        return;
    m_page.m_xml->AddConfigNode(path, "1", "Profile1", "", "", kind);
    if (kind == 0) {
        setDefaultKeyboardLights(1);
        createDefaultCustomLights(1);
    } else if (kind == 1) {
        setDefaultMouseSettings(1);
    }
}

void DDefaultProfileWriter::setDefaultKeyboardLights(int profileIndex)
{
    if (!m_page.m_xml)
        return;
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(profileIndex);
    // Zones 0 to 2 each get the same record: type 2, brightness 3, speed 3, red, mode type 1.
    for (int zone = 0; zone < 3; ++zone) {
        colorInfoData light;
        light.ledKeyboardOrSide = zone;
        light.ledType = 2;
        light.ledBrightness = 3;
        light.ledSpeed = 3;
        light.ledModeR = 255;
        light.ledModeG = 0;
        light.ledModeB = 0;
        light.ledModeType = 1;
        m_page.m_xml->AddLightItem(path, key.constData(), light);
    }
}

void DDefaultProfileWriter::setDefaultMouseSettings(int profileIndex)
{
    if (!m_page.m_xml)
        return;
    // A mouse profile gets the same three light records before its DPI levels.
    setDefaultKeyboardLights(profileIndex);
    struct Level
    {
        int dpi, r, g, b;
    };
    // Level 6 is the sniper level, below the others.
    static const Level levels[] = {{800, 255, 0, 0},   {1500, 255, 255, 0}, {2200, 0, 255, 0},
                                   {2900, 0, 255, 255}, {3600, 0, 0, 255},   {600, 128, 0, 255}};
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(profileIndex);
    int index = 1;
    // Levels are stored with indexes 1 to 6 in table order, so the sniper level is index 6.
    for (const Level &level : levels) {
        dpiConfigInfo dpi;
        dpi.selectStatus = 1;
        dpi.index = index++;
        dpi.isXY = 0;
        dpi.dpiX = level.dpi;
        dpi.dpiY = level.dpi;
        dpi.dpiColorR = level.r;
        dpi.dpiColorG = level.g;
        dpi.dpiColorB = level.b;
        m_page.m_xml->AddDpiItem(path, key.constData(), dpi);
    }
    // The level stored with index 3 is the 2200 DPI green level.
    m_page.m_xml->SetDpiUsingIndex(path, key.constData(), 3);
    // Report rate index 2: 500 Hz.
    m_page.m_xml->SetFunctionFeature(path, key.constData(), 0, 2);
}

void DDefaultProfileWriter::createDefaultCustomLights(int profileIndex)
{
    if (!m_page.m_xml)
        return;
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(profileIndex);
    // The two built-in schemes are marked in use and are filled from the default item file.
    m_page.m_xml->AddCustomLed(path, key.constData(), "0", "Alphabets", "Using", 0);
    loadDefaultCustomLightItems(profileIndex, 0);
    m_page.m_xml->AddCustomLed(path, key.constData(), "1", "WASD+Arrows", "Using", 1);
    loadDefaultCustomLightItems(profileIndex, 1);
    // Slots 2 to 4 are named "Custom 3" to "Custom 5", marked unused, and get no items.
    for (int i = 2; i < 5; ++i) {
        const QByteArray name = QStringLiteral("Custom %1").arg(i + 1).toUtf8();
        m_page.m_xml->AddCustomLed(path, key.constData(), QByteArray::number(i).constData(), name.constData(),
                                   "UnUsing", -1);
    }
}

void DDefaultProfileWriter::loadDefaultCustomLightItems(int profileIndex, int ledIndex)
{
    if (!m_page.m_xml)
        return;
    QString name = QStringLiteral("customLightDefaultConfig.xml");
    if (m_page.m_currentItem) {
        // A device name missing from the key-count map gives 0, and that, like no current device,
        // keeps the generic file.
        switch (DDataManager::getInstance()->getKeyNumMap().value(m_page.m_currentItem->getHidName())) {
        case 84: name = QStringLiteral("customLightDefaultConfig_84.xml"); break;
        case 98: name = QStringLiteral("customLightDefaultConfig_98.xml"); break;
        case 61: name = QStringLiteral("customLightDefaultConfig_61.xml"); break;
        case 34: name = QStringLiteral("customLightDefaultConfig_34.xml"); break;
        default: break;
        }
    }
    std::list<customLightItemInfo> items;
    const QByteArray led = QByteArray::number(ledIndex);
    // Only the items of the given LED slot are read from the default file.
    m_page.m_xml->GetDefaultCustomLightItems(DDataManager::resourceTablePath(name).toLocal8Bit().toStdString(),
                                             led.constData(), &items);
    const std::string path = m_page.storePath();
    const QByteArray key = QByteArray::number(profileIndex);
    // Each default item is added under the profile key and the same LED slot.
    for (const customLightItemInfo &item : items)
        m_page.m_xml->AddCustomLightItems(path, key.constData(), led.constData(), item);
}
