#pragma once

#include <QList>
#include <QString>

// The device models the emulated devices can be, with the identifiers the
// device lists give them.
struct HidEmuModel
{
    QString code;       // model code the device reports
    QString likeName;   // display name, used as the product string
    int kind = 0;       // 0 keyboard, 1 mouse
    unsigned short vendorId = 0;
    unsigned short productId = 0;
    QString chip;       // microcontroller family
};

class HidEmuModels
{
public:
    static const QList<HidEmuModel> &all();
    // False when the code names no model.
    static bool find(const QString &code, HidEmuModel *model);
};
