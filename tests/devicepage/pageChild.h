#pragma once

#include <QObject>
#include <QString>

// The device page's own child of that name. The lighting editor and the
// mouse views and the key pages inside the page have forms of their own that reuse some of the
// page's object names ("frame", "frame_6", "label_2", ...), so a plain
// findChild may return theirs.
template <typename T>
T *pageChild(const QObject &page, const QString &name)
{
    for (T *child : page.findChildren<T *>(name)) {
        bool inEditor = false;
        for (QObject *p = child->parent(); p && p != &page; p = p->parent())
            inEditor = inEditor || p->inherits("ColorWheelTool") || p->inherits("DmouseConfigView")
                || p->inherits("DMousePerformanceView") || p->inherits("DMousePage")
                || p->inherits("DMouseLightPage") || p->inherits("DKeyFunctionPageBase") || p->inherits("DPerformancePage")
                || p->inherits("DCustomEventListPage");
        if (!inEditor)
            return child;
    }
    return nullptr;
}
