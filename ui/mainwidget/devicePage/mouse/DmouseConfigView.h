#pragma once

#include <QString>
#include <QWidget>

class xmlInterface;

// The mouse's DPI editor in the tool area.
// For now it only keeps the profile file, the store and the profile it is
// given: it lists no DPI level, so it never reports a change.
class DmouseConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DmouseConfigView(QWidget *parent = nullptr);

    void setProfileFile(const char *profileFilePath, xmlInterface *xml);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    void applyTheme() {}
    void retranslate() {}

    QString getProfileFile() const { return m_profileFilePath; }
    xmlInterface *getXmlInterface() const { return m_xml; }
    int getProfileIndex() const { return m_profileIndex; }

signals:
    void sigDpiConfigChanged();

private:
    QString m_profileFilePath;
    xmlInterface *m_xml = nullptr;
    int m_profileIndex = 1;
};
