/*
 * Builds the upper strip of a mouse lighting tab: the mouse picture, one LED dot per light from
 * the model's layout, three checkable zone buttons and two link buttons between them. A zone click
 * lights the zones that share the chosen zone's effect, stores the zone in m_currentZone (0
 * around, 1 scroll, 2 logo) and emits sigSelectMouseLightType. A link click writes zone 1 or 2's
 * link state to the profile through the xml interface, emits the matching link signal and then
 * reselects zones. loadLinkStatus reads those states back. setProfileFile and setProfileIndex must
 * come first: without a store or path, reads give 0 and writes are skipped.
 */
#include "ui/mainwidget/devicePage/mouse/DMouseLightPage.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/themeColorInfo.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/devicePage/lightEdit/mouseLightButtonCustom.h"
#include "ui/mainwidget/devicePage/mouse/mouseLayoutReader.h"
#include "widgets/NamedFrame.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The off picture is the border image, and the on picture covers hover, pressed and checked, so a
// checked button keeps its lit image; with type "QToolButton" the second rule's selectors are
// QToolButton:hover, QToolButton:pressed and QToolButton:checked.
QString pictureSheet(const char *type, const QString &off, const QString &on)
{
    return QString("%1{border:none;background:transparent;border-image:url(%2);}"
                   "%1:hover,%1:pressed,%1:checked{border-image:url(%3);}")
        .arg(type, off, on);
}

// "Scroll" gives mouse_ScrollDef.png and mouse_ScrollSel.png; the buttons are checkable but in no
// exclusive group, so linked zones can show lit together.
QToolButton *zoneButton(QWidget *parent, const char *name, const char *picture, int size)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(size, size);
    button->setCheckable(true);
    button->setStyleSheet(styleSheetColours::normalise(pictureSheet("QToolButton", QString(":/images/MouseImg/mouse_%1Def.png").arg(picture),
                                       QString(":/images/MouseImg/mouse_%1Sel.png").arg(picture))));
    return button;
}

// The link button's checked state after a click is the new link value that linkClicked reads.
QPushButton *linkButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setMinimumSize(25, 16);
    button->setCheckable(true);
    button->setStyleSheet(styleSheetColours::normalise(
        pictureSheet("QPushButton", ":/images/publicIco/LinkDef.png", ":/images/publicIco/LinkSel.png")));
    return button;
}

} // namespace

// buildForm must run before the connections, retranslate and applyTheme, since they use the
// buttons and frame it creates.
DMouseLightPage::DMouseLightPage(const QString &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setWindowTitle("DMouseLightPage");
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(700, 280);
    buildForm();
    connect(m_aroundType, &QToolButton::clicked, this, &DMouseLightPage::on_toolButton_AroundType_clicked);
    connect(m_scrollType, &QToolButton::clicked, this, &DMouseLightPage::on_toolButton_ScrollType_clicked);
    connect(m_logoType, &QToolButton::clicked, this, &DMouseLightPage::on_toolButton_LogoType_clicked);
    connect(m_linkScroll, &QPushButton::clicked, this, &DMouseLightPage::on_pushButton_LinkScroll_clicked);
    connect(m_linkLogo, &QPushButton::clicked, this, &DMouseLightPage::on_pushButton_LinkLogo_clicked);
    retranslate();
    applyTheme();
}

void DMouseLightPage::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // frame_bg takes the theme background in applyTheme.
    m_frameBg = newFrame(this, "frame_bg");
    m_frameBg->setMinimumHeight(210);
    outer->addWidget(m_frameBg);
    auto *bgLayout = new QHBoxLayout(m_frameBg);
    bgLayout->setContentsMargins(0, 0, 0, 0);
    auto *show = newFrame(m_frameBg, "frame_MouseShow");
    bgLayout->addWidget(show);
    auto *showLayout = new QHBoxLayout(show);
    showLayout->setContentsMargins(9, 0, 0, 0);
    m_frameMouse = newFrame(show, "frame_Mouse");
    m_frameMouse->setFixedSize(120, 216);
    // The picture path is appDir/images/hidImages/Keyboard_<model>.png, set once here;
    // loadMouseInfo changes m_model but not this sheet.
    m_frameMouse->setStyleSheet(QString("#frame_Mouse{border-image: url(%1);}")
                                    .arg(DDataManager::getInstance()->getAppDirPath()
                                         + QStringLiteral("/images/hidImages/Keyboard_") + m_model
                                         + QStringLiteral(".png")));
    showLayout->addWidget(m_frameMouse, 0, Qt::AlignCenter);
    // Connectors and check boxes the form carries but never shows.
    for (const char *name : {"checkBox_ScrollLink", "checkBox_LogoLink"}) {
        auto *box = new QCheckBox(show);
        box->setObjectName(name);
        box->hide();
    }
    for (const char *name : {"line_1", "line_2", "line_Around", "line_Logo", "line_Scroll"}) {
        auto *line = newFrame(show, name);
        line->setFrameShape(QFrame::HLine);
        line->hide();
    }

    auto *select = newFrame(this, "frame_LightTypeSelect");
    select->setFixedHeight(60);
    outer->addWidget(select);
    auto *selectLayout = new QHBoxLayout(select);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    m_zoneRow = newFrame(select, "frame_4");
    selectLayout->addWidget(m_zoneRow);
    auto *zoneLayout = new QHBoxLayout(m_zoneRow);
    zoneLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = newFrame(m_zoneRow, "frame");
    zoneLayout->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 9, 0, 0);
    row->addStretch();
    row->addSpacing(20);
    m_scrollType = zoneButton(frame, "toolButton_ScrollType", "Scroll", 22);
    m_linkScroll = linkButton(frame, "pushButton_LinkScroll");
    m_aroundType = zoneButton(frame, "toolButton_AroundType", "Around", 32);
    // Around starts checked, matching m_currentZone's initial 0.
    m_aroundType->setChecked(true);
    m_linkLogo = linkButton(frame, "pushButton_LinkLogo");
    m_logoType = zoneButton(frame, "toolButton_LogoType", "Logo", 22);
    // Left to right: scroll, its link, around, logo's link, logo, so each link button sits between
    // around and the zone it links.
    for (QWidget *w : {static_cast<QWidget *>(m_scrollType), static_cast<QWidget *>(m_linkScroll),
                       static_cast<QWidget *>(m_aroundType), static_cast<QWidget *>(m_linkLogo),
                       static_cast<QWidget *>(m_logoType)})
        row->addWidget(w, 0, Qt::AlignVCenter);
    row->addStretch();
}

// The dot widgets are deleted, then the list is emptied so getLedButtonList never hands out
// deleted pointers.
void DMouseLightPage::clearDots()
{
    qDeleteAll(m_dots);
    m_dots.clear();
}

// State is reset before the read, so a failed layout load leaves no dots and isLoaded false.
void DMouseLightPage::loadMouseInfo(const QString &model)
{
    m_model = model;
    m_loaded = false;
    clearDots();
    m_lights.clear();
    mouseLayoutInfo layout;
    if (!mouseLayoutReader::load(model, &layout))
        return;
    m_lights = layout.lights;
    for (const mouseLightInfoData &led : qAsConst(m_lights)) {
        auto *dot = new mouseLightButtonCustom(this);
        dot->setSize(led.Width, led.Height);
        // Dots are placed at layout coordinates in the page itself and raised above the frames;
        // m_dots keeps the layout's light order.
        dot->setGeometry(led.PosX, led.PosY, led.Width, led.Height);
        dot->setPosition(led.PosX, led.PosY);
        dot->setIndexAndValidStatus(led.Index, led.validStatus);
        dot->raise();
        dot->show();
        m_dots.append(dot);
    }
    m_loaded = true;
}

// A null path is stored as empty, which makes readLink return 0 and writeLink do nothing.
void DMouseLightPage::setProfileFile(const char *profileFilePath, xmlInterface *xml)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
    m_xml = xml;
}

// Only a stored value of exactly 1 counts as linked; anything else, or a missing store or path,
// gives 0. The profile index goes as decimal text, 1 as "1".
int DMouseLightPage::readLink(int zone) const
{
    if (!m_xml || m_profileFilePath.isEmpty())
        return 0;
    return m_xml->GetLinkStatus(m_profileFilePath.toLocal8Bit().toStdString(),
                                QByteArray::number(m_profileIndex).constData(), zone) == 1
        ? 1
        : 0;
}

// Without a store or a path the write is dropped silently.
void DMouseLightPage::writeLink(int zone, int link)
{
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->SetLinkStatus(m_profileFilePath.toLocal8Bit().toStdString(),
                             QByteArray::number(m_profileIndex).constData(), zone, link);
}

// Zone 1 is the scroll link, zone 2 the logo link; both signals are emitted, scroll first.
// Whatever the links, around ends checked: with scroll 1 and logo 0, around is checked, unchecked
// again, then checked by the last line.
void DMouseLightPage::loadLinkStatus()
{
    m_scrollLink = readLink(1);
    m_aroundType->setChecked(m_scrollLink == 1);
    m_scrollType->setChecked(m_scrollLink == 1);
    m_linkScroll->setChecked(m_scrollLink == 1);
    emit sigScrollLinkStatus(m_scrollLink);

    m_logoLink = readLink(2);
    m_aroundType->setChecked(m_logoLink == 1);
    m_logoType->setChecked(m_logoLink == 1);
    m_linkLogo->setChecked(m_logoLink == 1);
    emit sigLogoLinkStatus(m_logoLink);

    m_aroundType->setChecked(true);
}

// Only 1 disables; the whole zone row, zone and link buttons alike, is disabled.
void DMouseLightPage::setLightAreaDisabled(int disabled)
{
    m_lightAreaDisabled = disabled == 1;
    m_zoneRow->setEnabled(!m_lightAreaDisabled);
}

// Linked zones light with around since they take its effect.
void DMouseLightPage::on_toolButton_AroundType_clicked()
{
    m_aroundType->setChecked(true);
    m_scrollType->setChecked(m_scrollLink == 1);
    m_logoType->setChecked(m_logoLink == 1);
    m_currentZone = 0;
    emit sigSelectMouseLightType(0);
}

// Around lights only if scroll is linked, and logo only if both are linked, because logo joins
// scroll only through around.
void DMouseLightPage::on_toolButton_ScrollType_clicked()
{
    m_scrollType->setChecked(true);
    m_aroundType->setChecked(m_scrollLink == 1);
    m_logoType->setChecked(m_scrollLink == 1 && m_logoLink == 1);
    m_currentZone = 1;
    emit sigSelectMouseLightType(1);
}

// Mirror of the scroll case: around lights if logo is linked, scroll only if both are.
void DMouseLightPage::on_toolButton_LogoType_clicked()
{
    m_logoType->setChecked(true);
    m_aroundType->setChecked(m_logoLink == 1);
    m_scrollType->setChecked(m_scrollLink == 1 && m_logoLink == 1);
    m_currentZone = 2;
    emit sigSelectMouseLightType(2);
}

void DMouseLightPage::on_pushButton_LinkScroll_clicked()
{
    linkClicked(1);
}

void DMouseLightPage::on_pushButton_LinkLogo_clicked()
{
    linkClicked(2);
}

// Zone 1 links the scroll wheel, zone 2 the logo; the two are mirror images.
void DMouseLightPage::linkClicked(int zone)
{
    const bool scroll = zone == 1;
    QPushButton *linkButton = scroll ? m_linkScroll : m_linkLogo;
    QToolButton *own = scroll ? m_scrollType : m_logoType;
    QToolButton *other = scroll ? m_logoType : m_scrollType;
    int &ownLink = scroll ? m_scrollLink : m_logoLink;
    const int otherLink = scroll ? m_logoLink : m_scrollLink;
    const int otherZone = scroll ? 2 : 1;

    // The button has already toggled when clicked fires, so its checked state is the new value.
    const int link = linkButton->isChecked() ? 1 : 0;
    // The profile is written before the signal, so listeners that read the profile see the new
    // state.
    writeLink(zone, link);
    ownLink = link;
    if (scroll)
        emit sigScrollLinkStatus(link);
    else
        emit sigLogoLinkStatus(link);
    // If the other zone is current, its click handler reruns with this link now 1; for example,
    // linking scroll while logo is current lights around and scroll with logo. Otherwise around is
    // selected with this zone lit.
    if (link == 1) {
        if (m_currentZone == otherZone) {
            if (scroll)
                on_toolButton_LogoType_clicked();
            else
                on_toolButton_ScrollType_clicked();
        } else {
            m_aroundType->setChecked(true);
            own->setChecked(true);
            on_toolButton_AroundType_clicked();
        }
        // The click handlers may have changed check states, so the link button and a linked other
        // zone are relit afterwards.
        linkButton->setChecked(true);
        if (otherLink == 1)
            other->setChecked(true);
        return;
    }
    // Unlinking drops this zone from the highlight.
    own->setChecked(false);
    linkButton->setChecked(false);
    // With neither zone linked, the current zone becomes the other zone if it stays lit, else
    // around.
    if (otherLink == 0) {
        if (other->isChecked()) {
            m_currentZone = otherZone;
        } else {
            m_currentZone = 0;
            m_aroundType->setChecked(true);
        }
    }
}

// Only tool tips need translating; the buttons show pictures.
void DMouseLightPage::retranslate()
{
    m_aroundType->setToolTip(tr("Light Around"));
    m_scrollType->setToolTip(tr("Scroll"));
    m_logoType->setToolTip(tr("Logo"));
}

// One theme colour string fills both rgb() slots, border and background.
void DMouseLightPage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_frameBg->setStyleSheet(styleSheetColours::normalise(QString("#frame_bg{border:1px solid rgb(%1);background-color:rgb(%1);}")
                                 .arg(theme.DeviceMouseBgColor)));
}
