#pragma once

#include "device/hidStructInfo.h"

#include <QList>
#include <QWidget>

class QLabel;

// The main window's first page. For now it lists the connected devices by
// name; the device cards, links and QR codes come with the home page itself.
class DHomePage : public QWidget
{
    Q_OBJECT
public:
    explicit DHomePage(QWidget *parent = nullptr);

    void updateDeviceList(const QList<hidStructInfo> &list);
    void retranslate();
    void applyTheme();

signals:
    void sigHidDeviceListUpdateHome(QList<hidStructInfo> list);
    void sigHomePage(QString hidPath);

private:
    QLabel *m_label;
    QList<hidStructInfo> m_list;
};
