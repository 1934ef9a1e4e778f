#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QMap>
#include <QString>

// The key page that remaps a key onto another key.
// For now it keeps the key names and the last target it is given and
// remaps nothing; it has no capture field yet, so it never reports a focus
// change.
class DChangeKeyPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }
    // A captured or clicked key, the candidate target.
    void setTargetKey(int hidUsage) { m_targetKeyDec = hidUsage; }
    int getTargetKey() const { return m_targetKeyDec; }

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool focusIn);

private:
    QMap<int, QString> m_keyNameMap;
    int m_targetKeyDec = -1;
};
