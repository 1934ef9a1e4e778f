#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <functional>

class CbLastingNotice;
class CbNotice;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSettings;
class QStackedWidget;

// The settings and about dialog: language, theme, start-up and tray, the
// firmware upgrade check, and the about page with the company link. Made
// anew for each opening and deleted when closed.
class DSettingsDia : public QDialog
{
    Q_OBJECT
public:
    explicit DSettingsDia(QWidget *parent);
    ~DSettingsDia() override;

    void setFirmwareInfoMap(const QMap<QString, QString> &map) { m_firmwareInfoMap = map; }
    void applyTheme();
    void loadDefaultConfig();
    void showNoUpgradeableDevices();

    CbNotice *notice() const { return m_notice; }
    // What the user must read, kept until closed.
    CbLastingNotice *lastingNotice() const { return m_lastingNotice; }
    // The toast that answers "Firmware upgrade check" when nothing needs it.
    CbNotice *upgradeCheckAnswer() const { return m_checkAnswer; }
    int themeIndex() const { return m_themeIndex; }
    QString companyLink() const { return m_strCompanyLink; }

    // How a language is loaded: the application object puts its own in
    // place, a test may put another; without one nothing is loaded.
    static void setLanguageLoader(std::function<bool(int)> loader);
    // Where the about page reads its defaults; the built-in file unless a test puts another in place.
    static void setDefaultConfigPath(const QString &path);
    // The settings file the dialog shows and writes: the data manager's
    // unless a test puts another in place (empty: the data manager's).
    static void setSettingsFilePath(const QString &path);
    // The built-in address of the company link when the configuration has none.
    static QString defaultCompanyLink();
    // An address of the default configuration, empty when it has none.
    static QString defaultAddress(const char *key);
    // The language index of a language entry's text; 1 when none matches.
    static int languageIndexOf(const QString &entry);

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int themeIndex);
    void sigFirmwareUpgradeCheck();
    // A text of the notice kept until closed that the user had not closed
    // when the dialog closed: the window keeps it from there.
    void sigTellUntilSeen(const QString &text);

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void onInstallEventFilterOpen();
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Minimize_clicked();
    void on_checkBox_Close_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckUpdate_clicked();
    void on_pushButton_feedbock_clicked();
    void on_pushButton_support_clicked();
    void on_comboBox_Language_currentIndexChanged(const QString &text);
    void on_comboBox_Theme_currentIndexChanged(const QString &text);
    void on_pushButton_UpgradeCheck_clicked();
    // Escape (and any other rejection) closes only as the close button does.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void applyNavLine();
    void retranslateUi();
    void fillThemeCombo();
    void selectLanguage(int index);
    // False, and written to the debug stream, when the settings file could
    // not be written; reason (when given) then says why, as the system
    // words it.
    bool writeSetting(const QString &group, const QString &key, const QVariant &value, QString *reason = nullptr);
    // The store's failure toast when a change the user made was not saved,
    // and where and why in the notice kept until closed; the control stays
    // as the user set it.
    void tellIfNotSaved(bool saved, const QString &reason);
    void tellNotSaved(const QString &reason);
    // A choice's answer: success in a toast, or tellIfNotSaved.
    void showChoiceSaved(bool saved, const QString &reason);
    // Tells the window the dialog closes, once.
    void tellClosing();
    void showToast(const QString &text);
    // Where a toast of the dialog shows: below the firmware check.
    QPoint toastCentre(const CbNotice &toast) const;
    int upgradeCheckBottom() const;
    void makeRoomForNotice();
    QString linkText() const;
    static bool readBool(const QSettings &settings, const QString &key);

    QString m_strKorean;
    QString m_strRussian;
    QString m_strSpanish;
    QString m_strPortuguese;
    QString m_strCompanyLink;
    QString m_strCompanyName;
    QString m_strConfigPath;
    QSettings *m_settings = nullptr;
    CbNotice *m_notice = nullptr;
    CbLastingNotice *m_lastingNotice = nullptr;
    CbNotice *m_checkAnswer = nullptr;
    QMap<QString, QString> m_firmwareInfoMap;
    int m_themeIndex = 0;
    bool m_closeTold = false;

    QFrame *m_frame16 = nullptr;
    QFrame *m_frameTitle = nullptr;
    QFrame *m_logoSet = nullptr;
    QLabel *m_title = nullptr;
    QFrame *m_frameBg = nullptr;
    QFrame *m_nav = nullptr;
    QFrame *m_navButtons = nullptr;
    QPushButton *m_general = nullptr;
    QPushButton *m_about = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_pageSettings = nullptr;
    QLabel *m_labelLanguage = nullptr;
    QLabel *m_labelTheme = nullptr;
    QLabel *m_labelAutoStart = nullptr;
    QLabel *m_labelUpgrade = nullptr;
    QComboBox *m_language = nullptr;
    QComboBox *m_theme = nullptr;
    QCheckBox *m_bgImage = nullptr;
    QFrame *m_startFrame = nullptr;
    QCheckBox *m_autoStart = nullptr;
    QCheckBox *m_minimize = nullptr;
    QCheckBox *m_closeToTray = nullptr;
    QPushButton *m_upgradeCheck = nullptr;
    QFrame *m_shopRow = nullptr;
    QPushButton *m_shop = nullptr;
    QPushButton *m_support = nullptr;
    QFrame *m_companyLogo = nullptr;
    QLabel *m_appName = nullptr;
    QLabel *m_app = nullptr;
    QLabel *m_copyright = nullptr;
    QLabel *m_appVersion = nullptr;
    QFrame *m_updateRow = nullptr;
    QPushButton *m_checkUpdate = nullptr;
    QLabel *m_link = nullptr;
    QButtonGroup *m_pageGroup = nullptr;
};
