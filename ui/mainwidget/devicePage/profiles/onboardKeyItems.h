#pragma once

#include "config/customKeyInfo.h"
#include "config/fixedText.h"

// What the on-board pages tell apart among a layer's key items.
namespace onboardKeyItems {

// The key code of the quote key, whose cap shows both quote marks.
constexpr int quoteKey = 52;

// The FN1 key is the one item both layers must agree on.
inline bool isFn1Item(const customKeyInfo &item)
{
    return fixedTextRead(item.operateType).toInt() == 0 && fixedTextRead(item.Value).toInt() == -20;
}

} // namespace onboardKeyItems
