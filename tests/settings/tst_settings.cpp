#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "device/HidBackend.h"
#include "autoStartEntryText.h"
#include "platform/AutoStartEntry.h"
#include "platform/FakeSystemTray.h"
#include "tests/emulator/HidEmuBackend.h"
#include "tests/emulator/HidEmuDeviceNotifier.h"
#include "ui/firmware/DFirmwareUpgrade.h"
#include "ui/firmware/DUpdateFirmwareDia.h"
#include "ui/mainwidget/DMainWidget.h"
#include "ui/mainwidget/DSaveFailureNotice.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "ui/settings/DSettingsDia.h"
#include "fileSizeLimit.h"
#include "fileWriteWatch.h"
#include "readOnlyFolder.h"
#include "testFile.h"
#include "urlCatcher.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QDirIterator>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// The settings and about dialog, and the firmware information list.
namespace {

// The first label or button of dialog, shown, that notice lies over; empty
// when it covers none.
QString coveredCaption(QWidget *dialog, QWidget *notice)
{
    const QRect placed(notice->mapTo(dialog, QPoint()), notice->size());
    if (!dialog->rect().contains(placed))
        return QStringLiteral("outside the dialog");
    for (QWidget *caption : dialog->findChildren<QWidget *>()) {
        if (!caption->isVisibleTo(dialog) || caption == notice || notice->isAncestorOf(caption)
            || (!qobject_cast<QLabel *>(caption) && !qobject_cast<QAbstractButton *>(caption)))
            continue;
        const QRect at(caption->mapTo(dialog, QPoint()), caption->size());
        if (at.intersects(placed))
            return caption->objectName();
    }
    return QString();
}

// The system's words for an error, as the notices give them.
QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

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

void TestSettings::initTestCase()
{
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    QCoreApplication::setApplicationName("braxolt-test");
    m_linguist = std::make_unique<QtLinguist>();
    DSettingsDia::setLanguageLoader([this](int index) {
        m_loads << index;
        return m_loadSucceeds && m_linguist->loadLanguage(index);
    });
    DFirmwareUpgrade::setDialogRunner([](QDialog *d) { d->show(); });
}

void TestSettings::init()
{
    QFile::remove(settingsPath());
    m_loads.clear();
    m_loadSucceeds = true;
    m_linguist->loadLanguage(QtLinguist::English);
    m_parent = new QWidget;
    m_parent->resize(1280, 715);
}

void TestSettings::cleanup()
{
    delete m_parent;
    DSettingsDia::setDefaultConfigPath(QString());
    DSettingsDia::setSettingsFilePath(QString());
    m_ownSettings.clear();
    HidBackend::setInstance(nullptr);
    SystemTray::setInstance(nullptr);
}

void TestSettings::languageSwitch_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qtCancel"); // Qt's own Cancel button
    QTest::newRow("English") << 1 << 3 << "English" << "Cancel";
    QTest::newRow("traditional Chinese") << 2 << 2 << "Zh_TR" << QString::fromUtf8("取消");
    QTest::newRow("Korean") << 3 << 5 << "Korean" << QString::fromUtf8("취소");
    QTest::newRow("Russian") << 4 << 6 << "Russian" << QString::fromUtf8("Отмена");
    QTest::newRow("Japanese") << 5 << 4 << "Japanese" << QString::fromUtf8("キャンセル");
    QTest::newRow("Spanish") << 6 << 8 << "Spanish" << "Cancelar";
    QTest::newRow("Portuguese") << 7 << 9 << "Portugal" << "Cancelar";
}

void TestSettings::languageSwitch()
{
    QFETCH(int, entry);
    QFETCH(int, index);
    QFETCH(QString, qtCancel);
    store("Theme/selectThemeIndex", 1);
    auto *dialog = new DSettingsDia(m_parent);
    auto *combo = dialog->findChild<QComboBox *>("comboBox_Language");
    auto *theme = dialog->findChild<QComboBox *>("comboBox_Theme");
    QCOMPARE(combo->currentIndex(), 0);
    QSignalSpy all(dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy themed(dialog, &DSettingsDia::sigChangAppTheme);
    combo->setCurrentIndex(entry);
    QCOMPARE(m_loads, QList<int>({index}));
    QCOMPARE(stored("Language/selectLanguageIndex").toInt(), index);
    QCOMPARE(all.count(), 1);
    QCOMPARE(themed.count(), 0);
    // The dialog speaks the new language, the theme kept and not re-chosen.
    QCOMPARE(dialog->findChild<QLabel *>("label_Title")->text(), QCoreApplication::translate("DSettingsDia", "Settings"));
    QVERIFY(dialog->findChild<QLabel *>("label_Title")->text() != "Settings" || index == 3);
    QCOMPARE(dialog->findChild<QPushButton *>("pushButton_General")->text(),
             QCoreApplication::translate("DSettingsDia", "General"));
    QCOMPARE(theme->count(), 2);
    QCOMPARE(theme->currentText(), QCoreApplication::translate("DSettingsDia", "Light"));
    QCOMPARE(dialog->themeIndex(), 1);
    QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 1);
    // The language names stay as they are.
    QCOMPARE(combo->itemText(3), QString::fromUtf8("한국어"));
    // Qt's own dialogs speak it too.
    QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
    QCOMPARE(qtButtons.button(QDialogButtonBox::Cancel)->text(), qtCancel);
    delete dialog;
}

void TestSettings::failedLanguageLoad()
{
    auto *dialog = new DSettingsDia(m_parent);
    QSignalSpy all(dialog, &DSettingsDia::sigUpdataAllUI);
    m_loadSucceeds = false;
    dialog->findChild<QComboBox *>("comboBox_Language")->setCurrentIndex(5);
    QCOMPARE(stored("Language/selectLanguageIndex").toInt(), 4);
    QCOMPARE(all.count(), 0);
    QCOMPARE(dialog->findChild<QLabel *>("label_Title")->text(), QString("Settings"));
    delete dialog;
}

void TestSettings::storedLanguageShown_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("absent") << QVariant() << QString::fromUtf8("简体中文");
    QTest::newRow("0") << QVariant(0) << QString::fromUtf8("简体中文");
    QTest::newRow("7") << QVariant(7) << QString::fromUtf8("简体中文");
    QTest::newRow("10") << QVariant(10) << QString::fromUtf8("简体中文");
    QTest::newRow("-5") << QVariant(-5) << QString::fromUtf8("简体中文");
    QTest::newRow("abc") << QVariant("abc") << QString::fromUtf8("简体中文");
    QTest::newRow("2") << QVariant(2) << QString::fromUtf8("繁體中文");
    QTest::newRow("4") << QVariant(4) << QString::fromUtf8("日本語");
    QTest::newRow("9") << QVariant(9) << QString::fromUtf8("Português");
}

void TestSettings::storedLanguageShown()
{
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    if (value.isValid())
        store("Language/selectLanguageIndex", value);
    store("Theme/selectThemeIndex", "abc");
    store("AutoStart/isAutoStart", "abc");
    auto *dialog = new DSettingsDia(m_parent);
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox_Language")->currentText(), shown);
    QCOMPARE(dialog->themeIndex(), 0);
    QVERIFY(!dialog->findChild<QCheckBox *>("checkBox_AutoStart")->isChecked());
    QVERIFY(m_loads.isEmpty());
    delete dialog;
}

void TestSettings::themeSwitch()
{
    auto *dialog = new DSettingsDia(m_parent);
    auto *theme = dialog->findChild<QComboBox *>("comboBox_Theme");
    QCOMPARE(theme->count(), 2);
    QSignalSpy themed(dialog, &DSettingsDia::sigChangAppTheme);
    QString sheetWhenTold;
    connect(dialog, &DSettingsDia::sigChangAppTheme, this,
            [&] { sheetWhenTold = dialog->findChild<QFrame *>("frame_Title")->styleSheet(); });
    theme->setCurrentIndex(1);
    QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 1);
    QCOMPARE(themed.count(), 1);
    QCOMPARE(themed.first().first().toInt(), 1);
    // Re-themed before the main window hears of it.
    const themeColorInfo light = DDataManager::getInstance()->getThemeColor();
    QVERIFY2(sheetWhenTold.contains("rgb(" + light.SettingsBgColor + ")"), qPrintable(sheetWhenTold));
    theme->setCurrentIndex(0);
    QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 0);
    QCOMPARE(themed.count(), 2);
    DDataManager::getInstance()->loadThemeConfig(0);
    delete dialog;
}

void TestSettings::autoStart()
{
    FakeSystemTray desktop(true);
    SystemTray::setInstance(&desktop);
    AutoStartEntry entry(QCoreApplication::applicationName());
    entry.remove();
    store("AutoStart/isAutoStart", false);
    auto *dialog = new DSettingsDia(m_parent);
    auto *box = dialog->findChild<QCheckBox *>("checkBox_AutoStart");
    QVERIFY(dialog->notice()->getNoticeText().isEmpty());
    QVERIFY(!box->isChecked());

    box->click();
    QVERIFY(stored("AutoStart/isAutoStart").toBool());
    QFile file(entry.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    QVERIFY2(text.contains("\nExec=" + AutoStartEntry::execLine(QCoreApplication::applicationFilePath(), {"--AutoUp"}).toUtf8()
                           + "\n"),
             text.constData());
    QCOMPARE(dialog->notice()->getNoticeText(), QString("Set config success"));

    box->click();
    QVERIFY(!stored("AutoStart/isAutoStart").toBool());
    QVERIFY(!entry.exists());
    // Off with no entry: nothing to remove, the toast all the same.
    dialog->notice()->showNotice(QString(), QPoint());
    box->setChecked(true);
    box->click();
    QVERIFY(!entry.exists());
    QCOMPARE(dialog->notice()->getNoticeText(), QString("Set config success"));

    dialog->findChild<QCheckBox *>("checkBox_Close")->click();
    QCOMPARE(stored("CloseToTray/isCloseToTray").toBool(), dialog->findChild<QCheckBox *>("checkBox_Close")->isChecked());
    QVERIFY(dialog->findChild<QCheckBox *>("checkBox_Minimize")->isHidden());
    delete dialog;
}

void TestSettings::autoStartFollowsTheEntry_data()
{
    // "folder": what is where the entry's folder goes. The boxes: as the
    // dialog opens and after one click; "told" is the notice kept until
    // closed (<entry> stands for the entry's path, <name> for its file
    // name, <folder> for its folder and <config> for the one above),
    // empty when the toast says it went well. "read-only above": no
    // folder, and the one it goes in read-only.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("storedOn");
    QTest::addColumn<bool>("entryThere");
    // A line put into the entry the program wrote, as a desktop's startup
    // tool or the user changes it; empty for the entry as written.
    QTest::addColumn<QByteArray>("entryLine");
    QTest::addColumn<bool>("boxAtOpen");
    QTest::addColumn<bool>("boxAfterClick");
    QTest::addColumn<QString>("told");
    // "deep": the config folder lies that far below the test's own, so
    // that the entry's path wraps the notice onto more lines than the room
    // below the page's lowest control holds.
    QTest::addColumn<QString>("deep");
    const QString deep = "a/config/folder/with/a/name/long/enough/to/take/several/lines/of/the/notice/kept/until/"
                         "closed/when/its/path/is/told/in/full";
    // Every stored setting with every state of the entry: the box shows
    // the entry, as the setting does from then on.
    QTest::newRow("stored on, entry there") << "folder" << true << true << QByteArray() << true << false << "" << "";
    QTest::newRow("stored on, entry gone") << "folder" << true << false << QByteArray() << false << true << "" << "";
    QTest::newRow("stored on, a file where the folder goes")
        << "file" << true << false << QByteArray() << false << false
        << "Could not turn on starting with the system: <entry> could not be written: " + systemReason(ENOTDIR) << "";
    QTest::newRow("stored off, an entry there") << "folder" << false << true << QByteArray() << true << false << "" << "";
    QTest::newRow("stored off, no entry") << "folder" << false << false << QByteArray() << false << true << "" << "";
    QTest::newRow("stored off, a file where the folder goes")
        << "file" << false << false << QByteArray() << false << false
        << "Could not turn on starting with the system: <entry> could not be written: " + systemReason(ENOTDIR) << "";
    // An entry the desktop does not start the program by is off: the
    // box and the setting say so, and a click writes one it starts by.
    QTest::newRow("stored on, the entry hidden")
        << "folder" << true << true << QByteArray("Hidden=true") << false << true << "" << "";
    QTest::newRow("stored on, the entry disabled")
        << "folder" << true << true << QByteArray("X-GNOME-Autostart-enabled=false") << false << true << "" << "";
    QTest::newRow("stored on, the entry starts another program")
        << "folder" << true << true << QByteArray("Exec=/opt/another/program --AutoUp") << false << true << "" << "";
    QTest::newRow("stored on, the entry tries another program")
        << "folder" << true << true << QByteArray("TryExec=/opt/another/program") << false << true << "" << "";
    // The hidden entry of before cannot be replaced: it still does not
    // start the program, so the box stays off, and the setting with it.
    // The read-only folder is named as the one that refused.
    QTest::newRow("turned on, the folder read-only, the entry hidden")
        << "read-only" << true << true << QByteArray("Hidden=true") << false << false
        << "Could not turn on starting with the system: <name> could not be written in <folder>: " + systemReason(EACCES)
        << "";
    QTest::newRow("turned off, the folder read-only")
        << "read-only" << true << true << QByteArray() << true << true
        << "Could not turn off starting with the system: <name> could not be removed from <folder>: "
               + systemReason(EACCES)
        << "";
    QTest::newRow("turned on, no folder, the one above read-only")
        << "read-only above" << false << false << QByteArray() << false << false
        << "Could not turn on starting with the system: autostart/<name> could not be written in <config>: "
               + systemReason(EACCES)
        << "";
    QTest::newRow("turned on, a file where the folder goes, deep in the home")
        << "file" << false << false << QByteArray() << false << false
        << "Could not turn on starting with the system: <entry> could not be written: " + systemReason(ENOTDIR) << deep;
    QTest::newRow("turned off, the folder read-only, deep in the home")
        << "read-only" << true << true << QByteArray() << true << true
        << "Could not turn off starting with the system: <name> could not be removed from <folder>: "
               + systemReason(EACCES)
        << deep;
}

// The box and the stored setting say whether the entry that starts the
// program is there, whatever was asked for; an entry that could not be
// written or removed is told, with its path, or from the folder whose
// permissions refused.
void TestSettings::autoStartFollowsTheEntry()
{
    QFETCH(QString, folder);
    QFETCH(bool, storedOn);
    QFETCH(bool, entryThere);
    QFETCH(QByteArray, entryLine);
    QFETCH(bool, boxAtOpen);
    QFETCH(bool, boxAfterClick);
    QFETCH(QString, told);
    QFETCH(QString, deep);
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    auto restoreConfigHome = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", configHome); });
    if (!deep.isEmpty())
        qputenv("XDG_CONFIG_HOME", configHome + '/' + deep.toLocal8Bit());
    FakeSystemTray desktop(true);
    SystemTray::setInstance(&desktop);
    AutoStartEntry entry(QCoreApplication::applicationName());
    const QString autostart = QFileInfo(entry.filePath()).path();
    // What the row puts in place goes with it, passed or failed.
    auto cleanUp = qScopeGuard([&] {
        QFile::remove(autostart);
        QDir(autostart).removeRecursively();
    });
    QFile::remove(autostart);
    QVERIFY(QDir(autostart).removeRecursively());
    QVERIFY(QDir().mkpath(QFileInfo(autostart).path()));
    if (folder == "file")
        QVERIFY(writeWholeFile(autostart, "a file where the folder goes\n"));
    if (entryThere)
        QVERIFY(entry.write(QCoreApplication::applicationFilePath(), {"--AutoUp"}));
    if (!entryLine.isEmpty())
        QVERIFY(writeWholeFile(entry.filePath(), withEntryLine(readWholeFile(entry.filePath()), entryLine)));
    store("AutoStart/isAutoStart", storedOn);
    auto *dialog = new DSettingsDia(m_parent);
    // Shown, as the user sees it, so that a notice is placed among its
    // laid-out controls.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QSize sizeAtOpen = dialog->size();
    auto *box = dialog->findChild<QCheckBox *>("checkBox_AutoStart");
    QCOMPARE(box->isChecked(), boxAtOpen);
    QCOMPARE(box->isChecked(), entry.exists() && entryLine.isEmpty());
    QCOMPARE(stored("AutoStart/isAutoStart").toString(), QString(boxAtOpen ? "true" : "false"));
    {
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (folder == "read-only")
            readOnly = std::make_unique<ReadOnlyFolder>(autostart, m_home.path());
        if (folder == "read-only above")
            readOnly = std::make_unique<ReadOnlyFolder>(QFileInfo(autostart).path(), m_home.path());
        box->click();
    }
    QCOMPARE(box->isChecked(), boxAfterClick);
    // A read-only folder keeps the entry that was there.
    QCOMPARE(entry.exists(), folder == "read-only" ? entryThere : boxAfterClick);
    if (boxAfterClick && folder != "read-only") {
        const QString fault = startFault(readWholeFile(entry.filePath()), QCoreApplication::applicationFilePath());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QCOMPARE(stored("AutoStart/isAutoStart").toString(), QString(boxAfterClick ? "true" : "false"));
    if (told.isEmpty()) {
        QVERIFY(dialog->lastingNotice()->texts().isEmpty());
        QCOMPARE(dialog->notice()->getNoticeText(), QString("Set config success"));
    } else {
        told.replace("<entry>", entry.filePath()).replace("<name>", QFileInfo(entry.filePath()).fileName());
        told.replace("<folder>", autostart).replace("<config>", QFileInfo(autostart).path());
        QCOMPARE(dialog->lastingNotice()->texts(), QStringList{told});
        QVERIFY(dialog->lastingNotice()->isVisibleTo(dialog));
        // It stays: it must leave every control of the page in sight.
        const QString covered = coveredCaption(dialog, dialog->lastingNotice());
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
        QVERIFY(!dialog->notice()->isVisibleTo(dialog));
        // Closed, it gives back the room it took.
        dialog->lastingNotice()->closeNotice();
        QCOMPARE(dialog->size(), sizeAtOpen);
    }
    delete dialog;
}

void TestSettings::autoStartEntryFollowsHomeRules_data()
{
    // "<home>" stands for an absolute HOME the row gives, "<passwd>" for
    // the home the password database gives the user, "<config>" and
    // "<data>" for an absolute XDG_CONFIG_HOME and XDG_DATA_HOME; a null
    // text for an unset variable. An empty entry: the entry cannot be
    // written and the user is told.
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QByteArray>("passwdHome");
    QTest::addColumn<QString>("entry");
    const QString name = "/autostart/braxolt-autostart-test.desktop";
    QTest::newRow("HOME unset") << QByteArray() << QByteArray() << QByteArray() << QByteArray("<passwd>")
                                << "<passwd>/.config" + name;
    QTest::newRow("HOME empty") << QByteArray("") << QByteArray() << QByteArray() << QByteArray("<passwd>")
                                << "<passwd>/.config" + name;
    QTest::newRow("HOME relative") << QByteArray("home") << QByteArray() << QByteArray() << QByteArray("<passwd>")
                                   << "<passwd>/.config" + name;
    QTest::newRow("relative XDG_CONFIG_HOME") << QByteArray("<home>") << QByteArray("config") << QByteArray()
                                              << QByteArray("<passwd>") << "<home>/.config" + name;
    QTest::newRow("dot XDG_CONFIG_HOME") << QByteArray("<home>") << QByteArray("./config") << QByteArray()
                                         << QByteArray("<passwd>") << "<home>/.config" + name;
    QTest::newRow("all relative") << QByteArray("home") << QByteArray("config") << QByteArray("data")
                                  << QByteArray("<passwd>") << "<passwd>/.config" + name;
    QTest::newRow("HOME unset, absolute XDG_CONFIG_HOME") << QByteArray() << QByteArray("<config>") << QByteArray()
                                                          << QByteArray("<passwd>") << "<config>" + name;
    QTest::newRow("no home anywhere") << QByteArray() << QByteArray() << QByteArray("<data>") << QByteArray("")
                                      << QString();
    QTest::newRow("HOME relative, relative home in the password database")
        << QByteArray("home") << QByteArray("config") << QByteArray("<data>") << QByteArray("rel/home") << QString();
}

// Turning auto-start on puts the entry where the desktop reads it, by the
// rules the data folder follows (a home from the password database when
// HOME is not an absolute path, a relative XDG_CONFIG_HOME ignored), or
// tells the user it could not; nothing lands under the working folder. The
// dialog runs in a child with the environment of the row, and a password
// database of the test's own (through nss_wrapper), so that the home it
// gives is a folder of the test.
void TestSettings::autoStartEntryFollowsHomeRules()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, passwdHome);
    QFETCH(QString, entry);
    const QString wrapper = QString::fromLocal8Bit(NSS_WRAPPER_LIBRARY);
    QVERIFY2(QFileInfo(wrapper).isFile(), "libnss_wrapper is missing (the package libnss-wrapper)");
    QTemporaryDir scratch;
    const QString absoluteHome = scratch.path() + "/home";
    const QString passwd = scratch.path() + "/passwd-home";
    const QString config = scratch.path() + "/config-home";
    const QString working = scratch.path() + "/working";
    for (const QString &dir : {absoluteHome, passwd, working})
        QVERIFY(QDir().mkpath(dir));
    const auto fill = [&](QString text) {
        return text.replace("<home>", absoluteHome)
            .replace("<passwd>", passwd)
            .replace("<config>", config)
            .replace("<data>", scratch.path() + "/data-home");
    };
    const QByteArray passwdDir = fill(QString::fromLatin1(passwdHome)).toLocal8Bit();
    QVERIFY(writeWholeFile(scratch.path() + "/passwd", "user:x:" + QByteArray::number(::getuid()) + ':'
                                                           + QByteArray::number(::getgid()) + ":User:" + passwdDir
                                                           + ":/bin/sh\n"));
    QVERIFY(writeWholeFile(scratch.path() + "/group", "group:x:" + QByteArray::number(::getgid()) + ":\n"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const auto put = [&env, &fill](const QString &variable, const QByteArray &value) {
        if (value.isNull())
            env.remove(variable);
        else
            env.insert(variable, fill(QString::fromLocal8Bit(value)));
    };
    put("HOME", home);
    put("XDG_CONFIG_HOME", configHome);
    put("XDG_DATA_HOME", dataHome);
    env.insert("LD_PRELOAD", wrapper);
    env.insert("NSS_WRAPPER_PASSWD", scratch.path() + "/passwd");
    env.insert("NSS_WRAPPER_GROUP", scratch.path() + "/group");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(working);
    child.start(QCoreApplication::applicationFilePath(), {"--autostart-child"});
    QVERIFY(child.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    QCOMPARE(child.exitCode(), 0);

    QDirIterator leftovers(working, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!leftovers.hasNext(), qPrintable("under the working folder: " + leftovers.next()));
    if (entry.isEmpty()) {
        QCOMPARE(out, QString("told=Could not turn on starting with the system: there is no home folder to put its "
                              "entry in; box=0"));
        return;
    }
    QCOMPARE(out, QString("toast=Set config success; box=1"));
    const QByteArray text = readWholeFile(fill(entry));
    QVERIFY2(text.startsWith("[Desktop Entry]\n") && text.contains("\nExec="), qPrintable(fill(entry)));
}

void TestSettings::unchangedChoiceWritesNothing()
{
    // The background-image box shows the data manager's flag, read at
    // start: the file may hold the value a click then chooses.
    store("ThemeBgImage/BgImageIsUsing", true);
    QVERIFY(!DDataManager::getInstance()->isBgImageUsing());
    auto *dialog = new DSettingsDia(m_parent);
    auto *box = dialog->findChild<QCheckBox *>("checkBox_UsingBgImage");
    QVERIFY(!box->isChecked());
    const QByteArray before = fileStamp(settingsPath());
    QTest::qSleep(20); // a write now would get another modification time
    FolderWriteWatch watch(QFileInfo(settingsPath()).path());
    QVERIFY(watch.isValid());
    QSignalSpy themed(dialog, &DSettingsDia::sigChangAppTheme);
    box->click();
    QCOMPARE(themed.count(), 1);
    QVERIFY(DDataManager::getInstance()->isBgImageUsing());
    const QStringList seen = watch.written();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(", ")));
    QCOMPARE(fileStamp(settingsPath()), before);
    QVERIFY(!dialog->notice()->isVisible());
    delete dialog;
    DDataManager::getInstance()->setBgImageUsing(false);
    DDataManager::getInstance()->loadThemeConfig(0);
}

void TestSettings::trayBoxes_data()
{
    QTest::addColumn<bool>("tray");
    QTest::newRow("tray") << true;
    QTest::newRow("no tray") << false;
}

// Where there is no tray the window is never sent to one: the two tray
// boxes show their stored values, cannot be changed, and say why.
void TestSettings::trayBoxes()
{
    QFETCH(bool, tray);
    FakeSystemTray desktop(tray);
    SystemTray::setInstance(&desktop);
    store("CloseToTray/isCloseToTray", true);
    store("MinimizeToTray/isMinimizeToTray", true);
    auto *dialog = new DSettingsDia(m_parent);
    dialog->show();
    for (const char *name : {"checkBox_Close", "checkBox_Minimize"}) {
        auto *box = dialog->findChild<QCheckBox *>(name);
        QVERIFY(box->isChecked());
        QCOMPARE(box->isEnabled(), tray);
        QCOMPARE(box->toolTip(), tray ? QString() : QString("This desktop has no system tray"));
    }
    auto *close = dialog->findChild<QCheckBox *>("checkBox_Close");
    QVERIFY(close->isVisible());
    if (!tray) {
        // A box that cannot be changed must look it.
        const QImage disabled = close->grab().toImage();
        close->setEnabled(true);
        const QImage enabled = close->grab().toImage();
        close->setEnabled(false);
        QVERIFY2(disabled != enabled, "a disabled tray box looks like an enabled one");
    }
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(8, close->height() / 2));
    QCOMPARE(close->isChecked(), !tray);
    QCOMPARE(stored("CloseToTray/isCloseToTray").toBool(), !tray);
    delete dialog;
}

void TestSettings::aboutPage_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<bool>("linkShown");
    QTest::addColumn<QString>("link");
    QTest::newRow("shipped") << QByteArray() << "V_1.04.02" << "BRAXOLT"
                             << "Copyright (C) 2021 BRAXOLT. Licence: GPL-3.0-or-later." << false << "";
    // An address in the configuration shows the link; the shipped one has none.
    QTest::newRow("link given") << QByteArray("[CompanyLinkFrame]\nshowStatus=true\n[CompanyLink]\nComLink=https://a.example.invalid/x\n")
                                << "V_1.00.00" << "CompanyName" << "Copyright" << true << "https://a.example.invalid/x";
    QTest::newRow("no keys") << QByteArray("[Other]\nx=1\n") << "V_1.00.00" << "CompanyName" << "Copyright" << false
                             << DSettingsDia::defaultCompanyLink();
    QTest::newRow("link as text") << QByteArray("[CompanyLinkFrame]\nshowStatus=abc\n[CompanyLink]\nComLink=https://a.example.invalid/x\n")
                                  << "V_1.00.00" << "CompanyName" << "Copyright" << false << "https://a.example.invalid/x";
}

void TestSettings::aboutPage()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, version);
    QFETCH(QString, name);
    QFETCH(QString, copyright);
    QFETCH(bool, linkShown);
    QFETCH(QString, link);
    QTemporaryDir dir;
    if (!config.isEmpty()) {
        QVERIFY(writeWholeFile(dir.path() + "/default.ini", config));
        DSettingsDia::setDefaultConfigPath(dir.path() + "/default.ini");
    }
    auto *dialog = new DSettingsDia(m_parent);
    dialog->findChild<QPushButton *>("pushButton_About")->click();
    QCOMPARE(dialog->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(dialog->findChild<QLabel *>("label_AppVersion")->text(), version);
    QCOMPARE(dialog->findChild<QLabel *>("label_AppName")->text(), name);
    QCOMPARE(dialog->findChild<QLabel *>("label_Copyright")->text(), copyright);
    auto *label = dialog->findChild<QLabel *>("label_Link");
    QCOMPARE(!label->isHidden(), linkShown);
    QVERIFY(label->text().contains(">" + name + "</span>"));

    UrlCatcher catcher;
    emit label->linkActivated("Company|something else|");
    // No address, no link to follow.
    QCOMPARE(catcher.urls, link.isEmpty() ? QList<QUrl>() : QList<QUrl>({QUrl(link)}));
    delete dialog;
}

void TestSettings::logos()
{
    auto *dialog = new DSettingsDia(m_parent);
    QObject *filter = dialog;
    auto *logo = dialog->findChild<QFrame *>("frame_CompanyLogo");
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QVERIFY(filter->eventFilter(logo, &left));
    QVERIFY(!filter->eventFilter(logo, &right));

    // The title-bar logo answers a double-click only from 500 ms on.
    QMap<QString, QString> map{{"2-M25201KBBX,H661RGB", "V1.00.02---2021/4/27"}, {"1-SN01MS0416,MQ70", "V1.00---x"}};
    dialog->setFirmwareInfoMap(map);
    auto *titleLogo = dialog->findChild<QFrame *>("frame_LogoSet");
    QTest::mouseDClick(titleLogo, Qt::LeftButton);
    QVERIFY(!dialog->findChild<DFirwareInfoShow *>());
    QTest::qWait(600);
    int rows = -1;
    QTimer::singleShot(100, this, [&] {
        if (auto *list = dialog->findChild<DFirwareInfoShow *>()) {
            rows = list->rowCount();
            list->reject();
        }
    });
    QTest::mouseDClick(titleLogo, Qt::LeftButton);
    QCOMPARE(rows, 2);
    delete dialog;
}

void TestSettings::firmwareList()
{
    DFirwareInfoShow list;
    QCOMPARE(list.size(), QSize(350, 370));
    QCOMPARE(list.windowTitle(), QString("Firmware Info"));
    list.setData({{"b-c-d", "date 2"}, {"a-x", "date 1"}, {"plain", "date 3"}});
    QCOMPARE(list.rowCount(), 3);
    QStringList shown;
    for (QLabel *l : list.findChildren<QLabel *>("label_HidInfo"))
        shown << l->text();
    QCOMPARE(shown, QStringList({"x", "c-d", "plain"}));
    QCOMPARE(list.findChildren<QLabel *>("label_DataTimeInfo").first()->text(), QString("date 1"));
    list.setData({});
    QCOMPARE(list.rowCount(), 0);
}

void TestSettings::closingAndReopening()
{
    HidEmuBackend backend;
    HidBackend::setInstance(&backend);
    DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
    DMainWidget window;
    window.show();
    for (int round = 0; round < 2; ++round) {
        window.on_pushButton_Setting_clicked();
        auto *dialog = window.findChild<DSettingsDia *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->size(), QSize(700, 460));
        QCOMPARE(dialog->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
        QVERIFY(dialog->findChild<QPushButton *>("pushButton_General")->isChecked());
        auto *overlay = window.findChild<QWidget *>("widget", Qt::FindDirectChildrenOnly);
        QVERIFY(overlay && overlay->isVisible());
        QSignalSpy closed(dialog, &DSettingsDia::sigSettingsWindowClose);
        dialog->findChild<QPushButton *>("pushButton_About")->click();
        if (round == 0)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton *>("pushButton_Close")->click();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY(!window.findChild<DSettingsDia *>());
    }
}

void TestSettings::manualFirmwareCheck()
{
    HidEmuBackend backend;
    QVERIFY(backend.addDevices("keyboard:H661RGB/version=V1.00.03"));
    HidBackend::setInstance(&backend);
    DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
    {
        DMainWidget window;
        window.show();
        window.on_pushButton_Setting_clicked();
        auto *dialog = window.findChild<DSettingsDia *>();
        dialog->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
        CbNotice *answer = dialog->upgradeCheckAnswer();
        QCOMPARE(answer->getNoticeText(), QString("No upgradeable devices found"));
        QVERIFY(!window.firmwareUpgrade()->dialog());
        // The answer covers no caption of the dialog, stands on a background
        // of its own, and is still there, whole, when a slow reader gets to it.
        QVERIFY(answer->isVisible());
        const QRect placed = answer->geometry();
        QVERIFY2(dialog->rect().contains(placed), qPrintable(QString("%1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                                   .arg(placed.width()).arg(placed.height())));
        const QString covered = coveredCaption(dialog, answer);
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
        QCOMPARE(answer->getBackground().alpha(), 255);
        QTest::qWait(3000);
        QVERIFY(answer->isVisible());
        QVERIFY(answer->getOpacityEffect()->opacity() > 0.99);
        dialog->reject();
    }
    HidEmuBackend older;
    QVERIFY(older.addDevices("keyboard:H661RGB"));
    HidBackend::setInstance(&older);
    DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&older));
    DMainWidget window;
    window.show();
    window.on_pushButton_Setting_clicked();
    auto *dialog = window.findChild<DSettingsDia *>();
    dialog->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
    QVERIFY(window.firmwareUpgrade()->dialog());
    QVERIFY(dialog->notice()->getNoticeText().isEmpty());
    QVERIFY(dialog->upgradeCheckAnswer()->getNoticeText().isEmpty());
    window.firmwareUpgrade()->dialog()->reject();
    dialog->reject();
}


void TestSettings::unsavedChangeIsTold_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("way");
    // "read-only folder above": the settings folder is gone, and the one
    // it would be made in is read-only.
    for (const char *way : {"file-size limit", "read-only folder", "read-only folder above"}) {
        for (const char *change : {"theme", "language", "auto start", "close to tray", "minimize to tray",
                                   "background image"})
            QTest::addRow("%s, %s", change, way) << change << way;
    }
}

// A settings change the file could not take is told with the store's toast,
// and, until the user closes it, where and why: the change is lost at the
// next start unless that is set right. The file keeps its old bytes and
// the control stays as the user set it.
void TestSettings::unsavedChangeIsTold()
{
    QFETCH(QString, change);
    QFETCH(QString, way);
    // A settings file of the row's own: a change that missed the file stays
    // pending in Qt's shared copy of it, and would reach the file of
    // whatever test came next.
    QTemporaryDir own;
    QVERIFY(QDir().mkpath(own.path() + "/UserConfig"));
    m_ownSettings = own.path() + "/UserConfig/ZandroConfig.ini";
    DSettingsDia::setSettingsFilePath(m_ownSettings);
    FakeSystemTray desktop(true);
    SystemTray::setInstance(&desktop);
    store("Theme/selectThemeIndex", 0);
    store("Language/selectLanguageIndex", 3);
    store("AutoStart/isAutoStart", false);
    store("CloseToTray/isCloseToTray", false);
    store("MinimizeToTray/isMinimizeToTray", false);
    store("ThemeBgImage/BgImageIsUsing", false);
    auto *dialog = new DSettingsDia(m_parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QByteArray before = readWholeFile(settingsPath());
    QVERIFY(!before.isEmpty());
    QVERIFY(!dialog->notice()->isVisible());
    const QString folder = QFileInfo(settingsPath()).path();
    if (way == "read-only folder above") {
        QVERIFY(QDir(folder).removeRecursively());
        before.clear();
    }

    auto *theme = dialog->findChild<QComboBox *>("comboBox_Theme");
    auto *language = dialog->findChild<QComboBox *>("comboBox_Language");
    const QMap<QString, QCheckBox *> boxes = {
        {"auto start", dialog->findChild<QCheckBox *>("checkBox_AutoStart")},
        {"close to tray", dialog->findChild<QCheckBox *>("checkBox_Close")},
        {"minimize to tray", dialog->findChild<QCheckBox *>("checkBox_Minimize")},
        {"background image", dialog->findChild<QCheckBox *>("checkBox_UsingBgImage")},
    };
    const auto act = [&] {
        if (change == "theme")
            theme->setCurrentIndex(1);
        else if (change == "language")
            language->setCurrentIndex(3);
        else
            boxes.value(change)->click(); // the hidden boxes too, as their handlers would run
    };
    // The auto-start entry can be written (as root the thread writes as
    // nobody while the settings folder is read-only): what is told is the
    // settings file's failure, and the box stays on with the entry.
    const QString autostart = QFileInfo(AutoStartEntry(QCoreApplication::applicationName()).filePath()).path();
    QVERIFY(QDir().mkpath(autostart));
    ::chmod(QFile::encodeName(m_home.path()).constData(), 0755);
    ::chmod(QFile::encodeName(autostart).constData(), 0777);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Settings not saved"));
    // The system's reason, and the folder whose permissions refused.
    QString told;
    if (way == "file-size limit") {
        // Below the file each change makes (a switch to true makes it one
        // byte shorter), above the lock file Qt writes beside it.
        FileSizeLimit limit(rlim_t(before.size() - 8));
        act();
        told = DSaveOutcome::notSavedText(settingsPath(), systemReason(EFBIG));
    } else if (way == "read-only folder") {
        ReadOnlyFolder readOnly(folder, own.path());
        act();
        told = DSaveOutcome::notSavedText(settingsPath(), systemReason(EACCES), folder);
    } else {
        ReadOnlyFolder readOnly(own.path(), own.path());
        act();
        told = DSaveOutcome::notSavedText(settingsPath(), systemReason(EACCES), own.path());
        if (change != "language")
            QVERIFY2(told.startsWith("UserConfig/ZandroConfig.ini could not be saved in " + own.path()), qPrintable(told));
    }

    ::chmod(QFile::encodeName(autostart).constData(), 0755);
    ::chmod(QFile::encodeName(m_home.path()).constData(), 0700);
    AutoStartEntry(QCoreApplication::applicationName()).remove();
    QCOMPARE(readWholeFile(settingsPath()), before);
    QVERIFY(dialog->notice()->isVisible());
    QCOMPARE(dialog->notice()->getNoticeText(), DSaveOutcome::failureText());
    QCOMPARE(dialog->lastingNotice()->texts(), QStringList{told});
    QVERIFY(dialog->lastingNotice()->isVisibleTo(dialog));
    const QString covered = coveredCaption(dialog, dialog->lastingNotice());
    QVERIFY2(covered.isEmpty(), qPrintable(covered));
    if (change == "theme")
        QCOMPARE(theme->currentIndex(), 1);
    else if (change == "language")
        QCOMPARE(language->currentIndex(), 3);
    else
        QVERIFY(boxes.value(change)->isChecked());

    delete dialog;
    DDataManager::getInstance()->setBgImageUsing(false);
    DDataManager::getInstance()->loadThemeConfig(0);
    m_linguist->loadLanguage(QtLinguist::English);
}

void TestSettings::unsavedChangeStaysWithTheWindow_data()
{
    QTest::addColumn<bool>("closedFirst"); // the user closes the dialog's notice before the dialog
    QTest::newRow("dialog closed with its notice open") << false;
    QTest::newRow("notice closed first") << true;
}

// Where and why a settings change was not saved stays to be read once the
// dialog is gone (it goes with its notice): in the window's notice, unless
// the user closed it in the dialog already.
void TestSettings::unsavedChangeStaysWithTheWindow()
{
    QFETCH(bool, closedFirst);
    QTemporaryDir own;
    QVERIFY(QDir().mkpath(own.path() + "/UserConfig"));
    m_ownSettings = own.path() + "/UserConfig/ZandroConfig.ini";
    DSettingsDia::setSettingsFilePath(m_ownSettings);
    store("Theme/selectThemeIndex", 0);
    HidEmuBackend backend;
    HidBackend::setInstance(&backend);
    DMainWidget::useDeviceNotifier(new HidEmuDeviceNotifier(&backend));
    DMainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.on_pushButton_Setting_clicked();
    auto *dialog = window.findChild<DSettingsDia *>();
    QVERIFY(dialog);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Settings not saved"));
    {
        ReadOnlyFolder readOnly(QFileInfo(settingsPath()).path(), own.path());
        dialog->findChild<QComboBox *>("comboBox_Theme")->setCurrentIndex(1);
    }
    const QString told =
        DSaveOutcome::notSavedText(settingsPath(), systemReason(EACCES), QFileInfo(settingsPath()).path());
    QCOMPARE(dialog->lastingNotice()->texts(), QStringList{told});
    CbLastingNotice *windowNotice = window.findChild<DSaveFailureNotice *>()->lastingNotice();
    // Told once while the dialog is open: where the user looks.
    QVERIFY(!windowNotice->texts().contains(told));
    if (closedFirst)
        dialog->lastingNotice()->closeNotice();
    dialog->findChild<QPushButton *>("pushButton_Close")->click();
    QTRY_VERIFY(!window.findChild<DSettingsDia *>());
    QCOMPARE(windowNotice->texts().contains(told), !closedFirst);
    QCOMPARE(windowNotice->isVisibleTo(&window), !windowNotice->texts().isEmpty());
    DDataManager::getInstance()->loadThemeConfig(0);
}

namespace {


// The dialog in a process of its own, the environment as the parent set
// it: turns auto-start on and tells what it showed: the toast, or the
// notice kept until closed, and the box.
int runAutoStartChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("braxolt-autostart-test");
    auto *dialog = new DSettingsDia(nullptr);
    auto *box = dialog->findChild<QCheckBox *>("checkBox_AutoStart");
    box->click();
    const QStringList told = dialog->lastingNotice()->texts();
    if (told.isEmpty())
        std::printf("toast=%s; box=%d\n", qPrintable(dialog->notice()->getNoticeText()), box->isChecked() ? 1 : 0);
    else
        std::printf("told=%s; box=%d\n", qPrintable(told.join(" | ")), box->isChecked() ? 1 : 0);
    delete dialog;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--autostart-child") == 0)
        return runAutoStartChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settings.moc"
