#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Keeps a one-line caption (a label's or a push button's text) readable
// where its room is fixed and too narrow: the caption is drawn cut short
// with "…" and the whole caption goes into the tool tip. The widget keeps
// its whole text and the size it asks for, so a layout that finds more room
// later shows the caption whole again. The object lives as the widget's
// child and watches its painting.
class CaptionElide : public QObject
{
    Q_OBJECT
public:
    // Watches a label (without a frame) or a push button; other widgets are
    // left alone.
    static CaptionElide *attach(QWidget *captioned);

    // The caption as drawn now: whole, or cut short with "…".
    QString shownCaption() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CaptionElide(QWidget *captioned);
    QString text() const;
    int room() const;
    void showWholeCaptionInTip(bool cut);
    void paintCut(const QString &shown);

    QPointer<QWidget> m_widget;
    bool m_tipIsOurs = false;
};
