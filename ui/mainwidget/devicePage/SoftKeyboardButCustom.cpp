#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"

#include "widgets/KeyCaption.h"
#include "widgets/styleSheetColours.h"

#include <QDebug>
#include <QFontMetrics>
#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

// The icon font's document (Application key) and logo (left GUI key).
const QChar kApplicationGlyph(0xF15C);
const QChar kGuiGlyph(0xF17A);

// The line cut short to room with "…" at its end. QFontMetrics::elidedText
// takes the ellipsis (or its three dots) only from a font's own glyphs: in
// the caps' icon font, whose letters all come from a fallback font, it
// cuts the caption with no sign that it goes on ("Win/Co").
QString cutWithEllipsis(const QFontMetrics &fm, const QString &line, int room)
{
    if (fm.horizontalAdvance(line) <= room)
        return line;
    const QString ellipsis(QChar(0x2026));
    QString head = line;
    while (!head.isEmpty() && fm.horizontalAdvance(head + ellipsis) > room)
        head.chop(head.size() > 1 && QChar(head.back()).isLowSurrogate() ? 2 : 1);
    return head + ellipsis;
}

} // namespace

SoftKeyboardButCustom::SoftKeyboardButCustom(int mode, QWidget *parent)
    : QToolButton(parent)
    , m_mode(mode)
{
    // Reached through the keyboard it lies on, with the arrow keys.
    setFocusPolicy(Qt::NoFocus);
    if (m_mode == 1)
        installEventFilter(this);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (m_mode == 1)
        applySheet(m_textStyle1 + m_backgroundStyle1);
    else
        applySheet(m_textStyle0 + m_backgroundStyle0);
}

void SoftKeyboardButCustom::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
    fitCaption();
}

void SoftKeyboardButCustom::applySheet(const QString &sheet)
{
    m_sheet = sheet;
    setStyleSheet(styleSheetColours::normalise(m_sheet + m_fitRule));
}

void SoftKeyboardButCustom::showCaption(const QString &caption)
{
    m_caption = caption;
    fitCaption();
}

// A cap is as wide as the key; a long caption keeps its size on two lines
// where it has a space to break at, else takes a smaller size (down to 6
// points), and only past that is cut short, whole in its tool tip.
void SoftKeyboardButCustom::fitCaption()
{
    QString shown = m_caption;
    QString rule;
    setToolTip(QString());
    // The icon of the Application or left GUI key; the on-board view shows
    // those keys' names, and any key can be given a long one.
    const bool glyph = m_caption == QString(kApplicationGlyph) || m_caption == QString(kGuiGlyph);
    if (!glyph && width() > 2 && !m_caption.isEmpty()) {
        const int room = width() - 2;
        const int heightRoom = height() - 2;
        const QString measured = QString(m_caption).replace(QLatin1String("&&"), QLatin1String("&"));
        const int space = m_caption.contains(QLatin1Char('\n')) ? -1 : m_caption.indexOf(QLatin1Char(' '));
        const QStringList lines = measured.split(QLatin1Char('\n'));
        bool fitted = false;
        for (int points = 8; points >= 6 && !fitted; --points) {
            QFont f = font();
            f.setBold(true);
            f.setPointSize(points);
            const QFontMetrics fm(f);
            const QString sizeRule = points == 8 ? QString() : QStringLiteral("font-size:%1pt;").arg(points);
            int widest = 0;
            for (const QString &line : lines)
                widest = qMax(widest, fm.horizontalAdvance(line));
            if (widest <= room && lines.size() * fm.lineSpacing() - fm.leading() <= heightRoom + 1) {
                rule = sizeRule;
                fitted = true;
            } else if (space > 0 && 2 * fm.lineSpacing() - fm.leading() <= heightRoom) {
                const QString first = measured.left(measured.indexOf(QLatin1Char(' ')));
                const QString second = measured.mid(measured.indexOf(QLatin1Char(' ')) + 1);
                if (fm.horizontalAdvance(first) <= room && fm.horizontalAdvance(second) <= room) {
                    shown = m_caption.left(space) + QLatin1Char('\n') + m_caption.mid(space + 1);
                    rule = sizeRule;
                    fitted = true;
                }
            }
            if (!fitted && points == 6) {
                rule = sizeRule;
                QStringList cut;
                for (const QString &line : lines)
                    cut << cutWithEllipsis(fm, line, room);
                shown = cut.join(QLatin1Char('\n')).replace(QLatin1String("&"), QLatin1String("&&"));
                setToolTip(measured);
            }
        }
    }
    QToolButton::setText(shown);
    if (rule != m_fitRule) {
        m_fitRule = rule;
        setStyleSheet(styleSheetColours::normalise(m_sheet + m_fitRule));
    }
}

QString SoftKeyboardButCustom::glyphText(const QString &fallback) const
{
    // The icon font shows a document for Application and the logo for the
    // left GUI key.
    if (m_keyDec == 101 || m_keyDec == 227) {
        qDebug().noquote() << "--------------------------Dec:" << m_keyDec;
        return QString(m_keyDec == 101 ? kApplicationGlyph : kGuiGlyph);
    }
    return fallback;
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    if (keyDec == 101 || keyDec == 227)
        showCaption(glyphText(keyCharacter));
    else if (keyDec == 145)
        showCaption(tr("Chinese"));
    else if (keyDec == 144)
        showCaption(tr("Korean/English"));
    else if (keyDec == 226 || keyDec == 230)
        showCaption(QStringLiteral("Alt"));
    else if (keyDec == 36)
        showCaption(QStringLiteral("7&&"));   // a lone ampersand would be taken as a mnemonic
    else
        showCaption(keyCharacter);
}

void SoftKeyboardButCustom::setSelectStatus(int status)
{
    if (m_mode == 0) {
        switch (status) {
        case 0:
            m_selected = false;
            applySheet(m_textStyle0 + m_backgroundStyle0);
            break;
        case 1:
            m_selected = true;
            applySheet(m_selectedTextStyle0 + m_backgroundStyle0);
            break;
        case 2:
            applySheet(m_textStyle0 + QStringLiteral("background-color:#2c74c1;"));
            break;
        case 3:
            applySheet(m_textStyle0 + QStringLiteral("background-color:#22ba20;"));
            break;
        case 4:
            applySheet(m_textStyle0 + QStringLiteral("background-color:#E81122;"));
            break;
        default:
            break;
        }
    } else if (m_mode == 1) {
        if (status == 0) {
            m_selectedOnboard = false;
            applySheet(m_textStyle1 + m_backgroundStyle1);
        } else if (status == 1) {
            m_selectedOnboard = true;
            applySheet(m_selectedTextStyle1 + m_backgroundStyle1);
        }
    }
}

void SoftKeyboardButCustom::setHoverRestyle(bool on)
{
    m_hoverRestyle = on;
}

void SoftKeyboardButCustom::setShowText(const QString &text)
{
    m_showText = text;
    if (text.isEmpty())
        showCaption(QString());
    else if (m_mode == 0)
        showCaption(glyphText(text));
    else if (text == QLatin1String("7&"))
        showCaption(QStringLiteral("7&&"));
    else
        showCaption(text);
}

void SoftKeyboardButCustom::setThemeColor(const QString &textColor, const QString &selectColor,
                                          const QString &backgroundColor)
{
    m_selectedTextStyle0 = QStringLiteral("color:rgb(%1); font: bold 8pt; border-bottom: 1px solid rgb(%1); border-radius:3px;").arg(selectColor);
    m_selectedTextStyle1 = QStringLiteral("color:rgb(%1); font: bold 8pt; border: 1px solid rgb(%1); border-radius:3px;").arg(selectColor);
    m_textStyle0 = QStringLiteral("color:rgb(%1); font: bold 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;").arg(textColor);
    m_textStyle1 = m_textStyle0;
    m_backgroundStyle0 = QStringLiteral("background-color:rgb(%1);").arg(backgroundColor);
    m_backgroundStyle1 = m_backgroundStyle0;
    applyOwnLook();
}

void SoftKeyboardButCustom::applyOwnLook()
{
    if (m_mode == 1)
        applySheet((m_selectedOnboard ? m_selectedTextStyle1 : m_textStyle1) + m_backgroundStyle1);
    else
        applySheet((m_selected ? m_selectedTextStyle0 : m_textStyle0) + m_backgroundStyle0);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    // The on-board page shows a hovered cap's whole caption in its own
    // bubble: a cut caption's tool tip would open a second pop-up under it.
    // The tool tip keeps the whole caption all the same, as every cut
    // caption's does.
    if (m_mode == 1 && watched == this && event->type() == QEvent::ToolTip)
        return true;
    if (m_mode == 1 && watched == this && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    }
    return QToolButton::eventFilter(watched, event);
}

// As QToolButton paints, but the caption in its own direction: Qt draws a
// button's text in the application's, which right to left would turn "(9"
// into "9)".
void SoftKeyboardButCustom::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    painter.setLayoutDirection(KeyCaption::directionOf(option.text));
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_mode == 1) {
        applySheet(m_selectedTextStyle1 + m_backgroundStyle1);
        emit sigCustomButMouseEnter();
    } else {
        applySheet(m_selectedTextStyle0 + m_backgroundStyle0);
    }
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_hoverRestyle) {
        if (m_mode == 0)
            applySheet(m_textStyle0 + m_backgroundStyle0);
        else if (!m_selectedOnboard)
            applySheet(m_textStyle1 + m_backgroundStyle1);
    }
    if (m_mode == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
