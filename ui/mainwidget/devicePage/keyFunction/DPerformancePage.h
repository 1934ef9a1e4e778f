#pragma once

#include <QString>
#include <QWidget>

class MainHidInterFace;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class xmlInterface;

// The keyboard's key locks of the current profile (the chords taken out
// while the keyboard's Win Lock is on), the profile reset and the desktop's
// keyboard settings. Every click writes all four locks at once.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);

    void setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml);
    void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setXmlFiles(const QString &macroFilePath, const QString &profileFilePath);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    void loadFunctionSetting();
    void saveFunctionSetting();
    void applyTheme();
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

public:

    MainHidInterFace *getHid() const { return m_hid; }
    xmlInterface *getXml() const { return m_xml; }
    QString getMacroFilePath() const { return m_macroFilePath; }
    QString getProfileFilePath() const { return m_profileFilePath; }
    int getProfileIndex() const { return m_profileIndex; }

signals:
    void sigResetoreCurrentProfile();
    // The properties button found no desktop settings program to start.
    void sigSettingsToolNotFound();

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();

private:
    void buildForm();
    // Before the store and files are handed over there is nothing to act on.
    bool isReady() const { return m_xml && !m_profileFilePath.isEmpty(); }

    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    QString m_macroFilePath;
    QString m_profileFilePath;

    QFrame *m_frame = nullptr;
    QFrame *m_frame4 = nullptr;
    QFrame *m_frame5 = nullptr;
    QLabel *m_label11 = nullptr;
    QCheckBox *m_altTab = nullptr;
    QCheckBox *m_altF4 = nullptr;
    QCheckBox *m_shiftTab = nullptr;
    QCheckBox *m_windowsKey = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_keyboardProperties = nullptr;
};
