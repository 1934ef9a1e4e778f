#pragma once

#include "widgets/WrapOption.h"

#include <QCheckBox>

// A check box whose caption wraps where its room asks.
class WrapCheckBox : public WrapOption<QCheckBox, QStyle::CT_CheckBox, QStyle::CE_CheckBox>
{
    Q_OBJECT
public:
    using WrapOption::WrapOption;
};
