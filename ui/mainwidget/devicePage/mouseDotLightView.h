#pragma once

#include "lighting/mouseLightView.h"
#include "ui/mainwidget/devicePage/paintedViewWatch.h"

#include <QList>
#include <QPointer>

class mouseLightButtonCustom;

// The LED dots of the mouse picture on the lighting tab, as the mouse engine
// paints them. The dots are guarded: the lighting page is rebuilt at every
// device switch while the engine lives on.
class mouseDotLightView : public mouseLightView
{
    Q_OBJECT
public:
    explicit mouseDotLightView(QObject *parent = nullptr);

    // At most 18 dots are kept, in LED order.
    void setLedButtonList(const QList<mouseLightButtonCustom *> &dots);
    QList<mouseLightButtonCustom *> ledButtonList() const;

    bool isUnseen() const override;
    int dotCount() const override;
    bool isDotValid(int index) const override;
    void setDotColor(int index, const QColor &color) override;
    void showDotColor(int index, const QColor &color) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    mouseLightButtonCustom *dotAt(int index) const;

    QList<QPointer<mouseLightButtonCustom>> m_dots;
    paintedViewWatch m_watch;
};
