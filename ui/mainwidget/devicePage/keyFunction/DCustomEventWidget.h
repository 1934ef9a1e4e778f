#pragma once

#include "config/customKeyInfo.h"

#include <QMap>
#include <QString>
#include <QWidget>

class FlowLayout;
class xmlInterface;

// The rows of the list of assigned keys, left to right in the profile's
// item order, wrapping at the right edge. A new one is made for each rebuild.
class DCustomEventWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowWidth = 206;
    static constexpr int rowHeight = 32;

    explicit DCustomEventWidget(QWidget *parent = nullptr);

    void loadCustomEvents(xmlInterface *xml, const QString &profileXmlPath, int profileIndex,
                          const QMap<int, QString> &keyNames);
    void addCustomEventItem(const customKeyInfo &info);
    FlowLayout *getFlowLayout() const { return m_flowLayout; }

signals:
    void sigCustomEventItemMouseClicked(int keyDec, QString keyCharacter);
    void sigCustomEventListIsEmpty();

private:
    FlowLayout *m_flowLayout = nullptr;
    QMap<int, QString> m_keyNameMap;
    QString m_profileName;
};
