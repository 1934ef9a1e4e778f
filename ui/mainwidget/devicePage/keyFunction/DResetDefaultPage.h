#pragma once

#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

// The key page that gives a key its default function back: OK removes the
// key's item, and the profile's copy of a macro that no other key plays.
class DResetDefaultPage : public DKeyFunctionPageBase
{
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget *parent = nullptr);

    // Only kept: the page works alike in both modes.
    void setOnboardMode(int onboard) override { m_onboardMode = onboard; }
    void applyTheme() override { applyCaptionFormTheme(); }
    void retranslate() override { retranslateCaptionForm(tr("Default"), QStringLiteral("A")); }

private slots:
    void on_pushButton_OK_clicked();

private:
    void removeKeyItem();
};
