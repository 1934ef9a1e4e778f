#pragma once

#include "lighting/keyLightView.h"
#include "lighting/lightDealMain.h"
#include "ui/mainwidget/devicePage/paintedViewWatch.h"

#include <QList>
#include <QPointer>

class keyboardButCustom;
class sideLightButtonCustom;

// The key caps of the on-screen keyboard and the segments of its side light,
// as the keyboard engine paints them. Caps and segments are guarded: the
// keyboard view may be rebuilt while the engine runs.
class keyCapLightView : public keyLightView
{
    Q_OBJECT
public:
    explicit keyCapLightView(QObject *parent = nullptr);

    // The on-screen caps, placed by their row and column; caps outside the
    // matrix are left out. Positions without a cap are not painted.
    void setKeyButtons(const QList<keyboardButCustom *> &caps);
    // At most 49 segments are kept, the side light's length.
    void setSideLightButtonList(const QList<sideLightButtonCustom *> &buttons);
    QList<sideLightButtonCustom *> sideLightButtonList() const;
    // What the custom layout takes from caps: place and light colour.
    static QList<lightDealMain::customKeyLight> customKeyLights(const QList<keyboardButCustom *> &caps);

    bool isUnseen() const override;
    QColor keyLightColor(int row, int column) const override;
    void setKeyLightColor(int row, int column, const QColor &color) override;
    void showKeyColors(const QColor (&colors)[lightEngineState::rows][lightEngineState::columns]) override;
    int sideSegmentCount() const override;
    bool isSideSegmentValid(int index) const override;
    void setSideColor(int index, const QColor &color) override;
    void showSideColors(const QColor (&colors)[lightEngineState::sideLeds]) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    keyboardButCustom *capAt(int row, int column) const;
    sideLightButtonCustom *segmentAt(int index) const;

    QPointer<keyboardButCustom> m_caps[lightEngineState::rows][lightEngineState::columns];
    QList<QPointer<sideLightButtonCustom>> m_segments;
    paintedViewWatch m_watch;
};
