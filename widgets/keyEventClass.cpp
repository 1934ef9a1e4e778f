/*
 * Every operation here has an empty body, so each field keeps its initial value. The getters
 * therefore return zero counts, false and zero-filled buffers.
 */
#include "widgets/keyEventClass.h"

keyEventClass::keyEventClass(QObject *parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
}

void keyEventClass::setKeyInfo(const customKeyInfo &info)
{
    Q_UNUSED(info)
}

void keyEventClass::keyPressed(int keyCode, int flags)
{
    Q_UNUSED(keyCode)
    Q_UNUSED(flags)
}

void keyEventClass::keyReleased(int keyCode, int flags)
{
    Q_UNUSED(keyCode)
    Q_UNUSED(flags)
}

void keyEventClass::mousePressed(int button, int flags)
{
    Q_UNUSED(button)
    Q_UNUSED(flags)
}

void keyEventClass::mouseReleased(int button, int flags)
{
    Q_UNUSED(button)
    Q_UNUSED(flags)
}
