#pragma once

#include <QString>
#include <QWidget>

class MainHidInterFace;
class xmlInterface;

// The keyboard's function settings in the tool area.
// For now it only keeps the device, the store, the files and the profile it
// is given; it reads and sends no setting yet.
class DPerformancePage : public QWidget
{
    Q_OBJECT
public:
    explicit DPerformancePage(QWidget *parent = nullptr);

    void setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml);
    void setXmlFiles(const char *macroFilePath, const char *profileFilePath);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    // Reads no setting yet.
    void loadFunctionSetting() {}
    void applyTheme() {}
    void retranslate() {}

    MainHidInterFace *getHid() const { return m_hid; }
    xmlInterface *getXml() const { return m_xml; }
    QString getMacroFilePath() const { return m_macroFilePath; }
    QString getProfileFilePath() const { return m_profileFilePath; }
    int getProfileIndex() const { return m_profileIndex; }

signals:
    void sigResetoreCurrentProfile();

private:
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    QString m_macroFilePath;
    QString m_profileFilePath;
    int m_profileIndex = 1;
};
