#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QSlider;

// The mouse's performance strip: the report-rate slider (125 to 1000 Hz),
// the desktop's mouse settings and "Reset current profile". It holds no
// device state; the device page carries out what it signals.
class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);

    static constexpr int rateCount = 4;
    // The polling interval in ms of a rate index; 0 outside the table.
    static int rateInterval(int rateIndex);

    void setReportRateIndex(int index);
    int getReportRateIndex() const;
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    int getProfileIndex() const { return m_profileIndex; }
    void applyTheme();
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

public:

signals:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int rateIndex);
    // The properties button found no desktop settings program to start.
    void sigSettingsToolNotFound();

private slots:
    void onValueChanged(int valueNum);
    void onSliderPressed();
    void onSliderReleased();
    void on_pushButton_MouseProfileRestore_clicked();
    void on_pushButton_MouseProperties_clicked();

private:
    void buildForm();

    int m_profileIndex = 1;
    QFrame *m_frame = nullptr;
    QFrame *m_frame4 = nullptr;
    QFrame *m_frameRate = nullptr;
    QFrame *m_frame5 = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_rateLabels[rateCount] = {};
    QSlider *m_slider = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_properties = nullptr;
};
