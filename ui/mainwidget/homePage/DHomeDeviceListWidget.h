#pragma once

#include "device/hidStructInfo.h"

#include <QList>
#include <QWidget>

class FlowLayout;

// The home page's cards, one per connected device, in rows that wrap.
class DHomeDeviceListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListWidget(QWidget *parent = nullptr);

    void setDeviceList(const QList<hidStructInfo> &list);
    void clearDeviceList();
    int cardCount() const;

signals:
    void sigHidStructInfoListWidget(QString hidPath);

private:
    FlowLayout *m_flowLayout = nullptr;
};
