#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

// One entry of the device page's device strip: the device's picture, its
// product name and display name, and a marker line under the entry of the
// device being configured. It only presents the device and reports presses;
// the page decides what a press means.
class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr int itemWidth = 190;
    static constexpr int itemHeight = 30;
    static constexpr int nameMaxWidth = 150;
    static constexpr int namePointSize = 12;

    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setInfo(int vendorId, int productId, const QString &hidPath, const QString &manufacturer,
                 const QString &product, const QString &hidName, int type, const QString &chipName);
    void setMarkerVisible(bool shown);
    bool isMarkerVisible() const;
    void applyTheme();
    // Cuts text on the right to maxWidth when it is at least that wide.
    QString elideText(const QString &text, const QFont &font, int maxWidth);

    int getVendorId() const { return vendorId; }
    int getProductId() const { return productId; }
    QString getHidPath() const { return hidPath; }
    QString getManufacturer() const { return manufacturer; }
    QString getProduct() const { return product; }
    QString getHidName() const { return hidName; }
    QString getDeviceName() const { return deviceName; }
    QString getProductName() const { return productName; }
    QString getChipName() const { return chipName; }
    int getType() const { return type; }
    bool isNameElided() const { return nameElided; }

signals:
    void sigDeviceItemPressed();

private slots:
    void on_pushButton_DeviceLogo_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyFonts();

    Ui::DDeviceListItem *form;
    int vendorId = 0;
    int productId = 0;
    QString hidPath;
    QString manufacturer;
    QString product;
    QString hidName;
    QString deviceName;
    QString productName;
    QString chipName;
    int type = 0;
    bool nameElided = false;
};
