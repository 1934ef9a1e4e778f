/*
 * Builds one device card in code: a rounded, themed outer frame holding a logo frame above a row
 * with the product and display names. setDeviceInfo must run after construction to fill the card.
 * It stores the device's fields, picks the logo picture and width from the model code and type,
 * and looks both names up in the data manager's maps. A press anywhere on the card emits the
 * stored path, and the list widget passes it on.
 */
#include "ui/mainwidget/homePage/DHomeDeviceListItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/devicePage/keyboardPage.h"
#include "widgets/KeyboardFocus.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

DHomeDeviceListItem::DHomeDeviceListItem(QWidget *parent)
    : QWidget(parent)
{
    resize(483, 193);
    setWindowTitle(QStringLiteral("DHomeDeviceListItem"));
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 9);
    auto *top = new QFrame(frame);
    top->setObjectName(QStringLiteral("frame_2"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(15, 9, 15, 0);
    m_logo = new QFrame(top);
    m_logo->setObjectName(QStringLiteral("frame_DeviceLogo"));
    m_logo->setMinimumWidth(300);
    topLayout->addWidget(m_logo);
    column->addWidget(top);
    auto *names = new QFrame(frame);
    names->setObjectName(QStringLiteral("frame_3"));
    names->setMaximumHeight(35);
    auto *namesLayout = new QHBoxLayout(names);
    namesLayout->setContentsMargins(9, 0, 9, 0);
    m_productName = new QLabel(QStringLiteral("Product"), names);
    m_productName->setObjectName(QStringLiteral("label_ProductName"));
    m_productName->setMinimumHeight(30);
    m_deviceName = new QLabel(QStringLiteral("My Keyboard Name"), names);
    m_deviceName->setObjectName(QStringLiteral("label_DeviceName"));
    m_deviceName->setMinimumHeight(30);
    m_deviceName->setAlignment(Qt::AlignCenter);
    namesLayout->addStretch();
    namesLayout->addWidget(m_productName);
    namesLayout->addWidget(m_deviceName);
    namesLayout->addStretch();
    column->addWidget(names);

    // Theme colours are read only here, so a card shows a new theme only when it is built again.
    // The object names set above are what these selectors match.
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    frame->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame{background-color: rgb(%1); border-radius:15px;}"
                                        "QFrame#frame:hover{border:1px solid rgb(%2);}")
                             .arg(t.HomeDeviceItemBgColor, t.HomeDeviceItemBorderColor)));
    names->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label_ProductName{color: rgb(%1);} QLabel#label_DeviceName{color: rgb(%2);}")
                             .arg(t.HomeDeviceItemProductTextColor, t.HomeDeviceItemNameTextColor)));
    // Reached with Tab too; Return picks it as a click does.
    KeyboardFocus::clickOnReturn(this);
}

// Keeps an unchecked code out of the file path. For example, "QL7730VRGB", if accepted, gives <app
// dir>/images/hidImages/Keyboard_QL7730VRGB.png.
QString DHomeDeviceListItem::picturePath(const QString &hidName)
{
    if (!keyboardPage::isValidModelCode(hidName))
        return QString();
    return DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_") + hidName
        + QStringLiteral(".png");
}

void DHomeDeviceListItem::setDeviceInfo(int vendorId, int productId, const QString &hidPath,
                                        const QString &manufacturer, const QString &product, const QString &hidName,
                                        int type)
{
    m_vendorId = vendorId;
    m_productId = productId;
    m_hidPath = hidPath;
    m_manufacturer = manufacturer;
    m_product = product;
    m_hidName = hidName;
    m_type = type;

    // Only a plain model code names a file; any other shows no picture.
    const QString picture = picturePath(hidName);
    // An empty sheet clears any picture set by an earlier call.
    m_logo->setStyleSheet(picture.isEmpty() ? QString()
                                            : QStringLiteral("QFrame#frame_DeviceLogo{border-image: url(%1);}").arg(picture));
    // Cards of type 1, and the one named model of type 0, get a narrower fixed logo. Every other
    // card keeps the 300-pixel minimum from the constructor.
    if (type == 0 && hidName == QLatin1String("QL7730VRGB"))
        m_logo->setFixedWidth(155);
    else if (type == 1)
        m_logo->setFixedWidth(80);

    DDataManager *dm = DDataManager::getInstance();
    QFont nameFont = dm->getFont(1);
    nameFont.setPointSize(14);
    m_deviceName->setFont(nameFont);
    // With no product name entry the label is hidden, and the stretches on either side keep the
    // display name centred.
    const QString productName = dm->getProductNameMap().value(hidName);
    if (productName.isEmpty()) {
        m_productName->hide();
    } else {
        QFont productFont = dm->getFont(0);
        productFont.setPointSize(14);
        m_productName->setFont(productFont);
        m_productName->setText(productName);
    }
    const QString likeName = dm->getLikeNameMap().value(hidName);
    // The display name prefers the map's entry and falls back to the raw model code. For example,
    // with no entry for "QL7730VRGB" the card shows that code itself.
    m_deviceName->setText(likeName.isEmpty() ? hidName : likeName);
}

void DHomeDeviceListItem::mousePressEvent(QMouseEvent *event)
{
    // Emitted before the base handler, with the path stored by setDeviceInfo; the path is empty if
    // that was never called.
    emit sigHomeDeviceListItemMouseClicked(m_hidPath);
    QWidget::mousePressEvent(event);
}
