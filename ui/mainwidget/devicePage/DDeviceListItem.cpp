/*
 * Shows one device as a fixed-size card in the device strip. setInfo stores the device's
 * identifiers, picks the picture by kind, and looks up the product and display names through the
 * shared data manager. It writes those names into the form's labels, with the display name cut to
 * fit. A press on the card or on its picture, and Return while the card has focus, all come out as
 * the one signal sigDeviceItemPressed. The owner shows or hides the marker frame through
 * setMarkerVisible, and applyTheme recolours the marker and hover background and reapplies the
 * fonts, so it can run again on every theme change.
 */
#include "ui/mainwidget/devicePage/DDeviceListItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui_DDeviceListItem.h"
#include "widgets/KeyboardFocus.h"

#include <QDebug>
#include <QFontMetrics>

DDeviceListItem::DDeviceListItem(QWidget *parent)
    : QWidget(parent), form(new Ui::DDeviceListItem)
{
    form->setupUi(this);
    setFocusPolicy(Qt::ClickFocus);
    // Custom, with no receiver: a right click opens no menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The marker starts hidden, so isMarkerVisible answers false until the owner calls
    // setMarkerVisible(true).
    form->frame->hide();
    // Every card is exactly itemWidth by itemHeight (190 by 30), so the strip's layout neither
    // stretches nor shrinks entries.
    setFixedSize(itemWidth, itemHeight);
    // Reached with Tab too; Return picks it as a click does.
    KeyboardFocus::clickOnReturn(this);
    // The card is the stop; its picture does the same when clicked.
    form->pushButton_DeviceLogo->setFocusPolicy(Qt::NoFocus);
}

DDeviceListItem::~DDeviceListItem()
{
    // form is created with new in the constructor and belongs to this item alone.
    delete form;
}

void DDeviceListItem::setInfo(int vendorIdIn, int productIdIn, const QString &hidPathIn,
                              const QString &manufacturerIn, const QString &productIn, const QString &hidNameIn,
                              int typeIn, const QString &chipNameIn)
{
    vendorId = vendorIdIn;
    productId = productIdIn;
    hidPath = hidPathIn;
    manufacturer = manufacturerIn;
    product = productIn;
    hidName = hidNameIn;
    type = typeIn;
    chipName = chipNameIn;

    // A type other than 0 or 1 leaves the button with whatever picture the form gave it.
    if (type == 0)
        form->pushButton_DeviceLogo->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/softKeyboardDef.png);}"));
    else if (type == 1)
        form->pushButton_DeviceLogo->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/MouseDef.png);}"));

    DDataManager *data = DDataManager::getInstance();
    // The product name is looked up by hidName; with no entry the name is empty and the label is
    // hidden rather than left blank.
    productName = data->getProductNameMap().value(hidName);
    if (productName.isEmpty())
        form->label_ProductName->hide();
    else
        form->label_ProductName->setText(productName);

    // A name from the like-name map wins; with no entry the raw hidName is shown.
    deviceName = data->getLikeNameMap().value(hidName);
    if (deviceName.isEmpty())
        deviceName = hidName;

    // Fonts must be set before the name is cut, because elideText measures with the label's
    // current font; the other order would measure with the previous font.
    applyFonts();
    // elideText only ever sets the flag to true, so it is cleared here; otherwise a second setInfo
    // with a short name would still report the name as cut.
    nameElided = false;
    form->label_DeviceName->setText(elideText(deviceName, form->label_DeviceName->font(), nameMaxWidth));

    // The full name, also when the shown one is cut.
    const QString fullName = productName + QLatin1Char(' ') + deviceName;
    // With no product name the tooltip text begins with a single space before the display name.
    form->label_ProductName->setToolTip(fullName);
    form->label_DeviceName->setToolTip(fullName);
}

void DDeviceListItem::setMarkerVisible(bool shown)
{
    form->frame->setVisible(shown);
}

bool DDeviceListItem::isMarkerVisible() const
{
    // isHidden tests the frame's own flag, so the answer does not depend on whether the card
    // itself is on screen.
    return !form->frame->isHidden();
}

void DDeviceListItem::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    form->frame->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame{ background-color: rgb(%1); }").arg(theme.DeviceListItemHorizontalBgColor)));
    form->frame_Device->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_Device:hover{ background-color: rgb(%1); }"
                                                     "QLabel{ color: rgb(%2); }")
                                          .arg(theme.DeviceListItemHoverBgColor, theme.TextDefaultColor)));
    applyFonts();
}

QString DDeviceListItem::elideText(const QString &text, const QFont &font, int maxWidth)
{
    const QFontMetrics metrics(font);
    // With maxWidth 150, a name 150 pixels wide is also cut, because the test is >=; a name 149
    // pixels wide comes back whole and leaves the flag as it was.
    if (metrics.horizontalAdvance(text) >= maxWidth) {
        nameElided = true;
        return metrics.elidedText(text, Qt::ElideRight, maxWidth);
    }
    return text;
}

void DDeviceListItem::applyFonts()
{
    DDataManager *data = DDataManager::getInstance();
    QFont productFont = data->getFont(0);
    // Both fonts take their family from the data manager's slots 0 and 1 but are forced to
    // namePointSize (12), whatever size the slot holds.
    productFont.setPointSize(namePointSize);
    form->label_ProductName->setFont(productFont);
    QFont nameFont = data->getFont(1);
    nameFont.setPointSize(namePointSize);
    form->label_DeviceName->setFont(nameFont);
}

void DDeviceListItem::on_pushButton_DeviceLogo_clicked()
{
    emit sigDeviceItemPressed();
}

bool DDeviceListItem::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void DDeviceListItem::mousePressEvent(QMouseEvent *)
{
    // Any button counts; the base class is not asked.
    qDebug() << "----------------- *** mousePressEvent *** --------------";
    // Every press sends the signal, including the first press of a double click.
    emit sigDeviceItemPressed();
}

void DDeviceListItem::mouseDoubleClickEvent(QMouseEvent *)
{
    // The first press of a double click has already reported the entry.
}

void DDeviceListItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void DDeviceListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DDeviceListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
