#include "platform/KeyWithholdFilter.h"

#include "platform/LowLevelInputSource.h"

#include <QKeyEvent>

KeyWithholdFilter::KeyWithholdFilter(LowLevelInputSource *source, Rule withheld, QObject *parent)
    : QObject(parent)
    , source(source)
    , withheld(std::move(withheld))
{
}

bool KeyWithholdFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat() || !source)
        return false;
    const int vk = source->virtualKeyFromNative(key->nativeScanCode(), key->nativeVirtualKey());
    if (!vk || !withheld(vk))
        return false;
    // Accepting the override claims the key, so no shortcut fires for it;
    // the press that follows is then eaten.
    event->accept();
    return true;
}
