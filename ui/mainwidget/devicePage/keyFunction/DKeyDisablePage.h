#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that switches a key off: it names the key, and OK stores
// the disable item for it, whatever the key did before.
class DKeyDisablePage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget *parent = nullptr);

    void applyTheme() override { applyCaptionFormTheme(); }
    void retranslate() override { retranslateCaptionForm(tr("Disable Key"), QStringLiteral("B")); }

private slots:
    void on_pushButton_OK_clicked();
};
