#pragma once

#include "app/QtLinguist.h"
#include "config/DDataManager.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class QWidget;

// The settings and about dialog, and the firmware information list; the
// auto-start box's tests stand in tst_settingsautostart.cpp.
namespace settingsTest {

// The first label, button or notice kept until closed of dialog, shown,
// that notice lies over; empty when it covers none.
QString coveredCaption(QWidget *dialog, QWidget *notice);

// The system's words for an error, as the notices give them.
QString systemReason(int code);

// The dialog in a process of its own, the environment as the parent set
// it: turns auto-start on and tells what it showed.
int runAutoStartChild(int argc, char **argv);

} // namespace settingsTest

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void languageSwitch_data();
    void languageSwitch();
    void failedLanguageLoad();
    void storedLanguageShown_data();
    void storedLanguageShown();
    void themeSwitch();
    void autoStart();
    void autoStartFollowsTheEntry_data();
    void autoStartFollowsTheEntry();
    void autoStartEntryFollowsHomeRules_data();
    void autoStartEntryFollowsHomeRules();
    void autoStartNotSavedIsTold_data();
    void autoStartNotSavedIsTold();
    void unchangedChoiceWritesNothing();
    void trayBoxes_data();
    void trayBoxes();
    void aboutPage_data();
    void aboutPage();
    void logos();
    void firmwareList();
    void closingAndReopening();
    void manualFirmwareCheck();
    void unsavedChangeIsTold_data();
    void unsavedChangeIsTold();
    void unsavedChangeStaysWithTheWindow_data();
    void unsavedChangeStaysWithTheWindow();

private:
    QString settingsPath() const
    {
        return m_ownSettings.isEmpty() ? DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir())
                                       : m_ownSettings;
    }
    void store(const QString &key, const QVariant &value)
    {
        QSettings s(settingsPath(), QSettings::IniFormat);
        s.setValue(key, value);
    }
    QVariant stored(const QString &key) const { return QSettings(settingsPath(), QSettings::IniFormat).value(key); }
    QTemporaryDir m_home;
    QString m_ownSettings;
    QWidget *m_parent = nullptr;
    QList<int> m_loads;
    bool m_loadSucceeds = true;
    std::unique_ptr<QtLinguist> m_linguist;
};
