/*
 * Draws the key-assignment mouse picture. From each usable button on the picture, a leader line
 * with two dots runs to a caption button beside it, and the captions track the profile's
 * assignments. Eight caption buttons sit in a button group by id, and buttonTable maps each id to
 * a profile code, a lookup code and a default caption. loadMouseInfo reads the model's layout,
 * shows the captions of usable keys and places them; paintEvent draws nothing until that succeeds.
 * A caption click emits sigMouseButtonClicked and highlights that key's line.
 * setButtonFunctionText turns an assignment into caption text and finds its button by lookup code.
 */
#include "ui/mainwidget/devicePage/mouse/DMousePage.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/themeColorInfo.h"
#include "config/fixedText.h"
#include "ui/mainwidget/devicePage/mouse/mouseButtonCaption.h"
#include "ui/mainwidget/devicePage/mouse/mouseLayoutReader.h"
#include "widgets/CaptionElide.h"
#include "widgets/KeyCaptionButton.h"

#include <QButtonGroup>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace {

// Ids 6 and 7 share codes 16 and 8 with ids 2 and 3 but have lookup codes 6 and 7.
struct mouseButton
{
    int code;       // profile key of the button's assignment
    int lookupCode; // what the view finds the caption by
    const char *caption;
};

// The two right-side side buttons carry lookup codes of their own, so 16
// and 8 always address the left-side buttons.
const mouseButton buttonTable[DMousePage::buttonCount] = {
    {1, 1, QT_TRANSLATE_NOOP("DMousePage", "Left Click")},
    {32, 32, QT_TRANSLATE_NOOP("DMousePage", "Dpi Loop")},
    {16, 16, QT_TRANSLATE_NOOP("DMousePage", "Forward_L")},
    {8, 8, QT_TRANSLATE_NOOP("DMousePage", "Backward_L")},
    {2, 2, QT_TRANSLATE_NOOP("DMousePage", "Right Click")},
    {4, 4, QT_TRANSLATE_NOOP("DMousePage", "Center Click")},
    {16, 6, QT_TRANSLATE_NOOP("DMousePage", "Forward_R")},
    {8, 7, QT_TRANSLATE_NOOP("DMousePage", "Backward_R")},
};

// Corners of the two dots of each button, relative to the line's start and end.
const QPoint firstDot[DMousePage::buttonCount] = {{0, -1}, {-1, -1}, {0, -3}, {0, -4},
                                                  {-5, -1}, {-1, -2}, {0, 0}, {0, 0}};

// Both dots are 4 by 4 circles; the glow centre is the first dot's corner plus (2, 2), half this
// size.
constexpr int dotSize = 4;

} // namespace

// The fixed size is the layout reader's view size, so layout positions are page coordinates.
DMousePage::DMousePage(const QString &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setObjectName("DMousePage");
    setWindowTitle("DMousePage");
    // Tab goes to its buttons, not to the page.
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(mouseLayoutReader::viewWidth, mouseLayoutReader::viewHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_background = new QFrame(this);
    m_background->setObjectName("frame_MouseBg");
    layout->addWidget(m_background);
    // The picture path is built once from the constructor's model.
    m_picturePath = DDataManager::getInstance()->getAppDirPath() + QStringLiteral("/images/hidImages/Keyboard_")
        + model + QStringLiteral(".png");
    m_captionFont.setPointSize(10);

    // Group ids equal table indices, so buttonClicked(int) hands onCurMouseIndexChanged the id.
    m_group = new QButtonGroup(this);
    for (int id = 0; id < buttonCount; ++id) {
        // Its caption may name keys ("L_CTRL+A").
        auto *button = new KeyCaptionButton(tr(buttonTable[id].caption), this);
        button->setFont(m_captionFont);
        // Reached with Tab; the pointer gives them no focus.
        button->setFocusPolicy(Qt::TabFocus);
        // Left click (id 0) stays shown and disabled and is never checkable. Ids 1 to 7 stay
        // hidden until loadMouseInfo shows usable keys, and only ids 1 to 5 start enabled.
        if (id == 0) {
            button->setObjectName("Pushbutton_leftMouse");
            button->setEnabled(false);
        } else {
            button->setObjectName(QStringLiteral("Pushbutton_mouse%1").arg(id));
            button->setCheckable(true);
            button->setToolTip(button->text());
            button->hide();
            button->setEnabled(id < 6);
        }
        // A caption wider than its button (a bold one in the longer
        // languages) is cut short, the whole of it in the tool tip.
        CaptionElide::attach(button);
        m_buttons[id] = button;
        m_group->addButton(button, id);
    }
    connect(m_group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &DMousePage::onCurMouseIndexChanged);
    applyTheme();
}

// Out-of-range ids give 0; id 6 gives 16, the same code as id 2.
int DMousePage::buttonCodeOf(int id)
{
    return id >= 0 && id < buttonCount ? buttonTable[id].code : 0;
}

// The caption is untranslated; an out-of-range id gives an empty string.
const char *DMousePage::defaultCaptionOf(int id)
{
    return id >= 0 && id < buttonCount ? buttonTable[id].caption : "";
}

QPushButton *DMousePage::button(int id) const
{
    return id >= 0 && id < buttonCount ? m_buttons[id] : nullptr;
}

// The match is on lookup codes: 6 finds id 6, 16 finds id 2. An unknown code gives -1, and callers
// then change nothing.
int DMousePage::idOfCode(int buttonCode) const
{
    for (int id = 0; id < buttonCount; ++id) {
        if (buttonTable[id].lookupCode == buttonCode)
            return id;
    }
    return -1;
}

void DMousePage::setProfileFile(const char *profileFilePath)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
}

// Everything is reset before the read, so a failed load leaves the page unloaded and unpainted.
// sigMouseInfoAlreadyLoad fires only on success.
void DMousePage::loadMouseInfo(const QString &model)
{
    m_model = model;
    m_loaded = false;
    m_keyMap.clear();
    m_selected = false;
    if (!mouseLayoutReader::load(model, &m_layout))
        return;
    for (const mouseKeyInfoData &key : qAsConst(m_layout.keys)) {
        if (!mouseLayoutReader::isUsable(key))
            continue;
        m_keyMap.insert(key.Index, key);
        m_buttons[key.Index]->show();
    }
    m_loaded = true;
    placeCaptions();
    update();
    emit sigMouseInfoAlreadyLoad();
}

// Ids 0 to 3 take captions on the left, ending 4 px before the line's end; the rest start 6 px
// after it. With w 110 and PosX03 200, the left x is 86 and the right x is 206. Each caption is
// centred on PosY03.
void DMousePage::placeCaptions()
{
    if (!m_loaded)
        return;
    const int w = m_layout.showInfoTextWidth;
    const int h = m_layout.showInfoTextHeight;
    for (const mouseKeyInfoData &key : qAsConst(m_keyMap)) {
        const int x = key.Index < 4 ? key.PosX03 - w - 4 : key.PosX03 + 6;
        m_buttons[key.Index]->setGeometry(x, key.PosY03 - h / 2, w, h);
    }
}

// Captions are re-placed on every resize so they follow the layout.
void DMousePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCaptions();
}

void DMousePage::paintEvent(QPaintEvent *)
{
    if (!m_loaded)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill runs 3 px past the top-left edges in the background colour, which may carry alpha.
    painter.fillRect(QRect(-3, -3, 706, 216), m_bgColor);
    const QRect area = contentsRect();
    const QPixmap picture(m_picturePath);
    if (!picture.isNull())
        painter.drawPixmap(QRect(area.width() / 2 - 50, area.height() / 2 - 90, 100, 180), picture);

    for (const mouseKeyInfoData &key : qAsConst(m_layout.keys)) {
        if (!m_keyMap.contains(key.Index) || !mouseLayoutReader::isUsable(key))
            continue;
        const int id = key.Index;
        const bool selected = m_selected && m_selectedKey.Index == id;
        QColor line = m_lineColor;
        QColor dot = m_dotColor;
        // Left click always keeps its own colours, even when selected.
        if (id == 0) {
            line = m_leftLineColor;
            dot = m_leftDotColor;
        } else if (selected) {
            line = m_selectedColor;
            dot = m_selectedColor;
        }
        painter.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(key.PosX01, key.PosY01, key.PosX02, key.PosY02);
        painter.drawLine(key.PosX02, key.PosY02, key.PosX03, key.PosY03);
        painter.setBrush(dot);
        const QPoint first = QPoint(key.PosX01, key.PosY01) + firstDot[id];
        // The second dot sits 3 px left of the line end for ids 0 to 3 and 1 px right for others,
        // raised 2 px to centre it.
        const QPoint second(key.PosX03 + (id < 4 ? -3 : 1), key.PosY03 - 2);
        painter.drawEllipse(QRect(first, QSize(dotSize, dotSize)));
        painter.drawEllipse(QRect(second, QSize(dotSize, dotSize)));
        if (selected && id != 0) {
            const QPointF centre = first + QPointF(2, 2);
            QRadialGradient glow(centre, 6);
            glow.setColorAt(0, dot);
            glow.setColorAt(1, Qt::transparent);
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(centre, 6, 6);
        }
    }
}

// The signal fires for any index; the selection and repaint happen only for loaded keys.
void DMousePage::onCurMouseIndexChanged(int selIndex)
{
    if (selIndex > 0 && selIndex < buttonCount)
        m_buttons[selIndex]->setChecked(true);
    emit sigMouseButtonClicked(selIndex);
    if (m_keyMap.contains(selIndex)) {
        m_selectedKey = m_keyMap.value(selIndex);
        m_selected = true;
        update();
    }
}

// The caption draws on key names, the xml store, the user's macro file and the profile file.
// m_lastKeyInfo is kept even when the code matches no button.
void DMousePage::setButtonFunctionText(const mouseCustomKeyInfo &keyInfo)
{
    m_lastKeyInfo = keyInfo.info;
    mouseButtonCaption::Sources sources;
    sources.keyNames = m_keyNameMap;
    sources.xml = m_xml;
    sources.macroFile = (DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/zandroMacro.xml"))
                            .toLocal8Bit()
                            .toStdString();
    sources.profileFile = m_profileFilePath.toLocal8Bit().toStdString();
    const QString text = mouseButtonCaption::captionOf(keyInfo.info, sources);
    const int id = idOfCode(keyInfo.buttonCode);
    if (id < 0)
        return;
    // Measured in the font the caption is drawn in: the page's sheet's bold
    // one, which the button takes only once polished.
    m_buttons[id]->ensurePolished();
    // The text is elided to captionWidth (110 px); ids other than 0 keep the full text as their
    // tool tip.
    m_buttons[id]->setText(DDataManager::getElidedText(m_buttons[id]->font(), text, captionWidth));
    if (id != 0)
        m_buttons[id]->setToolTip(text);
}

// The text is set as given, with no elision and no tool tip change.
void DMousePage::setButtonText(int buttonCode, const QString &text)
{
    const int id = idOfCode(buttonCode);
    if (id >= 0)
        m_buttons[id]->setText(text);
}

// Restores the translated default caption; an unknown code is ignored.
void DMousePage::resetButtonText(int buttonCode)
{
    const int id = idOfCode(buttonCode);
    if (id >= 0)
        m_buttons[id]->setText(tr(buttonTable[id].caption));
}

// Every caption returns to its default, and ids 1 to 7 get it back as their tool tip.
void DMousePage::resetAllButtonText()
{
    for (int id = 0; id < buttonCount; ++id) {
        m_buttons[id]->setText(tr(buttonTable[id].caption));
        if (id != 0)
            m_buttons[id]->setToolTip(m_buttons[id]->text());
    }
}

void DMousePage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    const QString font = QString("font-family:'%1';font-size:10pt;font-weight:bold;").arg(theme.TextFont);
    setStyleSheet(styleSheetColours::normalise(QString("QPushButton{color:rgb(%1);%2background-color:transparent;border:none;}"
                          "QPushButton:hover{border-radius:4px;border:1px solid rgb(%3);background-color:rgb(%4);}"
                          "QPushButton:pressed,QPushButton:checked{color:rgb(%3);}"
                          "QPushButton:!checked{color:rgb(%1);}"
                          // A button the mouse does not have is drawn as the
                          // locked left button: it cannot be changed either.
                          "QPushButton:disabled{color:rgb(%6);}"
                          "#frame_MouseBg{border:0px solid rgb(%5);}")
                      .arg(theme.TextDefaultColor, font, theme.TextCheckedColor, theme.DeviceControlHoverColor,
                           theme.DeviceMouseBgColor, theme.DeviceMouseLeftKeyTextColor)));
    m_buttons[0]->setStyleSheet(styleSheetColours::normalise(QString("QPushButton{color:rgb(%1);%2background-color:transparent;}")
                                    .arg(theme.DeviceMouseLeftKeyTextColor, font)));
    // Three or more commas count as an alpha part: "10,20,30,128" takes its alpha from alphaOf,
    // while "10,20,30" gets 255.
    const bool bgHasAlpha = theme.DeviceMouseBgColor.count(QLatin1Char(',')) >= 3;
    m_bgColor = themeColorInfo::colourOf(theme.DeviceMouseBgColor,
                                         bgHasAlpha ? themeColorInfo::alphaOf(theme.DeviceMouseBgColor) : 255);
    // These colours are cached for paintEvent, and update repaints with them.
    m_lineColor = themeColorInfo::colourOf(theme.DeviceMouseDrawLineColor);
    m_dotColor = themeColorInfo::colourOf(theme.DeviceMouseDrawEllipseColor);
    m_leftLineColor = themeColorInfo::colourOf(theme.DeviceMouseDrawLineLeftKeyColor);
    m_leftDotColor = themeColorInfo::colourOf(theme.DeviceMouseDrawEllipseLeftKeyColor);
    m_selectedColor = themeColorInfo::colourOf(theme.TextCheckedColor);
    update();
}
