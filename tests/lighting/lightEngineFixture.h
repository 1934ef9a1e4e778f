#pragma once

#include "config/colorInfoData.h"
#include "lighting/ledRgb.h"
#include "lighting/lightDealMain.h"
#include "ui/mainwidget/devicePage/keyCapLightView.h"
#include "ui/mainwidget/devicePage/keyboardButCustom.h"

#include <QColor>
#include <memory>
#include <vector>

// A keyboard engine with the levels a device reports (speed and brightness
// maxima 4), optionally with a cap on every matrix position. Tests drive the
// engine's slots directly and never spin the event loop, so the pacing
// threads' ticks are never delivered.
struct lightEngineFixture
{
    keyCapLightView lights;
    lightDealMain engine;
    std::vector<std::unique_ptr<keyboardButCustom>> caps;

    explicit lightEngineFixture(bool withCaps = false)
    {
        engine.setView(&lights);
        engine.setKeyboardAndSideLightSpeedAndBrightnessMaxNum(4, 4, 4, 4);
        if (!withCaps)
            return;
        QList<keyboardButCustom *> list;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 22; ++c) {
                caps.emplace_back(new keyboardButCustom);
                caps.back()->setRowColumn(r, c);
                caps.back()->setLightColorEnabled(true);
                list.append(caps.back().get());
            }
        lights.setKeyButtons(list);
    }
    ~lightEngineFixture() { engine.stopAllThread(); }

    keyboardButCustom *cap(int row, int column) { return caps[row * 22 + column].get(); }

    static colorInfoData record(int type, const ledRgb &fg, const ledRgb &bg = ledRgb(), bool full = false,
                                int direction = 0, int brightness = 4, int speed = 2)
    {
        colorInfoData info;
        info.ledType = type;
        info.ledBrightness = brightness;
        info.ledSpeed = speed;
        info.ledModeR = fg.r;
        info.ledModeG = fg.g;
        info.ledModeB = fg.b;
        info.ledBgR = bg.r;
        info.ledBgG = bg.g;
        info.ledBgB = bg.b;
        info.ledDirection = direction;
        info.ledModeType = full ? 1 : 0;
        return info;
    }

    // The colour a frame shows: c with alpha, darkened the way Qt does it.
    static QColor shown(const ledRgb &c, int alpha, int factor)
    {
        QColor q(c.r, c.g, c.b);
        q.setAlpha(alpha);
        return q.darker(factor);
    }

    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            engine.onDviceUpdateAllKeyColor();
    }
    const keyLedData &key(int row, int column) const { return engine.state().key[row][column]; }
    QColor keyColor(int row, int column) const { return engine.state().keyColor[row][column]; }
};
