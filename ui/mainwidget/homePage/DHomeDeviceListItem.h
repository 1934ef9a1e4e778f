#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;

// One device card of the home page: the device's picture, its product name
// (when it has one) and its display name. Any press reports its path.
class DHomeDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DHomeDeviceListItem(QWidget *parent = nullptr);

    void setDeviceInfo(int vendorId, int productId, const QString &hidPath, const QString &manufacturer,
                       const QString &product, const QString &hidName, int type);

    QString hidPath() const { return m_hidPath; }
    // The picture file of a model; empty for a code that cannot name a file.
    static QString picturePath(const QString &hidName);

signals:
    void sigHomeDeviceListItemMouseClicked(QString hidPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_vendorId = 0;
    int m_productId = 0;
    QString m_hidPath;
    QString m_manufacturer;
    QString m_product;
    QString m_hidName;
    int m_type = 0;
    QFrame *m_logo = nullptr;
    QLabel *m_productName = nullptr;
    QLabel *m_deviceName = nullptr;
};
