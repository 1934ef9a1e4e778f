#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class mouseLightButtonCustom;
class xmlInterface;

// The mouse's lighting view.
// For now it only keeps what it is given: it builds no LED dots (its dot
// list stays empty), reads no zone link from the profile and so reports none.
class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseLightPage(const QString &model, QWidget *parent = nullptr);

    void loadMouseInfo(const QString &model) { m_model = model; }
    QList<mouseLightButtonCustom *> getLedButtonList() const { return {}; }
    void setProfileFile(const char *profileFilePath, xmlInterface *xml);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    // Reads no link flags yet, so neither link signal is emitted.
    void loadLinkStatus() {}
    void setLightAreaDisabled(int disabled) { m_lightAreaDisabled = disabled == 1; }
    void applyTheme() {}
    void retranslate() {}

    QString getModel() const { return m_model; }
    QString getProfileFile() const { return m_profileFilePath; }
    xmlInterface *getXmlInterface() const { return m_xml; }
    int getProfileIndex() const { return m_profileIndex; }
    bool isLightAreaDisabled() const { return m_lightAreaDisabled; }

signals:
    void sigScrollLinkStatus(int linked);
    void sigLogoLinkStatus(int linked);
    void sigSelectMouseLightType(int lightType);

private:
    QString m_model;
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    bool m_lightAreaDisabled = false;
};
