#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include <QMap>

class QComboBox;
class QLabel;

// The key page that makes a key switch to another profile of the device.
class DChangProfilePage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DChangProfilePage(QWidget *parent = nullptr);

    void loadKeyFunction() override;
    void applyTheme() override;
    void retranslate() override;

private slots:
    void on_pushButton_OK_clicked();

private:
    QLabel *m_title = nullptr;
    QComboBox *m_profiles = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QMap<int, QString> m_profileNameMap;
};
