/*
 * Makes a frame owned by parent, with name as its object name.
 */
#include "widgets/NamedFrame.h"

#include <QFrame>

QFrame *newFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    return frame;
}
