#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyCapturePageBase.h"

#include <QMap>
#include <QString>

// The key page that remaps a key onto another key. The target arrives as a
// HID usage, captured from a real keyboard or clicked on the soft keyboard;
// OK (or, on the on-board layout, the choice itself) stores it.
class DChangeKeyPage : public DKeyCapturePageBase
{
    Q_OBJECT
public:
    explicit DChangeKeyPage(QWidget *parent = nullptr);

    void setKeyNameMap(const QMap<int, QString> &map) { m_keyNameMap = map; }
    QMap<int, QString> getKeyNameMap() const { return m_keyNameMap; }
    // A target only shown after a load counts as not chosen.
    void loadKeyFunction() override;
    // A captured or clicked key, the candidate target; a usage the key-name
    // map lacks is ignored.
    void setTargetKey(int hidUsage);
    // -1 while no target has been chosen since the last load or save.
    int getTargetKey() const { return m_TargetKeyDec; }
    void retranslate() override;

private slots:
    void on_pushButton_OK_clicked();

private:
    QMap<int, QString> m_keyNameMap;
    int m_TargetKeyDec = -1;
};
