#pragma once

#include <QObject>
#include <QString>

// The device page's own child of that name. The lighting editor inside the
// page has a form of its own that reuses some of the page's object names
// ("frame", "frame_6", "label_2", ...), so a plain findChild may return the
// editor's.
template <typename T>
T *pageChild(const QObject &page, const QString &name)
{
    for (T *child : page.findChildren<T *>(name)) {
        bool inEditor = false;
        for (QObject *p = child->parent(); p && p != &page; p = p->parent())
            inEditor = inEditor || p->inherits("ColorWheelTool");
        if (!inEditor)
            return child;
    }
    return nullptr;
}
