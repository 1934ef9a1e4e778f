#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QSlider;

// A stepped horizontal slider with a caption under each of its stops,
// value 0 first: each caption is centred under the handle's centre at its
// step, left to right and right to left alike. The slider is set in from
// the widget's sides by as much as the outer captions reach beyond the
// handle, so that no caption is cut at an end. Slider and captions become
// children of this widget, which places them itself.
class SliderStopLabels : public QWidget
{
    Q_OBJECT
public:
    SliderStopLabels(QSlider *slider, const QList<QLabel *> &captions, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The handle's centre at `value`, in this widget's coordinates, doubled
    // (a handle of even width has its centre between two pixels).
    int doubledStopCentre(int value) const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect handleRect(int value) const;
    int handleWidth() const;
    int widestCaption() const;
    // How far the outer captions reach beyond the handle at the ends.
    int inset() const;
    int heightNeeded() const;
    void place();

    QSlider *m_slider;
    QList<QLabel *> m_captions;
};
