#pragma once

#include "lighting/lightEngineFixture.h"
#include "ui/mainwidget/devicePage/lightEdit/sideLightButtonCustom.h"

#include <QString>

// A keyboard engine with a side-light list of the test's own: count
// segments, valid unless listed in invalid. The key zone runs Static so
// that the side step runs; steps are driven through the engine's slot.
struct sideRig : lightEngineFixture
{
    std::vector<std::unique_ptr<sideLightButtonCustom>> segments;

    explicit sideRig(int count = 49, const QList<int> &invalid = {})
    {
        QList<sideLightButtonCustom *> list;
        for (int i = 0; i < count; ++i) {
            segments.emplace_back(new sideLightButtonCustom);
            segments.back()->setIndexAndValidStatus(i + 1, invalid.contains(i) ? 0 : 1);
            list.append(segments.back().get());
        }
        engine.setSideLightStatus(true);
        lights.setSideLightButtonList(list);
        engine.setKeyboardColorInfo(record(0, ledRgb(255, 255, 255)));
    }

    void start(const QString &model, const colorInfoData &side)
    {
        engine.setModelName(model);
        colorInfoData info = side;
        info.ledKeyboardOrSide = 1;
        engine.setSideColorInfo(info);
    }
    void sideSteps(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.onDviceUpdateAllSideLightColor();
    }
    const keyLedData &side(int i) const { return engine.state().side[i]; }
    QColor sideColor(int i) const { return engine.state().sideColor[i]; }
};
