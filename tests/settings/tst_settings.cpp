/*
 * Exercises the settings dialog and its main-window hosting: language and theme switching, how
 * stored values are read back, the tray and background-image boxes, the About page, logo clicks,
 * the firmware list, opening and closing from the main window, the manual firmware check, and how
 * a change the settings file could not take is reported. initTestCase points the XDG folders into
 * m_home and installs a counting language loader and a non-blocking dialog runner. init starts
 * each run, data rows included, with no settings file and English loaded. cleanup deletes the
 * parent, with any dialog left on it, and clears injected paths and singletons. Save failures are
 * forced with FileSizeLimit or ReadOnlyFolder, and the notices' texts are compared against
 * DSaveOutcome's.
 */
#include "tst_settings.h"

#include "config/DDataManager.h"
#include "app/QtLinguist.h"
#include "device/HidBackend.h"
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
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settingsTest {

// Returns "outside the dialog" if the notice does not lie wholly inside the dialog. Otherwise it
// returns the object name of the first visible label, button or lasting notice that overlaps it,
// or an empty string if none does.
QString coveredCaption(QWidget *dialog, QWidget *notice)
{
    // mapTo with a null point gives the notice's top-left in dialog coordinates. For example, a
    // notice at (10,20) inside a child placed at (100,50) maps to (110,70).
    const QRect placed(notice->mapTo(dialog, QPoint()), notice->size());
    if (!dialog->rect().contains(placed))
        return QStringLiteral("outside the dialog");
    // isVisibleTo(dialog) skips widgets hidden inside the dialog, such as the pages a stacked
    // widget is not showing, even while the dialog itself is shown.
    for (QWidget *caption : dialog->findChildren<QWidget *>()) {
        if (!caption->isVisibleTo(dialog) || caption == notice || notice->isAncestorOf(caption)
            || (!qobject_cast<QLabel *>(caption) && !qobject_cast<QAbstractButton *>(caption)
                && !qobject_cast<CbLastingNotice *>(caption)))
            continue;
        const QRect at(caption->mapTo(dialog, QPoint()), caption->size());
        if (at.intersects(placed))
            return caption->objectName();
    }
    return QString();
}

// Gives the C library's text for an errno value, such as EFBIG or EACCES, for the reason part of
// the expected messages.
QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace settingsTest

using namespace settingsTest;

void TestSettings::initTestCase()
{
    // QStandardPaths follows the XDG variables on Linux, so data and configuration paths derived
    // from them fall under the temporary home and no real user files are touched.
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    QCoreApplication::setApplicationName("braxolt-test");
    m_linguist = std::make_unique<QtLinguist>();
    // The loader records every index it is asked for. When m_loadSucceeds is false, the && returns
    // false without loading anything, which lets a test simulate a failed load.
    DSettingsDia::setLanguageLoader([this](int index) {
        m_loads << index;
        return m_loadSucceeds && m_linguist->loadLanguage(index);
    });
    // Showing instead of running the dialog modally keeps firmware dialogs from blocking the test.
    // The tests then close them with reject.
    DFirmwareUpgrade::setDialogRunner([](QDialog *d) { d->show(); });
}

void TestSettings::init()
{
    // init runs before each data row as well, so every row starts from an absent settings file.
    QFile::remove(settingsPath());
    m_loads.clear();
    m_loadSucceeds = true;
    // Labels are compared with English texts, so any language a previous test switched to is
    // undone here.
    m_linguist->loadLanguage(QtLinguist::English);
    m_parent = new QWidget;
    m_parent->resize(1280, 715);
}

void TestSettings::cleanup()
{
    // Dialogs created on m_parent are deleted with it, even when an assertion failed before the
    // test's own delete.
    delete m_parent;
    DSettingsDia::setDefaultConfigPath(QString());
    DSettingsDia::setSettingsFilePath(QString());
    m_ownSettings.clear();
    // The backends and trays registered by the tests are locals that are already gone, so the
    // singletons must not keep pointing at them.
    HidBackend::setInstance(nullptr);
    SystemTray::setInstance(nullptr);
}

void TestSettings::languageSwitch_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("qtCancel"); // Qt's own Cancel button
    // entry is the combo row and index is what the loader receives and what is stored. These
    // differ, for example row 1 stores 3 for English.
    QTest::newRow("English") << 1 << 3 << "English" << "Cancel";
    QTest::newRow("traditional Chinese") << 2 << 2 << "Zh_TR" << QString::fromUtf8("取消");
    QTest::newRow("Korean") << 3 << 5 << "Korean" << QString::fromUtf8("취소");
    QTest::newRow("Russian") << 4 << 6 << "Russian" << QString::fromUtf8("Отмена");
    QTest::newRow("Japanese") << 5 << 4 << "Japanese" << QString::fromUtf8("キャンセル");
    QTest::newRow("Spanish") << 6 << 8 << "Spanish" << "Cancelar";
    QTest::newRow("Portuguese") << 7 << 9 << "Portugal" << "Cancelar";
}

// Checks that choosing a language loads it once, stores its index and signals one full UI update.
// It also checks that the theme is not re-chosen and that Qt's own strings follow the new
// language.
void TestSettings::languageSwitch()
{
    QFETCH(int, entry);
    QFETCH(int, index);
    QFETCH(QString, qtCancel);
    // A non-default theme is stored first, so the test can see it survive the language switch.
    store("Theme/selectThemeIndex", 1);
    auto *dialog = new DSettingsDia(m_parent);
    auto *combo = dialog->findChild<QComboBox *>("comboBox_Language");
    auto *theme = dialog->findChild<QComboBox *>("comboBox_Theme");
    // With no language stored, the combo starts on its first row.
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
    // The title must differ from the English text for every row but English (index 3), which
    // proves a translation really loaded.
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

// Row 5 maps to index 4 (see languageSwitch_data). When the load fails, that index is still
// stored, but no update is signalled and the title stays in English.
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
    // Missing, zero, unmapped (7), out-of-range (10, -5) and non-numeric values all fall back to
    // the combo's first entry. Only mapped indices such as 2, 4 and 9 pick their own language.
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
    // Non-numeric theme and auto-start values must fall back to theme 0 and an unchecked box.
    store("Theme/selectThemeIndex", "abc");
    store("AutoStart/isAutoStart", "abc");
    auto *dialog = new DSettingsDia(m_parent);
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox_Language")->currentText(), shown);
    QCOMPARE(dialog->themeIndex(), 0);
    QVERIFY(!dialog->findChild<QCheckBox *>("checkBox_AutoStart")->isChecked());
    // Building the dialog only shows the stored language and never calls the loader.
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
    // The lambda captures the title frame's style sheet at the moment the signal fires. This shows
    // whether the dialog restyled itself before telling listeners.
    connect(dialog, &DSettingsDia::sigChangAppTheme, this,
            [&] { sheetWhenTold = dialog->findChild<QFrame *>("frame_Title")->styleSheet(); });
    theme->setCurrentIndex(1);
    QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 1);
    QCOMPARE(themed.count(), 1);
    // The signal carries the newly chosen theme index.
    QCOMPARE(themed.first().first().toInt(), 1);
    // Re-themed before the main window hears of it.
    const themeColorInfo light = DDataManager::getInstance()->getThemeColor();
    QVERIFY2(sheetWhenTold.contains("rgb(" + light.SettingsBgColor + ")"), qPrintable(sheetWhenTold));
    theme->setCurrentIndex(0);
    QCOMPARE(stored("Theme/selectThemeIndex").toInt(), 0);
    QCOMPARE(themed.count(), 2);
    // The data manager is a shared singleton, so its theme is set back to 0 for later tests.
    DDataManager::getInstance()->loadThemeConfig(0);
    delete dialog;
}


// Turning on the background image when the file already holds true must change the data manager
// and signal a theme change, but must not write or even touch the settings folder.
void TestSettings::unchangedChoiceWritesNothing()
{
    // The background-image box shows the data manager's flag, read at
    // start: the file may hold the value a click then chooses.
    store("ThemeBgImage/BgImageIsUsing", true);
    // The data manager still holds false although the file says true, so the box starts unchecked.
    QVERIFY(!DDataManager::getInstance()->isBgImageUsing());
    auto *dialog = new DSettingsDia(m_parent);
    auto *box = dialog->findChild<QCheckBox *>("checkBox_UsingBgImage");
    QVERIFY(!box->isChecked());
    const QByteArray before = fileStamp(settingsPath());
    // 20 ms apart, any write would leave a different modification time in the stamp compared
    // below.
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
    // The flag and theme are put back on the shared data manager for the tests that follow.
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
    // The fake tray reports whether the desktop offers a tray, according to the row.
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
        // Only a desktop with no tray gives the boxes an explanatory tooltip.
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
    // Clicks 8 pixels from the left at mid-height, where the check indicator is drawn.
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(8, close->height() / 2));
    // With a tray the click turns the stored true off. Without one the disabled box ignores it,
    // and both the box and the file keep true.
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
    // An empty config means the dialog reads its shipped default configuration, whose link is
    // empty, so activating the link opens nothing.
    QTest::newRow("shipped") << QByteArray() << "V_1.04.02" << "BRAXOLT"
                             << "Copyright (C) 2021 BRAXOLT. Licence: GPL-3.0-or-later." << false << "";
    // An address in the configuration shows the link; the shipped one has none.
    QTest::newRow("link given") << QByteArray("[CompanyLinkFrame]\nshowStatus=true\n[CompanyLink]\nComLink=https://a.example.invalid/x\n")
                                << "V_1.00.00" << "CompanyName" << "Copyright" << true << "https://a.example.invalid/x";
    // With neither key present, the label stays hidden, yet activating it opens the dialog's
    // built-in default link.
    QTest::newRow("no keys") << QByteArray("[Other]\nx=1\n") << "V_1.00.00" << "CompanyName" << "Copyright" << false
                             << DSettingsDia::defaultCompanyLink();
    // A showStatus that is not a boolean hides the label, but the configured address is still the
    // one followed.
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
    // Only rows with their own configuration redirect the default-config path, and cleanup clears
    // it again.
    if (!config.isEmpty()) {
        QVERIFY(writeWholeFile(dir.path() + "/default.ini", config));
        DSettingsDia::setDefaultConfigPath(dir.path() + "/default.ini");
    }
    auto *dialog = new DSettingsDia(m_parent);
    dialog->findChild<QPushButton *>("pushButton_About")->click();
    // The About button switches the stacked widget to its second page.
    QCOMPARE(dialog->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(dialog->findChild<QLabel *>("label_AppVersion")->text(), version);
    QCOMPARE(dialog->findChild<QLabel *>("label_AppName")->text(), name);
    QCOMPARE(dialog->findChild<QLabel *>("label_Copyright")->text(), copyright);
    auto *label = dialog->findChild<QLabel *>("label_Link");
    QCOMPARE(!label->isHidden(), linkShown);
    QVERIFY(label->text().contains(">" + name + "</span>"));

    UrlCatcher catcher;
    // The signal is emitted directly, so this works even when the label is hidden. The href passed
    // is arbitrary: the URL opened must be the configured one whatever the label reports.
    emit label->linkActivated("Company|something else|");
    // No address, no link to follow.
    QCOMPARE(catcher.urls, link.isEmpty() ? QList<QUrl>() : QList<QUrl>({QUrl(link)}));
    delete dialog;
}

void TestSettings::logos()
{
    auto *dialog = new DSettingsDia(m_parent);
    // QObject::eventFilter is public, so calling it through the base class reaches the dialog's
    // filter directly.
    QObject *filter = dialog;
    auto *logo = dialog->findChild<QFrame *>("frame_CompanyLogo");
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // A left press on the company logo is consumed by the filter, while a right press is passed
    // on.
    QVERIFY(filter->eventFilter(logo, &left));
    QVERIFY(!filter->eventFilter(logo, &right));

    // The title-bar logo answers a double-click only from 500 ms on.
    QMap<QString, QString> map{{"2-M25201KBBX,H661RGB", "V1.00.02---2021/4/27"}, {"1-SN01MS0416,MQ70", "V1.00---x"}};
    dialog->setFirmwareInfoMap(map);
    auto *titleLogo = dialog->findChild<QFrame *>("frame_LogoSet");
    // A double-click this soon after the dialog was built must not open the firmware list.
    QTest::mouseDClick(titleLogo, Qt::LeftButton);
    QVERIFY(!dialog->findChild<DFirwareInfoShow *>());
    QTest::qWait(600);
    int rows = -1;
    // The second double-click opens the list and returns only once it is closed. A timer started
    // beforehand therefore reads the row count and rejects the list.
    QTimer::singleShot(100, this, [&] {
        if (auto *list = dialog->findChild<DFirwareInfoShow *>()) {
            rows = list->rowCount();
            list->reject();
        }
    });
    QTest::mouseDClick(titleLogo, Qt::LeftButton);
    // Both firmware entries given to the dialog appear as rows.
    QCOMPARE(rows, 2);
    delete dialog;
}

void TestSettings::firmwareList()
{
    DFirwareInfoShow list;
    QCOMPARE(list.size(), QSize(350, 370));
    QCOMPARE(list.windowTitle(), QString("Firmware Info"));
    // Each row shows its key after the first dash, and a key with no dash is shown whole. Rows
    // come in key order, so "a-x" comes first with "x" and "date 1".
    list.setData({{"b-c-d", "date 2"}, {"a-x", "date 1"}, {"plain", "date 3"}});
    QCOMPARE(list.rowCount(), 3);
    QStringList shown;
    for (QLabel *l : list.findChildren<QLabel *>("label_HidInfo"))
        shown << l->text();
    QCOMPARE(shown, QStringList({"x", "c-d", "plain"}));
    QCOMPARE(list.findChildren<QLabel *>("label_DataTimeInfo").first()->text(), QString("date 1"));
    // An empty set removes every row.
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
    // The first round closes the dialog with Escape and the second with the Close button. Either
    // way it must emit its close signal once, hide the window's overlay and reopen fresh.
    for (int round = 0; round < 2; ++round) {
        window.on_pushButton_Setting_clicked();
        auto *dialog = window.findChild<DSettingsDia *>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->size(), QSize(700, 460));
        // Even after round 0 left the About page selected, a reopened dialog starts on General.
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
        // The dialog is removed from the window only later, so the check is retried until it is
        // gone.
        QTRY_VERIFY(!window.findChild<DSettingsDia *>());
    }
}

void TestSettings::manualFirmwareCheck()
{
    HidEmuBackend backend;
    // The device reports version V1.00.03, and the check must find nothing to upgrade.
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
        // With nothing to upgrade, the window opens no upgrade dialog.
        QVERIFY(!window.firmwareUpgrade()->dialog());
        // The answer covers no caption of the dialog, stands on a background
        // of its own, and is still there, whole, when a slow reader gets to it.
        QVERIFY(answer->isVisible());
        const QRect placed = answer->geometry();
        QVERIFY2(dialog->rect().contains(placed), qPrintable(QString("%1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                                   .arg(placed.width()).arg(placed.height())));
        const QString covered = coveredCaption(dialog, answer);
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
        // An alpha of 255 means the answer's background is fully opaque.
        QCOMPARE(answer->getBackground().alpha(), 255);
        // After three seconds the answer must still be shown at full opacity rather than faded.
        QTest::qWait(3000);
        QVERIFY(answer->isVisible());
        QVERIFY(answer->getOpacityEffect()->opacity() > 0.99);
        dialog->reject();
    }
    // The first window is destroyed at the end of the block above. Then a device without a version
    // is installed, and with it the check opens the upgrade dialog and leaves both notices empty.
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
    // Each stored value differs from what act chooses, so every change needs a write. For example,
    // theme goes from 0 to 1 and each box from false to true.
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
        // Removing the settings folder means the file must still be absent afterwards, so the
        // expected old content is empty.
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
    // The home folder is opened to 0755 and the autostart folder to 0777, so a thread acting as
    // nobody under ReadOnlyFolder can still write the autostart entry there.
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
        // The restrictions hold only for this block, so act runs under them and they are lifted
        // before the checks below.
        ReadOnlyFolder readOnly(folder, own.path());
        act();
        told = DSaveOutcome::notSavedText(settingsPath(), systemReason(EACCES), folder);
    } else {
        // Making the temporary folder itself read-only stops the removed settings folder from
        // being created again.
        ReadOnlyFolder readOnly(own.path(), own.path());
        act();
        told = DSaveOutcome::notSavedText(settingsPath(), systemReason(EACCES), own.path());
        if (change != "language")
            QVERIFY2(told.startsWith("UserConfig/ZandroConfig.ini could not be saved in " + own.path()), qPrintable(told));
    }

    ::chmod(QFile::encodeName(autostart).constData(), 0755);
    ::chmod(QFile::encodeName(m_home.path()).constData(), 0700);
    // Removes any autostart entry the auto-start row wrote, so it does not outlive the row.
    AutoStartEntry(QCoreApplication::applicationName()).remove();
    // A failed save must leave the file's bytes exactly as before.
    QCOMPARE(readWholeFile(settingsPath()), before);
    QVERIFY(dialog->notice()->isVisible());
    QCOMPARE(dialog->notice()->getNoticeText(), DSaveOutcome::failureText());
    // The lasting notice holds exactly one text: the file, the system's reason and, where
    // permissions refused, the folder.
    QCOMPARE(dialog->lastingNotice()->texts(), QStringList{told});
    QVERIFY(dialog->lastingNotice()->isVisibleTo(dialog));
    // Neither hides what the dialog says, nor the toast the notice.
    for (QWidget *notice : {static_cast<QWidget *>(dialog->lastingNotice()), static_cast<QWidget *>(dialog->notice())}) {
        const QString covered = coveredCaption(dialog, notice);
        QVERIFY2(covered.isEmpty(), qPrintable(notice->metaObject()->className() + QString(" covers ") + covered));
    }
    // The control keeps the user's choice even though it was not saved.
    if (change == "theme")
        QCOMPARE(theme->currentIndex(), 1);
    else if (change == "language")
        QCOMPARE(language->currentIndex(), 3);
    else
        QVERIFY(boxes.value(change)->isChecked());

    delete dialog;
    // The shared data manager and the language are reset for later rows.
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
        // The scope restores the folder's permissions right after the theme change has failed to
        // save.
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
    // Closing the dialog hands the text on to the window's notice, unless the user already
    // dismissed it in the dialog.
    QCOMPARE(windowNotice->texts().contains(told), !closedFirst);
    // The window's notice is shown exactly when it has something to say.
    QCOMPARE(windowNotice->isVisibleTo(&window), !windowNotice->texts().isEmpty());
    DDataManager::getInstance()->loadThemeConfig(0);
}


int main(int argc, char **argv)
{
    // With --autostart-child as its first argument, the binary runs runAutoStartChild and returns
    // before any QApplication is built.
    if (argc > 1 && std::strcmp(argv[1], "--autostart-child") == 0)
        return runAutoStartChild(argc, argv);
    QApplication app(argc, argv);
    // Fonts are laid out as at 96 dpi whatever the screen, so fixed sizes and positions compared
    // in the tests do not vary between machines.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
