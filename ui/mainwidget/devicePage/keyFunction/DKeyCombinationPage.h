#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyCapturePageBase.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The key page that gives a key a combination: one or two modifiers, then
// one other key, entered key by key from a real keyboard or the soft
// keyboard. OK (or, on the on-board layout, the completing key) stores it.
class DKeyCombinationPage : public DKeyCapturePageBase
{
    Q_OBJECT
public:
    explicit DKeyCombinationPage(QWidget *parent = nullptr);

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }
    // Shows the stored combination, modifiers in bit order; only shown, so
    // OK right after a load writes nothing.
    void loadKeyFunction() override;
    // Empties the field and nothing else.
    void clearKeyCombination();
    // One captured or clicked key of the combination being entered.
    void addCapturedKey(int hidUsage);
    // Adds a name once and redraws the field.
    void updateCombinationText(const QString &keyName);
    // Writes the completed combination; nothing when it is not complete.
    void saveKeyFunction();
    void retranslate() override;

    // The combination entered: modifier byte and key usage, 0 while none.
    int getModifierByte() const { return m_SpeciaKeyDec; }
    int getKeyUsage() const { return m_NormalKeyDec; }

signals:
    // The soft keyboard is to unselect all its caps.
    void sigSoftKeyboardClickedKeyReset();
    // The soft keyboard is to show the cap of that usage unselected.
    void sigResetSoftKeyStatusToDefault(int charDec);

private slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void resetEntry();

    QMap<int, QString> m_keyNameMap;
    int m_SpeciaKeyDec = 0;
    int m_NormalKeyDec = 0;
    QStringList m_KeyNameList;
    int m_KeyNameCount = 0;
    bool m_IsRecording = false;
};
