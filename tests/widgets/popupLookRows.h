#pragma once

#include <QtTest>

// The cases of a pop-up's look on a screen: each theme whose glare the user
// saw (Dark, and Light where a black box is glaring), each arrow side.
inline void addPopupLookRows()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("direction");

    QTest::newRow("dark, arrow up") << 0 << 0;
    QTest::newRow("dark, arrow down") << 0 << 1;
    QTest::newRow("light, arrow up") << 1 << 0;
    QTest::newRow("light, arrow down") << 1 << 1;
}
