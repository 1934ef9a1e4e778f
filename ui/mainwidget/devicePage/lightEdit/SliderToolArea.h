#pragma once

#include <QString>
#include <QWidget>

class QSlider;

// A stepped slider with a title and one tick under each step, coloured from
// the theme. Its value runs from 0 to a small maximum.
class SliderToolArea : public QWidget
{
    Q_OBJECT
public:
    explicit SliderToolArea(QWidget *parent = nullptr);

    void setMaximum(int max);
    void setValue(int value);
    void setTexts(const QString &title, const QString &lowText, const QString &highText);
    void applyTheme(int r, int g, int b, const QString &addPageColor, const QString &subPageColor,
                    const QString &fontFamily);

    QSlider *slider() const { return m_slider; }
    int value() const;
    int stepCount() const { return m_stepCount; }
    QString title() const { return m_title; }
    QString lowText() const { return m_lowText; }
    QString highText() const { return m_highText; }

signals:
    void sigValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSlider *m_slider = nullptr;
    int m_stepCount = 1;
    QString m_title;
    QString m_lowText;
    QString m_highText;
    int m_textR = 150;
    int m_textG = 150;
    int m_textB = 150;
    QString m_fontFamily = "Microsoft YaHei";
};
