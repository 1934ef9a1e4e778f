#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QVBoxLayout;

// "Firmware Info": one row per connected device, in the order of the
// devices' information keys. It only shows; nothing is sent.
class DFirwareInfoShow : public QDialog
{
    Q_OBJECT
public:
    explicit DFirwareInfoShow(QWidget *parent = nullptr);

    void setData(const QMap<QString, QString> &map);
    void clearItems();
    int rowCount() const;

private:
    QVBoxLayout *m_itemLayout = nullptr;
    QWidget *m_rows = nullptr;
};
