#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <memory>

class ScreenPixelReader;

// The round colour picker: a hue disc fading to white in the middle, inside
// a grey ring with a knob. A press in the disc samples the colour the screen
// really shows under the cursor; the ring gives a value of 0-100 that the
// editor turns into darkness.
class SVColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit SVColorArea(QWidget *parent = nullptr);
    ~SVColorArea() override;

    void setKnobColor(const QColor &color);
    void resetRingValue();

    // Tests read a known pixel instead of the screen. The caller keeps
    // ownership; null puts the screen reader back.
    void setPixelReader(ScreenPixelReader *reader);

    double ringValue() const { return m_ringValue; }
    bool pressInDisc() const { return m_pressInDisc; }
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    int value() const { return m_value; }

public slots:
    void hueChangedSlot(int hue);
    void print2();

signals:
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);
    void sigMouseIsPress(bool isPress);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void drawWheel();
    void setRingValueFrom(const QPoint &pos);

    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_wheelSize = 120;
    QPixmap m_wheel;
    QColor m_knobStartColor{255, 49, 53};
    QColor m_knobEndColor{250, 250, 250};
    double m_ringValue = 0;
    double m_ringMax = 100;
    double m_ringMin = 0;
    bool m_pressInDisc = false;

    std::unique_ptr<ScreenPixelReader> m_screenReader;
    ScreenPixelReader *m_reader = nullptr;
};
