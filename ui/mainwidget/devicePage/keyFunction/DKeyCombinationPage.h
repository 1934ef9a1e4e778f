#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QList>
#include <QMap>
#include <QString>

// The key page that gives a key a key combination.
// For now it keeps the key names and the keys it is given and builds no
// combination, so none of its signals is emitted yet.
class DKeyCombinationPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }
    // A captured or clicked key for the combination being built.
    void addCapturedKey(int hidUsage) { m_capturedKeys.append(hidUsage); }
    QList<int> getCapturedKeys() const { return m_capturedKeys; }
    void clearKeyCombination() { m_capturedKeys.clear(); }

signals:
    void sigChangKeyOrCombinationKeyFocusIn(bool focusIn);
    void sigSoftKeyboardClickedKeyReset();
    void sigResetSoftKeyStatusToDefault(int keyDec);

private:
    QMap<int, QString> m_keyNameMap;
    QList<int> m_capturedKeys;
};
