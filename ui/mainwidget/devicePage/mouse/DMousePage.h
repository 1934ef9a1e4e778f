#pragma once

#include "config/mouseCustomKeyInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class xmlInterface;

// The mouse's button view in the device area.
// For now it only keeps the model, the key names, the store and the profile
// file it is given: it reads no mouse layout and draws no button, so it
// never reports a click or a finished load.
class DMousePage : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePage(const QString &model, QWidget *parent = nullptr);

    // Reads no layout yet, so sigMouseInfoAlreadyLoad is not emitted.
    void loadMouseInfo(const QString &model) { m_model = model; }
    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    void setXmlInterface(xmlInterface *xml) { m_xml = xml; }
    void setProfileFile(const char *profileFilePath);
    void resetAllButtonText() {}
    // No buttons are drawn yet, so a caption has nowhere to go.
    void setButtonFunctionText(const mouseCustomKeyInfo &) {}
    void applyTheme() {}

    QString getModel() const { return m_model; }
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }
    xmlInterface *getXmlInterface() const { return m_xml; }
    QString getProfileFile() const { return m_profileFilePath; }

signals:
    void sigMouseButtonClicked(int buttonCode);
    void sigMouseInfoAlreadyLoad();

private:
    QString m_model;
    QMap<int, QString> m_keyNameMap;
    xmlInterface *m_xml = nullptr;
    QString m_profileFilePath;
};
