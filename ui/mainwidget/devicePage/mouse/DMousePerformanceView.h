#pragma once

#include <QWidget>

// The mouse's report-rate view in the tool area.
// For now it only keeps its profile index: it offers no rate, so it never
// reports a choice or a reset.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);

    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    int getProfileIndex() const { return m_profileIndex; }
    void applyTheme() {}
    void retranslate() {}

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int rateIndex);

private:
    int m_profileIndex = 1;
};
