/*
 * Builds the home page in code and keeps it in step with the device list. The constructor first
 * builds the widget tree, then puts a card list inside the scroll area and reads link addresses
 * and show flags from an INI file, so setDefaultConfigPath only has effect when called before a
 * page is made. updateDeviceList switches a stacked widget between the card page and the "not
 * connected" page, and shows or hides spacer frames to centre one or two cards. Link buttons reach
 * their slots through their object names, and applyTheme rebuilds the cards from the last list so
 * they take the new colours.
 */
#include "ui/mainwidget/homePage/DHomePage.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/DeviceAccessTip.h"
#include "ui/mainwidget/homePage/DHomeDeviceListWidget.h"
#include "platform/UrlOpener.h"
#include "ui/mainwidget/homePage/QRcodeShowTool.h"
#include "widgets/ArrowWidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTextCodec>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Empty unless setDefaultConfigPath was called; in that case the constructor falls back to the
// data manager's built-in path.
QString g_homeConfigPath;

// Makes a named frame; the style sheets in applyTheme select on that name, for example "frame" or
// "frame_Link".
QFrame *panel(const char *name, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    // The page's themed sheets give the frames their looks; no drawn edges.
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

// A frame that only holds a spacer, shown or hidden to centre the cards.
QFrame *spacerFrame(const char *name, QWidget *parent, bool vertical)
{
    QFrame *f = panel(name, parent);
    // The cast gives both arms of the choice one type, QBoxLayout.
    QBoxLayout *l = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(f)) : new QHBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    // The spacer expands only along the frame's direction, so a shown frame pushes the cards away
    // from that edge.
    l->addItem(vertical ? new QSpacerItem(20, 169, QSizePolicy::Minimum, QSizePolicy::Expanding)
                        : new QSpacerItem(82, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return f;
}

} // namespace

ArrowWidget *DHomePage::arrowWidget() const
{
    // May be null: the guarded pointer holds only the newest QR pop-up and is null before the
    // first one.
    return m_arrowWidget;
}

namespace {
// The link buttons that open an address, in the order of their addresses.
const char *const kLinkButtons[] = {"Zandro", "JD", "TaoBao"};
} // namespace

void DHomePage::setDefaultConfigPath(const QString &path)
{
    // Read only by the constructor, so it changes only pages made after this call.
    g_homeConfigPath = path;
}

DHomePage::DHomePage(QWidget *parent)
    : QWidget(parent)
{
    // Every address comes from the default configuration; one left empty
    // there hides its line or button.
    buildForm();

    // The card list lives inside the scroll area's contents widget built by buildForm, so
    // buildForm has to run first.
    m_deviceListWidget = new DHomeDeviceListWidget(m_rows);
    m_rows->layout()->addWidget(m_deviceListWidget);
    // A card click reaches the outside as sigHomePage, carrying the device path.
    connect(m_deviceListWidget, &DHomeDeviceListWidget::sigHidStructInfoListWidget, this, &DHomePage::sigHomePage);
    // Emitting sigHidDeviceListUpdateHome on this page refreshes its own cards through the slot.
    connect(this, &DHomePage::sigHidDeviceListUpdateHome, this, &DHomePage::onHidDeviceListUpdateHome);

    const QString path = g_homeConfigPath.isEmpty() ? QString::fromLatin1(DDataManager::defaultConfigPath)
                                                    : g_homeConfigPath;
    QSettings defaults(path, QSettings::IniFormat);
    // Values are decoded as UTF-8, so addresses or link text outside ASCII read as written.
    defaults.setIniCodec(QTextCodec::codecForName("UTF-8"));
    // A missing key leaves the member as it was, which is an empty string here.
    auto read = [&defaults](const char *key, QString *into) {
        if (defaults.contains(QLatin1String(key)))
            *into = defaults.value(QLatin1String(key)).toString();
    };
    // True only for a present key whose trimmed value equals "true" in any letter case: " TRUE "
    // passes, while "1" or "yes" do not.
    auto flag = [&defaults](const char *key) {
        return defaults.contains(QLatin1String(key))
            && defaults.value(QLatin1String(key)).toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    };
    read("Web/WebUrl", &m_webUrl);
    read("Jd/JdUrl", &m_jdUrl);
    read("TaoBao/TaoBaoUrl", &m_taoBaoUrl);
    // The whole column, its QR buttons included, stays hidden unless the flag is true.
    m_linkColumn->setVisible(flag("HomeLinkFrame/showStatus"));
    // Every link in the label comes here; the slot ignores the link's address and opens the stored
    // company link.
    connect(m_companyLabel, &QLabel::linkActivated, this, &DHomePage::onLickActivited, Qt::DirectConnection);
    read("MainPageCompanyLink/ComLink", &m_companyLink);
    // Same order as kLinkButtons, so entry i of each array belongs together. Only these three
    // buttons depend on an address; the two QR buttons are not touched here.
    const QString *addresses[] = {&m_webUrl, &m_jdUrl, &m_taoBaoUrl};
    for (int i = 0; i < 3; ++i) {
        if (QWidget *button = m_linkColumn->findChild<QPushButton *>(QStringLiteral("pushButton_") + QLatin1String(kLinkButtons[i])))
            button->setVisible(!addresses[i]->trimmed().isEmpty());
    }
    // The company line shows only when the flag is true and the link is not blank; otherwise it
    // stays hidden whatever its text.
    if (flag("MainPageCompanyLinkFrame/showStatus") && !m_companyLink.trimmed().isEmpty()) {
        setCompanyLinkText();
        m_companyLabel->setAlignment(Qt::AlignCenter);
        m_companyLine->show();
    } else {
        m_companyLine->hide();
    }
}

void DHomePage::buildForm()
{
    resize(1020, 586);
    setWindowTitle(QStringLiteral("Form"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 9, 0, 9);
    m_frame = panel("frame", this);
    outer->addWidget(m_frame);
    auto *row = new QHBoxLayout(m_frame);

    QFrame *device = panel("frame_Device", m_frame);
    auto *deviceLayout = new QVBoxLayout(device);
    deviceLayout->setContentsMargins(10, 0, 10, 0);
    QFrame *centre = panel("frame_3", device);
    auto *centreLayout = new QHBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(centre);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // Spacers on either side of the stack centre it in the page.
    centreLayout->addItem(new QSpacerItem(34, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    centreLayout->addWidget(m_stack);
    centreLayout->addItem(new QSpacerItem(34, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_listPage = new QWidget(m_stack);
    m_listPage->setObjectName(QStringLiteral("page_DeviceListShow"));
    // The fixed width keeps the card page at 1000 pixels however wide the window grows.
    m_listPage->setFixedWidth(1000);
    auto *listLayout = new QVBoxLayout(m_listPage);
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(20, 80, 20, 55);
    // The top and bottom spacer frames share the page's height with the middle frame;
    // updateDeviceList hides them for three or more cards.
    m_top = spacerFrame("frame_Top", m_listPage, true);
    QFrame *middle = panel("frame_2", m_listPage);
    middle->setMinimumHeight(230);
    m_bottom = spacerFrame("frame_Bottom", m_listPage, true);
    listLayout->addWidget(m_top);
    listLayout->addWidget(middle);
    listLayout->addWidget(m_bottom);
    // A device refused beside those listed.
    m_listAccessTip = new DeviceAccessTip(nullptr, m_listPage);
    m_listAccessTip->setObjectName(QStringLiteral("label_ListAccessTip"));
    listLayout->addWidget(m_listAccessTip);
    auto *middleLayout = new QHBoxLayout(middle);
    middleLayout->setSpacing(0);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    m_left = spacerFrame("frame_Left", middle, false);
    m_right = spacerFrame("frame_Right", middle, false);
    m_scrollBox = new QWidget(middle);
    m_scrollBox->setObjectName(QStringLiteral("widget_4"));
    m_scrollBox->setMinimumWidth(480);
    auto *boxLayout = new QHBoxLayout(m_scrollBox);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(m_scrollBox);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable contents let the rows widget follow the scroll area's width, while the horizontal
    // bar stays off.
    scroll->setWidgetResizable(true);
    m_scrollArea = scroll;
    // Made without a parent; setWidget below hands it to the scroll area.
    m_rows = new QWidget();
    m_rows->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_rows->setGeometry(0, 0, 480, 228);
    auto *rowsLayout = new QVBoxLayout(m_rows);
    rowsLayout->setSpacing(0);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(m_rows);
    boxLayout->addWidget(scroll);
    middleLayout->addWidget(m_left);
    middleLayout->addWidget(m_scrollBox);
    middleLayout->addWidget(m_right);
    m_stack->addWidget(m_listPage);

    m_tipPage = new QWidget(m_stack);
    m_tipPage->setObjectName(QStringLiteral("page_TipShow"));
    auto *tipOuter = new QVBoxLayout(m_tipPage);
    QFrame *tipFrame = panel("frame_28", m_tipPage);
    tipOuter->addWidget(tipFrame);
    auto *tipLayout = new QVBoxLayout(tipFrame);
    tipLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    QFrame *pictureRow = panel("frame_29", tipFrame);
    auto *pictureLayout = new QHBoxLayout(pictureRow);
    pictureLayout->setContentsMargins(9, 9, 9, 15);
    QFrame *picture = panel("frame_30", pictureRow);
    picture->setFixedSize(160, 160);
    picture->setStyleSheet(QStringLiteral("border-image: url(:/images/NoConnect.png);"));
    pictureLayout->addWidget(picture);
    tipLayout->addWidget(pictureRow);
    m_tip = new QLabel(m_tipPage);
    m_tip->setObjectName(QStringLiteral("label_Tip"));
    m_tip->setAlignment(Qt::AlignCenter);
    tipLayout->addWidget(m_tip);
    m_accessTip = new DeviceAccessTip(m_tip, m_tipPage);
    tipLayout->addWidget(m_accessTip);
    tipLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_stack->addWidget(m_tipPage);
    // The card page is shown first, until updateDeviceList decides otherwise.
    m_stack->setCurrentIndex(0);
    deviceLayout->addWidget(centre);

    m_companyLine = panel("frame_4", device);
    auto *lineLayout = new QHBoxLayout(m_companyLine);
    lineLayout->setContentsMargins(0, 5, 10, 3);
    lineLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_companyLabel = new QLabel(m_companyLine);
    m_companyLabel->setObjectName(QStringLiteral("label_CompanyLink"));
    m_companyLabel->setTextFormat(Qt::RichText);
    m_companyLabel->setAlignment(Qt::AlignCenter);
    lineLayout->addWidget(m_companyLabel);
    deviceLayout->addWidget(m_companyLine);
    row->addWidget(device);

    m_linkColumn = panel("frame_Link", m_frame);
    m_linkColumn->setMinimumWidth(200);
    auto *linkLayout = new QVBoxLayout(m_linkColumn);
    linkLayout->setContentsMargins(9, 25, 0, 35);
    auto *grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(60);
    // The three address buttons come first, then the two QR buttons, one per grid row.
    const char *const buttons[] = {kLinkButtons[0], kLinkButtons[1], kLinkButtons[2], "WeChatPublic", "WeiBo"};
    for (int i = 0; i < 5; ++i) {
        auto *b = new QPushButton(m_linkColumn);
        b->setObjectName(QStringLiteral("pushButton_") + QLatin1String(buttons[i]));
        b->setFixedSize(75, 75);
        b->setCursor(Qt::PointingHandCursor);
        // Each button's picture comes from a resource named after it, for example
        // :/images/home/JD.png.
        b->setStyleSheet(QStringLiteral("QPushButton#%1{border-image:url(:/images/home/%2.png);}")
                             .arg(b->objectName(), QLatin1String(buttons[i])));
        grid->addWidget(b, i, 0);
    }
    linkLayout->addLayout(grid);
    row->addWidget(m_linkColumn);

    retranslateUi();
    // Runs after every button has its "pushButton_" name, so each on_pushButton_<name>_clicked
    // slot gets wired to its button. Renaming a button or a slot drops that connection without any
    // error.
    QMetaObject::connectSlotsByName(this);
}

void DHomePage::retranslateUi()
{
    // The text is set here through tr so that retranslate can set it again for a new language.
    m_tip->setText(tr("Device not connected"));
    m_accessTip->retranslate();
    m_listAccessTip->retranslate();
}

void DHomePage::setAccessDeniedPaths(const QStringList &paths)
{
    // Both tips get the same list: the one on the tip page and the one under the cards.
    m_accessTip->setDeniedPaths(paths);
    m_listAccessTip->setDeniedPaths(paths);
}

void DHomePage::setCompanyLinkText()
{
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    // Escaping keeps any markup in the configured link showing as plain text.
    const QString link = m_companyLink.toHtmlEscaped();
    m_companyLabel->setText(
        tr("<span style=\"font-family:\"%3\";font-size:14pt; color:#ff6666;\"></span><a href=\"Company|%1|\">"
           "<span style=\"font-size:14pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
            .arg(link, t.TextCheckedColor, t.TextFont));
    m_companyLabel->setAlignment(Qt::AlignCenter);
}

void DHomePage::updateDeviceList(const QList<hidStructInfo> &list)
{
    const int n = list.size();
    // With no devices, the tip page is shown and the card list is left as it is.
    if (n < 1) {
        m_stack->setCurrentWidget(m_tipPage);
        return;
    }
    // One card: all four spacer frames show, centring it both ways. Two cards: only the top and
    // bottom frames show, so the pair fills the width. Three or more: none show, and the cards
    // start at the top of the scroll area.
    m_top->setVisible(n <= 2);
    m_bottom->setVisible(n <= 2);
    m_left->setVisible(n == 1);
    m_right->setVisible(n == 1);
    m_stack->setCurrentWidget(m_listPage);
    // The cards are rebuilt on every call, even when the list has not changed.
    m_deviceListWidget->setDeviceList(list);
}

void DHomePage::onHidDeviceListUpdateHome(QList<hidStructInfo> hidStructInfoList)
{
    // The copy lets applyTheme rebuild the cards later.
    m_hidStructInfoList = hidStructInfoList;
    updateDeviceList(m_hidStructInfoList);
}

void DHomePage::retranslate()
{
    retranslateUi();
    // The company text is built anew too, since tr wraps its whole markup.
    setCompanyLinkText();
}

void DHomePage::applyTheme()
{
    DDataManager *dm = DDataManager::getInstance();
    const themeColorInfo t = dm->getThemeColor();
    m_frame->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame{ background-color: rgb(%1);}").arg(t.HomeBgColor)));
    m_scrollBox->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QScrollBar:vertical{background:transparent; width:3px; margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(0, 0, 0, 20%); min-height:20px; border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0, 0, 0, 30% );}"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: rgb(%1); border-radius:3px;}"
                       "QScrollArea#scrollArea{background-color: rgb(%2);}")
            .arg(t.HomeScrollBarBgColor, t.HomeBgColor)));
    m_rows->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: rgb(%1);}").arg(t.HomeBgColor)));
    m_linkColumn->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_Link{border:none; border-left:3px solid rgb(%1);}").arg(t.HomeScrollBarBgColor)));
    m_tip->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label_Tip { color:rgb(%1);}").arg(t.TextCheckedColor)));
    // Rebuilding the cards from the last list is how they pick up the new theme, since each card
    // reads its colours only when it is built.
    onHidDeviceListUpdateHome(m_hidStructInfoList);
    QFont tipFont = dm->getFont(0);
    tipFont.setPointSize(22);
    m_tip->setFont(tipFont);
    m_accessTip->applyTheme();
    m_listAccessTip->applyTheme();
    // The company text carries the theme's colour and font, so it is set again.
    setCompanyLinkText();
}

void DHomePage::on_pushButton_Zandro_clicked()
{
    // A blank address does nothing; TolerantMode lets QUrl accept and repair common mistakes in a
    // typed address.
    if (!m_webUrl.trimmed().isEmpty())
        UrlOpener::instance()->open(QUrl(m_webUrl, QUrl::TolerantMode));
}

void DHomePage::on_pushButton_JD_clicked()
{
    if (!m_jdUrl.trimmed().isEmpty())
        UrlOpener::instance()->open(QUrl(m_jdUrl, QUrl::TolerantMode));
}

void DHomePage::on_pushButton_TaoBao_clicked()
{
    if (!m_taoBaoUrl.trimmed().isEmpty())
        UrlOpener::instance()->open(QUrl(m_taoBaoUrl, QUrl::TolerantMode));
}

void DHomePage::on_pushButton_WeChatPublic_clicked()
{
    // Finds its own button by name so the pop-up can be placed beside it.
    showQrCode(findChild<QPushButton *>(QStringLiteral("pushButton_WeChatPublic")), QStringLiteral(":/images/LoadImages/WeChatQR.png"));
}

void DHomePage::on_pushButton_WeiBo_clicked()
{
    showQrCode(findChild<QPushButton *>(QStringLiteral("pushButton_WeiBo")), QStringLiteral(":/images/LoadImages/WeiBoQR.png"));
}

void DHomePage::showQrCode(QPushButton *button, const QString &image)
{
    // Each click makes a new tool and pop-up, both children of this page; only the newest is
    // remembered in m_arrowWidget.
    auto *tool = new QRcodeShowTool(this);
    tool->setWindowOpacity(1.0);
    tool->setImage(image);
    auto *popup = new ArrowWidget(ArrowWidget::ArrowDown, this);
    m_arrowWidget = popup;
    popup->setFixedSize(200, 200);
    popup->setArrowPos(93);
    popup->setContentWidget(tool);
    // The point passed is the middle of the button's top edge, in the button's own coordinates.
    popup->placeBeside(button, QPoint(button->width() / 2, 0));
    popup->show();
    popup->activateWindow();
}

void DHomePage::onLickActivited(QString)
{
    if (!m_companyLink.trimmed().isEmpty())
        UrlOpener::instance()->open(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DHomePage::onCloseMenuWidow()
{
    // Hides only the newest pop-up, and only while it still exists.
    if (m_arrowWidget)
        m_arrowWidget->hide();
}

// Not calling the base handler leaves the move event accepted, so it is not passed on to the
// parent widget.
void DHomePage::mouseMoveEvent(QMouseEvent *)
{
}
