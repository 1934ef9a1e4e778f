#pragma once

#include <QWidget>

class QLabel;

// One device of the firmware information list: its information text and
// its firmware's build date.
class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);

    // The information key is shown from after its first "-" (the
    // enumeration's running number), or whole when it has none.
    void setInfo(const QString &info, const QString &buildDate);

private:
    QLabel *m_info = nullptr;
    QLabel *m_date = nullptr;
};
