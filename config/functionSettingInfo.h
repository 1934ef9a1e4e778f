#pragma once

// The feature flags of a profile: on a keyboard the locks of Alt+Tab,
// Alt+F4, Shift+Tab and the Windows key; on a mouse feature1 is the
// report-rate index.
struct functionSettingInfo
{
    char feature1[8] = {};
    char feature2[8] = {};
    char feature3[8] = {};
    char feature4[8] = {};
};
