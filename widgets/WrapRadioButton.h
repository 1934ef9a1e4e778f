#pragma once

#include "widgets/WrapOption.h"

#include <QRadioButton>

// A radio button whose caption wraps where its room asks.
class WrapRadioButton : public WrapOption<QRadioButton, QStyle::CT_RadioButton, QStyle::CE_RadioButton>
{
    Q_OBJECT
public:
    using WrapOption::WrapOption;
};
