#pragma once

#include "ui/mainwidget/devicePage/mouse/mouseLayoutInfo.h"

#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QPushButton;
class QToolButton;
class mouseLightButtonCustom;
class xmlInterface;

// The upper strip of a mouse's lighting tab: the mouse picture with one dot
// per LED (coloured by the lighting engine), the three zone buttons Scroll,
// Around and Logo, and the two link buttons that make the scroll wheel or
// the logo follow the around zone. Link states live in the profile.
class DMouseLightPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMouseLightPage(const QString &model, QWidget *parent = nullptr);

    void loadMouseInfo(const QString &model);
    QList<mouseLightButtonCustom *> getLedButtonList() const { return m_dots; }
    void setProfileFile(const char *profileFilePath, xmlInterface *xml);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    void loadLinkStatus();
    void setLightAreaDisabled(int disabled);
    void applyTheme();
    void retranslate();

    QString getModel() const { return m_model; }
    QString getProfileFile() const { return m_profileFilePath; }
    xmlInterface *getXmlInterface() const { return m_xml; }
    int getProfileIndex() const { return m_profileIndex; }
    bool isLightAreaDisabled() const { return m_lightAreaDisabled; }
    bool isLoaded() const { return m_loaded; }
    int getCurrentZone() const { return m_currentZone; }
    int getScrollLink() const { return m_scrollLink; }
    int getLogoLink() const { return m_logoLink; }

signals:
    void sigScrollLinkStatus(int linked);
    void sigLogoLinkStatus(int linked);
    void sigSelectMouseLightType(int lightType);

private slots:
    void on_toolButton_AroundType_clicked();
    void on_toolButton_ScrollType_clicked();
    void on_toolButton_LogoType_clicked();
    void on_pushButton_LinkScroll_clicked();
    void on_pushButton_LinkLogo_clicked();

private:
    void buildForm();
    void clearDots();
    void linkClicked(int zone);
    int readLink(int zone) const;
    void writeLink(int zone, int link);

    QString m_model;
    bool m_loaded = false;
    QList<mouseLightInfoData> m_lights;
    QList<mouseLightButtonCustom *> m_dots;
    int m_currentZone = 0;
    int m_scrollLink = 0;
    int m_logoLink = 0;
    // Kept whole: a cut path would name another file.
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
    bool m_lightAreaDisabled = false;

    QFrame *m_frameBg = nullptr;
    QFrame *m_frameMouse = nullptr;
    QFrame *m_zoneRow = nullptr;
    QToolButton *m_scrollType = nullptr;
    QToolButton *m_aroundType = nullptr;
    QToolButton *m_logoType = nullptr;
    QPushButton *m_linkScroll = nullptr;
    QPushButton *m_linkLogo = nullptr;
};
