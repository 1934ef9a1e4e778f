#include "tst_settings.h"

#include "autoStartEntryText.h"
#include "platform/AutoStartEntry.h"
#include "platform/FakeSystemTray.h"
#include "readOnlyFolder.h"
#include "testFile.h"
#include "ui/settings/DSettingsDia.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// The auto-start box: the entry that starts the program at log-in, where
// it goes, and what the box and the notices say of it.

using namespace settingsTest;

namespace {

// Folders that put a file deep enough in the test's own that a notice
// naming its path takes more lines than the room below the page's lowest
// control holds.
const char *const kDeepFolders = "a/folder/with/a/name/long/enough/to/take/several/lines/of/the/notice/kept/until/"
                                 "closed/when/its/path/is/told/in/full";

} // namespace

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
    const QString deep = kDeepFolders;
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
        // Not over the box it answers, nor any other caption.
        const QString covered = coveredCaption(dialog, dialog->notice());
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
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

void TestSettings::autoStartNotSavedIsTold_data()
{
    QTest::addColumn<bool>("storedOn");
    QTest::addColumn<bool>("entryThere");
    // What the notice kept until closed says as the dialog opens, the
    // settings folder read-only: "<settings>" stands for the settings
    // file's failure.
    QTest::addColumn<QStringList>("toldAtOpen");
    // Then, that notice closed, the box is clicked where neither the
    // settings nor the entry can be written, and the notice says this
    // ("<name>" stands for the entry's file name, "<folder>" for its
    // folder); empty: no click.
    QTest::addColumn<QStringList>("toldAfterClick");
    // The settings folder lies deep in the test's own.
    QTest::addColumn<bool>("deep");
    const QString settings = "<settings>";
    QTest::newRow("stored as the entry is: nothing to write")
        << true << true << QStringList() << QStringList() << false;
    QTest::newRow("stored on, no entry") << true << false << QStringList{settings} << QStringList() << false;
    QTest::newRow("stored off, an entry") << false << true << QStringList{settings} << QStringList() << false;
    QTest::newRow("stored on, no entry, deep in the home")
        << true << false << QStringList{settings} << QStringList() << true;
    QTest::newRow("stored on, no entry, then turned on")
        << true << false << QStringList{settings}
        << QStringList{"Could not turn on starting with the system: <name> could not be written in <folder>: "
                           + systemReason(EACCES),
                       settings}
        << false;
    QTest::newRow("stored off, an entry, then turned off")
        << false << true << QStringList{settings}
        << QStringList{"Could not turn off starting with the system: <name> could not be removed from <folder>: "
                           + systemReason(EACCES),
                       settings}
        << false;
}

// The dialog sets the stored setting to what the entry does as it opens;
// where the settings file cannot take that, the user is told where and why,
// as of a change the file could not take. A click that can write neither
// the entry nor the setting tells both, each with its file and reason,
// also when the value the setting should have is the one that could not
// be written at the opening (Qt keeps it in its shared copy of the file,
// not on disk).
void TestSettings::autoStartNotSavedIsTold()
{
    QFETCH(bool, storedOn);
    QFETCH(bool, entryThere);
    QFETCH(QStringList, toldAtOpen);
    QFETCH(QStringList, toldAfterClick);
    QFETCH(bool, deep);
    // A settings file of the row's own: a value that missed the file stays
    // pending in Qt's shared copy of it.
    QTemporaryDir own;
    const QString settingsFolder = own.path() + (deep ? "/" + QString(kDeepFolders) : QString()) + "/UserConfig";
    QVERIFY(QDir().mkpath(settingsFolder));
    m_ownSettings = settingsFolder + "/ZandroConfig.ini";
    DSettingsDia::setSettingsFilePath(m_ownSettings);
    FakeSystemTray desktop(true);
    SystemTray::setInstance(&desktop);
    AutoStartEntry entry(QCoreApplication::applicationName());
    const QString autostart = QFileInfo(entry.filePath()).path();
    auto cleanUp = qScopeGuard([&] { QDir(autostart).removeRecursively(); });
    QVERIFY(QDir().mkpath(autostart));
    if (entryThere)
        QVERIFY(entry.write(QCoreApplication::applicationFilePath(), {"--AutoUp"}));
    else
        QVERIFY(entry.remove());
    store("AutoStart/isAutoStart", storedOn);
    const QByteArray before = readWholeFile(settingsPath());
    const QString folder = QFileInfo(settingsPath()).path();
    const auto fill = [&](QStringList texts) {
        for (QString &text : texts) {
            text.replace("<settings>", DSaveOutcome::notSavedText(settingsPath(), systemReason(EACCES), folder));
            text.replace("<name>", QFileInfo(entry.filePath()).fileName()).replace("<folder>", autostart);
        }
        return texts;
    };
    const auto expectWarnings = [](const QStringList &told) {
        if (!told.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Settings not saved"));
    };

    DSettingsDia *dialog = nullptr;
    expectWarnings(toldAtOpen);
    {
        ReadOnlyFolder readOnly(folder, own.path());
        dialog = new DSettingsDia(m_parent);
    }
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *box = dialog->findChild<QCheckBox *>("checkBox_AutoStart");
    QCOMPARE(box->isChecked(), entryThere);
    QCOMPARE(dialog->lastingNotice()->texts(), fill(toldAtOpen));
    QCOMPARE(dialog->lastingNotice()->isVisibleTo(dialog), !toldAtOpen.isEmpty());
    // It stays: it must leave every control of the page in sight.
    QString covered = coveredCaption(dialog, dialog->lastingNotice());
    QVERIFY2(toldAtOpen.isEmpty() || covered.isEmpty(), qPrintable(covered));
    QVERIFY(!dialog->notice()->isVisible());

    if (!toldAfterClick.isEmpty()) {
        dialog->lastingNotice()->closeNotice();
        expectWarnings(toldAfterClick);
        {
            // As root the first makes every folder of the test read-only
            // already.
            ReadOnlyFolder readOnlySettings(folder, own.path());
            ReadOnlyFolder readOnlyEntry(autostart, m_home.path());
            box->click();
        }
        QCOMPARE(box->isChecked(), entryThere);
        QCOMPARE(dialog->lastingNotice()->texts(), fill(toldAfterClick));
        QVERIFY(dialog->lastingNotice()->isVisibleTo(dialog));
        covered = coveredCaption(dialog, dialog->lastingNotice());
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
    }
    QCOMPARE(readWholeFile(settingsPath()), before);
    QCOMPARE(entry.exists(), entryThere);
    delete dialog;
}

namespace settingsTest {

// Turns auto-start on and tells what the dialog showed: the toast, or the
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

} // namespace settingsTest
