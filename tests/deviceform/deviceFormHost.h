#pragma once

#include "ui_DDevicePage.h"

#include <QAbstractButton>
#include <QWidget>

// A plain widget standing in for the device page: the form is built on it
// exactly as the page builds it on itself.
struct DeviceFormHost
{
    QWidget page;
    Ui_DDevicePage ui;

    DeviceFormHost() { ui.setupUi(&page); }

    template<typename T = QWidget>
    T *find(const QString &name) const
    {
        return page.findChild<T *>(name);
    }
};
