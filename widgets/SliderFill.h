#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QSlider;

// Colours the groove of a horizontal slider: the stretch from its minimum
// to the handle (the part chosen) in one rule, the stretch beyond the
// handle in another. A style sheet's "sub-page" is the stretch left of the
// handle whichever way the slider runs, so right to left, where the
// minimum is on the right, the two rules change places; this watches the
// slider and swaps them whenever its direction turns.
class SliderFill : public QObject
{
    Q_OBJECT
public:
    // Sets the slider's own style sheet: `others` (groove, handle) and the
    // two stretches, each given as the declarations inside its braces.
    // Calling it again (a new theme) replaces the rules.
    static void apply(QSlider *slider, const QString &chosen, const QString &rest, const QString &others = QString());

    // The sheet for a slider laid out in the given direction.
    static QString sheet(bool rightToLeft, const QString &chosen, const QString &rest, const QString &others);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SliderFill(QSlider *slider);
    void refresh();

    QPointer<QSlider> m_slider;
    QString m_chosen;
    QString m_rest;
    QString m_others;
};
