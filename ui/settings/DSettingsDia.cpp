#include "ui/settings/DSettingsDia.h"

#include "config/iniSettingsFormat.h"
#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "platform/SystemTray.h"
#include "platform/UrlOpener.h"
#include "ui/mainwidget/DStoredFiles.h"
#include "ui/settings/DAutoStartSetting.h"
#include "ui/settings/DFirwareInfoShow.h"
#include "widgets/BoxLayouts.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/ComboPopupPlacement.h"
#include "widgets/ComboSides.h"
#include "widgets/DSaveOutcome.h"
#include "widgets/LayoutMirror.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextCodec>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

std::function<bool(int)> g_languageLoader;
QString g_settingsConfigPath;
QString g_settingsFilePath;

// The default configuration: the installed file, or the one a test set.
QString defaultConfigFile()
{
    return g_settingsConfigPath.isEmpty() ? QString::fromLatin1(DDataManager::defaultConfigPath)
                                          : g_settingsConfigPath;
}

// Keys of the default configuration that hold the shop and support addresses.
const char *const kShopAddressKey = "Shop/ShopUrl";
const char *const kSupportAddressKey = "Support/SupportUrl";
// The line between the page list and the page.
constexpr int kNavLineWidth = 3;
// The firmware check's answer: how long it stays before it fades. The
// dialog's toasts, that answer among them: their distance below the
// firmware check.
constexpr int kAnswerHoldMs = 4000;
constexpr int kToastGap = 12;
// The dialog's size, and the notice kept until closed: its distance from
// the dialog's bottom edge and, at least, from the toasts above it.
constexpr int kDialogWidth = 700;
constexpr int kDialogHeight = 460;
constexpr int kNoticeBottomMargin = 8;
constexpr int kNoticeGap = 8;
const char *const kLogoSheet = "QFrame{border-image: url(:/images/zandroLogo.png);}";

template <typename T>
T *named(const char *name, QWidget *parent)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A settings row: a caption above its controls.
QFrame *settingsRow(const char *name, QLabel **caption, const char *captionName, QWidget *parent)
{
    auto *row = named<QFrame>(name, parent);
    auto *l = vbox(row, 6, 11);
    *caption = named<QLabel>(captionName, row);
    l->addWidget(*caption);
    return row;
}

} // namespace

DSettingsDia::DSettingsDia(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(kDialogWidth, kDialogHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    m_companyLogo->installEventFilter(this);
    m_companyLogo->setStyleSheet(styleSheetColours::normalise(QLatin1String(kLogoSheet)));
    m_logoSet->setStyleSheet(styleSheetColours::normalise(QLatin1String(kLogoSheet)));
    if (parent)
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
    m_notice = new CbNotice(this);
    m_notice->setTextPixelSize(16);
    m_lastingNotice = new CbLastingNotice(this);
    // Below the firmware check, the lowest control of the page.
    m_lastingNotice->setBottomMargin(kNoticeBottomMargin);
    connect(m_lastingNotice, &CbLastingNotice::sigClosed, this,
            [this] { setFixedSize(kDialogWidth, kDialogHeight); });
    m_checkAnswer = new CbNotice(this);
    m_checkAnswer->setObjectName(QStringLiteral("notice_UpgradeCheck"));
    m_checkAnswer->setTextPixelSize(16);
    m_checkAnswer->setHoldTime(kAnswerHoldMs);
    m_strConfigPath = g_settingsFilePath.isEmpty()
                          ? DDataManager::settingsFilePath(DDataManager::getInstance()->getUserConfigDir())
                          : g_settingsFilePath;
    m_settings = new QSettings(m_strConfigPath, iniSettingsFormat::format(), this);

    m_updateRow->hide();
    m_minimize->hide();
    m_shopRow->hide();
    m_bgImage->hide();

    {
        QSettings settings(m_strConfigPath, iniSettingsFormat::format());
        m_minimize->setChecked(readBool(settings, QStringLiteral("MinimizeToTray/isMinimizeToTray")));
        m_closeToTray->setChecked(readBool(settings, QStringLiteral("CloseToTray/isCloseToTray")));
    }
    // The box shows what the entry does; the setting follows it where the
    // two came apart while the program ran (written only then).
    m_autoStart->setChecked(DAutoStartSetting::isOn());
    QString reason;
    // Not the user's change, so no toast; but lost at the next start all
    // the same.
    if (!writeSetting(QStringLiteral("AutoStart"), QStringLiteral("isAutoStart"), m_autoStart->isChecked(), &reason))
        tellNotSaved(reason);
    m_stack->setCurrentWidget(m_pageSettings);
    m_general->setChecked(true);

    m_pageGroup = new QButtonGroup(this);
    m_pageGroup->addButton(m_general, 0);
    m_pageGroup->addButton(m_about, 1);
    connect(m_pageGroup, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_language->blockSignals(true);
    m_theme->blockSignals(true);
    m_strKorean = QString::fromUtf8("한국어");
    m_strRussian = QString::fromUtf8("Русский");
    m_strSpanish = QString::fromUtf8("Español");
    m_strPortuguese = QString::fromUtf8("Português");
    m_language->addItems({QString::fromUtf8("简体中文"), QStringLiteral("English"), QString::fromUtf8("繁體中文"),
                          m_strKorean, m_strRussian, QString::fromUtf8("日本語"), m_strSpanish, m_strPortuguese});
    bool ok = false;
    const int language = m_settings->value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt(&ok);
    selectLanguage(ok ? language : -1);
    m_themeIndex = m_settings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt(&ok);
    if (!ok)
        m_themeIndex = 0;
    fillThemeCombo();
    m_language->blockSignals(false);
    m_theme->blockSignals(false);
    m_bgImage->setChecked(DDataManager::getInstance()->isBgImageUsing());

    loadDefaultConfig();
    connect(m_link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited, Qt::DirectConnection);
    applyTheme();
    QTimer::singleShot(500, this, &DSettingsDia::onInstallEventFilterOpen);
}

DSettingsDia::~DSettingsDia() = default;

void DSettingsDia::setLanguageLoader(std::function<bool(int)> loader)
{
    g_languageLoader = std::move(loader);
}

void DSettingsDia::setDefaultConfigPath(const QString &path)
{
    g_settingsConfigPath = path;
}

void DSettingsDia::setSettingsFilePath(const QString &path)
{
    g_settingsFilePath = path;
}

QString DSettingsDia::defaultCompanyLink()
{
    // No built-in address: a configuration without one shows no link.
    return QString();
}

QString DSettingsDia::defaultAddress(const char *key)
{
    QSettings defaults(defaultConfigFile(), QSettings::IniFormat);
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    return defaults.value(QLatin1String(key)).toString().trimmed();
}

bool DSettingsDia::readBool(const QSettings &settings, const QString &key)
{
    // A value that is not a boolean text ("abc") counts as off.
    if (!settings.contains(key))
        return false;
    const QString text = settings.value(key).toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

void DSettingsDia::buildForm()
{
    auto *outer = vbox(this, 0, 0);
    m_frame16 = named<QFrame>("frame_16", this);
    outer->addWidget(m_frame16);
    auto *border = vbox(m_frame16, 0, 0);

    m_frameTitle = named<QFrame>("frame_Title", m_frame16);
    m_frameTitle->setFixedHeight(45);
    auto *title = hbox(m_frameTitle, 6, 0);
    title->setContentsMargins(12, 6, 12, 6);
    m_logoSet = named<QFrame>("frame_LogoSet", m_frameTitle);
    m_logoSet->setFixedSize(20, 20);
    m_title = named<QLabel>("label_Title", m_frameTitle);
    auto *close = named<QPushButton>("pushButton_Close", m_frameTitle);
    close->setFixedSize(20, 20);
    close->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/mainpage/closeWindowDef.png);}"
                                        "QPushButton:hover{border-image:url(:/images/mainpage/closeWindowSel.png);}"
                                        "QPushButton:pressed{border-image:url(:/images/mainpage/closeWindowSel.png);}"));
    title->addWidget(m_logoSet);
    title->addWidget(m_title);
    title->addItem(new QSpacerItem(495, 15, QSizePolicy::Expanding, QSizePolicy::Minimum));
    title->addWidget(close);
    border->addWidget(m_frameTitle);

    m_frameBg = named<QFrame>("frame_Bg", m_frame16);
    auto *bg = hbox(m_frameBg, 0, 0);
    bg->setContentsMargins(9, 0, 11, 0);
    m_nav = named<QFrame>("frame_3", m_frameBg);
    m_nav->setMinimumWidth(130);
    auto *nav = vbox(m_nav, 6, 0);
    m_navButtons = named<QFrame>("frame_4", m_nav);
    auto *navButtons = vbox(m_navButtons, 3, 0);
    m_general = named<QPushButton>("pushButton_General", m_navButtons);
    m_about = named<QPushButton>("pushButton_About", m_navButtons);
    for (QPushButton *b : {m_general, m_about}) {
        b->setMinimumHeight(30);
        b->setCheckable(true);
        navButtons->addWidget(b);
    }
    nav->addWidget(m_navButtons);
    nav->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    bg->addWidget(m_nav);

    m_stack = named<QStackedWidget>("stackedWidget", m_frameBg);
    bg->addWidget(m_stack);
    m_pageSettings = named<QWidget>("page_Settings", m_stack);
    auto *settings = vbox(m_pageSettings, 6, 11);
    QFrame *row = settingsRow("frame_5", &m_labelLanguage, "label", m_pageSettings);
    m_language = named<QComboBox>("comboBox_Language", row);
    m_language->setMinimumHeight(25);
    m_language->setMaximumWidth(150);
    ComboPopupPlacement::apply(m_language);
    ComboSides::keep(m_language);
    row->layout()->addWidget(m_language);
    settings->addWidget(row);
    row = settingsRow("frame_6", &m_labelTheme, "label_2", m_pageSettings);
    m_theme = named<QComboBox>("comboBox_Theme", row);
    m_theme->setMinimumHeight(25);
    m_theme->setMaximumWidth(150);
    ComboPopupPlacement::apply(m_theme);
    ComboSides::keep(m_theme);
    m_bgImage = named<QCheckBox>("checkBox_UsingBgImage", row);
    row->layout()->addWidget(m_theme);
    row->layout()->addWidget(m_bgImage);
    settings->addWidget(row);
    m_startFrame = settingsRow("frame_7", &m_labelAutoStart, "label_3", m_pageSettings);
    m_autoStart = named<QCheckBox>("checkBox_AutoStart", m_startFrame);
    m_minimize = named<QCheckBox>("checkBox_Minimize", m_startFrame);
    m_closeToTray = named<QCheckBox>("checkBox_Close", m_startFrame);
    for (QCheckBox *b : {m_autoStart, m_minimize, m_closeToTray})
        m_startFrame->layout()->addWidget(b);
    settings->addWidget(m_startFrame);
    row = settingsRow("frame_11", &m_labelUpgrade, "label_4", m_pageSettings);
    m_upgradeCheck = named<QPushButton>("pushButton_UpgradeCheck", row);
    m_upgradeCheck->setMinimumSize(220, 30);
    auto *upgradeLine = new QHBoxLayout();
    upgradeLine->addWidget(m_upgradeCheck);
    upgradeLine->addStretch();
    static_cast<QVBoxLayout *>(row->layout())->addLayout(upgradeLine);
    settings->addWidget(row);
    m_shopRow = named<QFrame>("frame_18", m_pageSettings);
    auto *shop = hbox(m_shopRow, 10, 0);
    shop->setContentsMargins(19, 0, 0, 0);
    m_shop = named<QPushButton>("pushButton_feedbock", m_shopRow);
    m_support = named<QPushButton>("pushButton_support", m_shopRow);
    for (QPushButton *b : {m_shop, m_support}) {
        b->setMinimumSize(105, 30);
        shop->addWidget(b);
    }
    shop->addItem(new QSpacerItem(267, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    settings->addWidget(m_shopRow);
    settings->addItem(new QSpacerItem(20, 141, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(m_pageSettings);

    auto *pageAbout = named<QWidget>("page_TipInfo", m_stack);
    auto *aboutOuter = hbox(pageAbout, 6, 11);
    auto *about = named<QFrame>("frame", pageAbout);
    aboutOuter->addWidget(about);
    auto *aboutLayout = vbox(about, 6, 11);
    auto *head = named<QFrame>("frame_10", about);
    auto *headLayout = hbox(head, 9, 11);
    m_companyLogo = named<QFrame>("frame_CompanyLogo", head);
    m_companyLogo->setFixedSize(65, 65);
    auto *names = named<QFrame>("frame_13", head);
    auto *namesLayout = vbox(names, 0, 11);
    m_appName = named<QLabel>("label_AppName", names);
    m_appName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_app = named<QLabel>("label_APP", names);
    namesLayout->addWidget(m_appName);
    namesLayout->addWidget(m_app);
    headLayout->addStretch();
    headLayout->addWidget(m_companyLogo);
    headLayout->addWidget(names);
    headLayout->addStretch();
    aboutLayout->addWidget(head);
    m_copyright = named<QLabel>("label_Copyright", about);
    m_copyright->setAlignment(Qt::AlignCenter);
    aboutLayout->addWidget(m_copyright);
    m_appVersion = named<QLabel>("label_AppVersion", about);
    m_appVersion->setAlignment(Qt::AlignCenter);
    m_appVersion->setText(QStringLiteral("V_2020.03.17.0001"));
    aboutLayout->addWidget(m_appVersion);
    m_updateRow = named<QFrame>("frame_15", about);
    m_checkUpdate = named<QPushButton>("pushButton_CheckUpdate", m_updateRow);
    m_checkUpdate->setMinimumHeight(30);
    m_checkUpdate->setMaximumWidth(220);
    hbox(m_updateRow, 6, 11)->addWidget(m_checkUpdate);
    aboutLayout->addWidget(m_updateRow);
    m_link = named<QLabel>("label_Link", about);
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setText(QStringLiteral("Link"));
    aboutLayout->addWidget(m_link);
    aboutLayout->addItem(new QSpacerItem(20, 227, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(pageAbout);
    border->addWidget(m_frameBg);

    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void DSettingsDia::retranslateUi()
{
    m_title->setText(tr("Settings"));
    m_general->setText(tr("General"));
    m_about->setText(tr("About"));
    m_labelLanguage->setText(tr("Language"));
    m_labelTheme->setText(tr("Theme"));
    m_bgImage->setText(tr("Background image"));
    m_labelAutoStart->setText(tr("Auto start"));
    m_autoStart->setText(tr("Launch applications when the system starts (Minimized)"));
    m_minimize->setText(tr("Minimize startup to tray"));
    m_closeToTray->setText(tr("Close startup to tray"));
    // Without a tray the window is never sent there (the main window quits
    // or minimizes instead): the two boxes cannot be changed, and say why.
    const bool tray = SystemTray::instance()->isAvailable();
    for (QCheckBox *box : {m_minimize, m_closeToTray}) {
        box->setEnabled(tray);
        box->setToolTip(tray ? QString() : tr("This desktop has no system tray"));
    }
    m_labelUpgrade->setText(tr("Upgrade"));
    m_upgradeCheck->setText(tr("Firmware upgrade check"));
    m_shop->setText(tr("Taobao Link"));
    m_support->setText(tr("Support"));
    m_app->setText(tr("Application software"));
    m_checkUpdate->setText(tr("Check Update"));
}

void DSettingsDia::selectLanguage(int index)
{
    static const QMap<int, int> entryOf = {{1, 0}, {2, 2}, {3, 1}, {4, 5}, {5, 3}, {6, 4}, {8, 6}, {9, 7}};
    m_language->setCurrentIndex(entryOf.value(index, 0));
}

void DSettingsDia::fillThemeCombo()
{
    m_theme->clear();
    m_theme->addItem(tr("Dark"));
    m_theme->addItem(tr("Light"));
    if (DDataManager::getInstance()->isUserConfig())
        m_theme->addItem(tr("Other"));
    const QStringList names = {tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other")};
    const QString wanted = names.value(m_themeIndex, tr("Dark"));
    const int at = m_theme->findText(wanted);
    m_theme->setCurrentIndex(at >= 0 ? at : 0);
}

bool DSettingsDia::writeSetting(const QString &group, const QString &key, const QVariant &value, QString *reason)
{
    // A settings object of its own for each write: QSettings keeps the
    // first error it met for the rest of its life, so a long-lived one
    // would report every later write as failed. Writes that could not land
    // stay pending in Qt's shared copy of the file and go out with the next
    // write that does. So a value the settings hold already may be one
    // that never reached the file: it is saved all the same, which writes
    // nothing where nothing waits.
    QSettings settings(m_strConfigPath, iniSettingsFormat::format());
    settings.beginGroup(group);
    iniSettingsFormat::setIfChanged(settings, key, value);
    settings.endGroup();
    if (iniSettingsFormat::save(settings, reason))
        return true;
    qWarning().noquote() << "Settings not saved:" << group + QLatin1Char('/') + key << "in" << m_strConfigPath;
    return false;
}

void DSettingsDia::tellIfNotSaved(bool saved, const QString &reason)
{
    if (saved)
        return;
    showToast(DSaveOutcome::failureText());
    tellNotSaved(reason);
}

void DSettingsDia::tellNotSaved(const QString &reason)
{
    // A toast is gone before its line is read, and cannot say where or
    // why: the change is lost at the next start unless the user sets that
    // right. Worded as the start tells the same file, so that the window's
    // notice, which this one's texts go to when the dialog closes, shows
    // one failure once.
    DStoredFiles::tellNotSaved(m_strConfigPath, reason, [this](const QString &text) {
        m_lastingNotice->addText(text);
        makeRoomForNotice();
    });
}

void DSettingsDia::tellClosing()
{
    if (m_closeTold)
        return;
    m_closeTold = true;
    // What the user has not closed yet is still to be read, with the
    // window, once the dialog is gone.
    for (const QString &text : m_lastingNotice->texts())
        emit sigTellUntilSeen(text);
    emit sigSettingsWindowClose();
}

void DSettingsDia::showToast(const QString &text)
{
    m_notice->showNotice(text, toastCentre(*m_notice));
}

void DSettingsDia::onCurIndexChanged(int selIndex)
{
    if (selIndex == 0) {
        m_stack->setCurrentIndex(0);
        return;
    }
    loadDefaultConfig();
    m_stack->setCurrentIndex(1);
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    tellClosing();
    close();
}

void DSettingsDia::reject()
{
    tellClosing();
    QDialog::reject();
}

int DSettingsDia::languageIndexOf(const QString &entry)
{
    const QList<QPair<QString, int>> order = {
        {QStringLiteral("English"), 3},         {QString::fromUtf8("简体中文"), 1}, {QString::fromUtf8("繁體中文"), 2},
        {QString::fromUtf8("한국어"), 5},       {QString::fromUtf8("Русский"), 6}, {QString::fromUtf8("日本語"), 4},
        {QString::fromUtf8("Español"), 8},      {QString::fromUtf8("Português"), 9},
    };
    for (const auto &p : order) {
        if (entry.contains(p.first))
            return p.second;
    }
    return 1;
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(const QString &text)
{
    qDebug().noquote() << "----------------------------------------Language:" << text;
    const int index = languageIndexOf(text);
    QString reason;
    const bool saved = writeSetting(QStringLiteral("Language"), QStringLiteral("selectLanguageIndex"), index, &reason);
    const bool loaded = g_languageLoader && g_languageLoader(index);
    if (loaded) {
        m_theme->blockSignals(true);
        retranslateUi();
        fillThemeCombo();
        emit sigUpdataAllUI();
        m_theme->blockSignals(false);
    }
    // Told in the language now shown.
    tellIfNotSaved(saved, reason);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(const QString &text)
{
    const QStringList names = {tr("Dark"), tr("Light"), tr("Blue"), tr("Pink"), tr("Other")};
    int index = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (text.contains(names.at(i))) {
            index = i;
            break;
        }
    }
    QString reason;
    const bool saved = writeSetting(QStringLiteral("Theme"), QStringLiteral("selectThemeIndex"), index, &reason);
    m_themeIndex = index;
    DDataManager::getInstance()->loadThemeConfig(index);
    applyTheme();
    emit sigChangAppTheme(index);
    tellIfNotSaved(saved, reason);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = m_bgImage->isChecked();
    QString reason;
    const bool saved = writeSetting(QStringLiteral("ThemeBgImage"), QStringLiteral("BgImageIsUsing"), on, &reason);
    DDataManager::getInstance()->setBgImageUsing(on);
    DDataManager::getInstance()->loadThemeConfig(m_themeIndex);
    applyTheme();
    emit sigChangAppTheme(m_themeIndex);
    tellIfNotSaved(saved, reason);
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    // The entry first: the box and the setting say what it became.
    const DAutoStartSetting::Outcome entry = DAutoStartSetting::apply(m_autoStart->isChecked());
    m_autoStart->setChecked(entry.on);
    QString reason;
    const bool saved = writeSetting(QStringLiteral("AutoStart"), QStringLiteral("isAutoStart"), entry.on, &reason);
    if (!entry.failure.isEmpty()) {
        // It names the entry's path: longer than a toast holds, and the
        // reason the box went back is worth reading.
        m_notice->hide();
        m_lastingNotice->addText(entry.failure);
        makeRoomForNotice();
        if (!saved)
            tellNotSaved(reason);
        return;
    }
    showChoiceSaved(saved, reason);
}

void DSettingsDia::showChoiceSaved(bool saved, const QString &reason)
{
    if (saved)
        showToast(tr("Set config success"));
    else
        tellIfNotSaved(saved, reason);
}

void DSettingsDia::makeRoomForNotice()
{
    // Not laid out before it is shown: the room is made then.
    if (!isVisible())
        return;
    // The notice stays until closed, so it leaves every control in sight,
    // and the toasts' room above it (the toast of a change that was not
    // saved shows with it): where its text takes more lines than the room
    // below that holds (a long home folder in the entry's path), the
    // dialog grows by the difference until the notice is closed.
    const int toasts = qMax(m_notice->getNoticeHeight(), m_checkAnswer->getNoticeHeight());
    const int below = upgradeCheckBottom() + kToastGap + toasts + kNoticeGap;
    setFixedSize(kDialogWidth, qMax(kDialogHeight, below + m_lastingNotice->height() + kNoticeBottomMargin));
}

void DSettingsDia::on_checkBox_Minimize_clicked()
{
    QString reason;
    const bool saved = writeSetting(QStringLiteral("MinimizeToTray"), QStringLiteral("isMinimizeToTray"),
                                    m_minimize->isChecked(), &reason);
    showChoiceSaved(saved, reason);
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    QString reason;
    const bool saved =
        writeSetting(QStringLiteral("CloseToTray"), QStringLiteral("isCloseToTray"), m_closeToTray->isChecked(), &reason);
    showChoiceSaved(saved, reason);
}

void DSettingsDia::on_pushButton_CheckUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_feedbock_clicked()
{
    const QString address = defaultAddress(kShopAddressKey);
    if (!address.isEmpty())
        UrlOpener::instance()->open(QUrl(address, QUrl::TolerantMode));
}

void DSettingsDia::on_pushButton_support_clicked()
{
    const QString address = defaultAddress(kSupportAddressKey);
    if (!address.isEmpty())
        UrlOpener::instance()->open(QUrl(address, QUrl::TolerantMode));
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

// The answer to the user's own question is held until it can be read, on
// a background of its own.
void DSettingsDia::showNoUpgradeableDevices()
{
    qDebug().noquote() << "--------------------------- None of them ------------------------";
    m_checkAnswer->showNotice(tr("No upgradeable devices found"), toastCentre(*m_checkAnswer));
}

int DSettingsDia::upgradeCheckBottom() const
{
    return m_upgradeCheck->mapTo(this, QPoint(0, m_upgradeCheck->height())).y();
}

// A toast shows in the free room under the firmware check, the page's
// lowest control, centred on the page: at the dialog's centre it lay over
// the captions and boxes of the change it answers.
QPoint DSettingsDia::toastCentre(const CbNotice &toast) const
{
    return QPoint(m_stack->mapTo(this, m_stack->rect().center()).x(),
                  upgradeCheckBottom() + kToastGap + toast.getNoticeHeight() / 2);
}

void DSettingsDia::onInstallEventFilterOpen()
{
    m_logoSet->installEventFilter(this);
}

void DSettingsDia::onLickActivited(QString)
{
    UrlOpener::instance()->open(QUrl(m_strCompanyLink, QUrl::TolerantMode));
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_companyLogo && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        return true;
    if (watched == m_logoSet && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        DFirwareInfoShow list(this);
        list.setData(m_firmwareInfoMap);
        list.exec();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString DSettingsDia::linkText() const
{
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    return tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\">"
              "<span style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
        .arg(m_strCompanyName.toHtmlEscaped(), t.TextCheckedColor, t.TextFont);
}

void DSettingsDia::loadDefaultConfig()
{
    QSettings defaults(defaultConfigFile(), QSettings::IniFormat);
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    auto text = [&defaults](const char *key, const QString &fallback) {
        return defaults.contains(QLatin1String(key)) ? defaults.value(QLatin1String(key)).toString() : fallback;
    };
    m_appVersion->setText(text("AppVersion/Version", QStringLiteral("V_1.00.00")));
    const QString name = text("CompanyName/ComName", QStringLiteral("CompanyName"));
    m_appName->setText(name);
    m_copyright->setText(text("Copyright/CopyrightStr", QStringLiteral("Copyright")));
    m_strCompanyLink = text("CompanyLink/ComLink", defaultCompanyLink());
    m_link->setVisible(readBool(defaults, QStringLiteral("CompanyLinkFrame/showStatus"))
                       && !m_strCompanyLink.trimmed().isEmpty());
    m_shop->setVisible(!defaultAddress(kShopAddressKey).isEmpty());
    m_support->setVisible(!defaultAddress(kSupportAddressKey).isEmpty());
    m_strCompanyName = name;
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setText(linkText());
}

// The line between the page list and the page stands on the list's edge
// that faces the page: the right one, the left one right to left. A style
// sheet's sides are not mirrored with the layout. The list's entries keep
// off the line, or a selected entry's background paints over it: the room
// the style keeps inside the frame for its border is mirrored right to
// left (to the side away from the line), so there the layout keeps it.
void DSettingsDia::applyNavLine()
{
    const QString colour = DDataManager::getInstance()->getThemeColor().SettingsBorderColor;
    const QString side = LayoutMirror::side(this, Qt::RightEdge);
    m_nav->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame_3{border:none; border-%1:%3px solid rgb(%2);}").arg(side, colour).arg(kNavLineWidth)));
    m_nav->layout()->setContentsMargins(isRightToLeft() ? kNavLineWidth : 0, 0, 0, 0);
}

void DSettingsDia::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A save the opening could not make is told before there is a layout.
    if (!m_lastingNotice->texts().isEmpty())
        makeRoomForNotice();
}

void DSettingsDia::changeEvent(QEvent *event)
{
    // Another language may turn the dialog round while it is open.
    if (event->type() == QEvent::LayoutDirectionChange)
        applyNavLine();
    QDialog::changeEvent(event);
}

void DSettingsDia::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const themeColorInfo t = dm->getThemeColor();
    m_notice->setBackground(themeColorInfo::colourOf(t.AllBgColor, 200));
    m_notice->setForeground(themeColorInfo::colourOf(t.TextCheckedColor, 255));
    QFont noticeFont(t.TextFont);
    noticeFont.setPixelSize(14);
    m_notice->setTextFont(noticeFont);
    m_checkAnswer->setBackground(themeColorInfo::colourOf(t.AllBgColor, 255));
    m_lastingNotice->setColours(themeColorInfo::colourOf(t.TextCheckedColor), themeColorInfo::colourOf(t.AllBgColor));
    m_checkAnswer->setForeground(themeColorInfo::colourOf(t.TextCheckedColor, 255));
    m_checkAnswer->setTextFont(noticeFont);
    m_frame16->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_16{border:none; border:1px solid rgb(%1);}").arg(t.MainWidgetBorderColor)));
    m_frameTitle->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border:none; border-bottom:3px solid rgb(%2);}"
                       "QLabel#label_Title{color: rgb(%3); font-weight:bold; font-size:13pt; font-family:'%4';}")
            .arg(t.SettingsBgColor, t.SettingsBorderColor, t.TextCheckedColor, t.TextFont)));
    m_logoSet->setStyleSheet(styleSheetColours::normalise(QLatin1String(kLogoSheet)));
    m_frameBg->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_Bg{background-color: rgb(%1);}").arg(t.SettingsBgColor)));
    applyNavLine();
    // Bold by name: a style sheet reads a number on the CSS scale, where
    // QFont's 75 for bold names the thinnest face.
    const QString font = QStringLiteral("font-weight:bold; font-size:%1pt; font-family:'%2';");
    m_navButtons->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QPushButton{border:none; background-color: rgb(%1); color: rgb(%2); %5}"
                       "QPushButton:hover{background-color: rgb(%3);}"
                       "QPushButton:pressed{color: rgb(%4); background-color: rgb(%6);}"
                       "QPushButton::checked{color: rgb(%4); background-color: rgb(%6);}")
            .arg(t.SettingsControlDefaultColor, t.TextDefaultColor, t.SettingsControlHoverBgColor, t.TextCheckedColor,
                 font.arg(11).arg(t.TextFont), t.SettingsControlSelectedBgColor)));
    m_pageSettings->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QLabel{color: rgb(%1); %3}"
                       "QComboBox{background-color: rgb(%4); border:1px solid rgb(%2); %3 color: rgb(%2);}"
                       "QComboBox:hover{border:1px solid rgb(%1);}"
                       "QComboBox QAbstractItemView::item{height:40px; left:10px;}"
                       "QComboBox::down-arrow{border-image:url(:/images/publicIco/comboxDef.png); width:10px; height:10px;}"
                       "QComboBox::down-arrow:on{border-image:url(:/images/publicIco/comboxSel.png);}"
                       "QComboBox::drop-down{width:20px; background:transparent;}"
                       "QComboBox QAbstractItemView{outline:0px;}")
            .arg(t.TextCheckedColor, t.TextDefaultColor, font.arg(10).arg(t.TextFont), t.SettingsControlDefaultColor)
        + styleSheetColours::comboPopup(t.SettingsControlDefaultColor, t.TextDefaultColor, t.AllThemeColor)
        + ComboSides::sheet()));
    const QString checkSheet =
        QStringLiteral("QCheckBox, QCheckBox::unchecked{color: rgb(%1); %3} QCheckBox::checked{color: rgb(%2);}"
                       // A box that cannot be changed (the tray boxes on a
                       // desktop without a tray) is drawn faded.
                       "QCheckBox:disabled{color: rgb(%4);}"
                       "QCheckBox::indicator{width:13px; height:13px;}"
                       "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
            .arg(t.TextDefaultColor, t.TextCheckedColor, font.arg(10).arg(t.TextFont),
                 styleSheetColours::faded(t.TextDefaultColor, t.SettingsBgColor));
    m_startFrame->setStyleSheet(styleSheetColours::normalise(checkSheet));
    m_bgImage->setStyleSheet(styleSheetColours::normalise(checkSheet));
    m_appName->setStyleSheet(styleSheetColours::normalise(QStringLiteral("color: rgb(%1); %2").arg(t.TextCheckedColor, font.arg(16).arg(t.TextFont))));
    m_app->setStyleSheet(styleSheetColours::normalise(QStringLiteral("color: rgb(%1); %2").arg(t.TextCheckedColor, font.arg(12).arg(t.TextFont))));
    m_copyright->setStyleSheet(styleSheetColours::normalise(QStringLiteral("color: rgb(%1); %2").arg(t.TextCheckedColor, font.arg(10).arg(t.TextFont))));
    m_appVersion->setStyleSheet(styleSheetColours::normalise(QStringLiteral("color: rgb(%1);").arg(t.TextCheckedColor)));
    QFont versionFont = dm->getFont(0);
    versionFont.setPointSize(12);
    m_appVersion->setFont(versionFont);
    const QString buttons =
        // The caption keeps off the rounded corners: padding as wide as their radius.
        QStringLiteral("QPushButton{border-radius:8px; border:1px solid rgb(%1); padding:0px 8px; background-color: rgb(%2); color: rgb(%3); %6}"
                       "QPushButton:hover{background-color: rgba(%4,130); border:1px solid rgb(%5);}"
                       "QPushButton:pressed{color: rgb(%5); background-color: rgb(%4); border:1px solid rgb(%5);}")
            .arg(t.SettingsControlBorderColor, t.SettingsControlDefaultColor, t.TextDefaultColor,
                 t.SettingsControlHoverBgColor, t.TextCheckedColor, font.arg(10).arg(t.TextFont));
    for (QPushButton *b : {m_checkUpdate, m_upgradeCheck, m_shop, m_support})
        b->setStyleSheet(buttons);
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setText(linkText());
}
