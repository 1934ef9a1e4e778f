#include "widgets/KeyCaption.h"

Qt::LayoutDirection KeyCaption::directionOf(const QString &caption)
{
    // The first letter with a direction decides.
    return caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}
