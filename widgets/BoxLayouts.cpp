/*
 * Builds vertical and horizontal box layouts with their spacing and margins set, through one
 * shared template; the overloads taking a single margin apply it to all four sides, then call the
 * four-margin versions.
 */
#include "widgets/BoxLayouts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

template <class Box>
Box *box(QWidget *owner, int spacing, const QMargins &margins)
{
    // Giving the owner as parent installs the new layout on that widget, which then owns it.
    auto *layout = new Box(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

} // namespace

QVBoxLayout *vbox(QWidget *owner, int spacing, const QMargins &margins)
{
    return box<QVBoxLayout>(owner, spacing, margins);
}

QHBoxLayout *hbox(QWidget *owner, int spacing, const QMargins &margins)
{
    return box<QHBoxLayout>(owner, spacing, margins);
}

QVBoxLayout *vbox(QWidget *owner, int spacing, int margin)
{
    return vbox(owner, spacing, QMargins(margin, margin, margin, margin));
}

QHBoxLayout *hbox(QWidget *owner, int spacing, int margin)
{
    return hbox(owner, spacing, QMargins(margin, margin, margin, margin));
}
