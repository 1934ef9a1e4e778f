#include "ui/mainwidget/devicePage/SoftKeyboardButCustom.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>

SoftKeyboardButCustom::SoftKeyboardButCustom(int mode, QWidget *parent)
    : QToolButton(parent)
    , m_mode(mode)
{
    if (m_mode == 1)
        installEventFilter(this);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (m_mode == 1)
        setStyleSheet(m_textStyle1 + m_backgroundStyle1);
    else
        setStyleSheet(m_textStyle0 + m_backgroundStyle0);
}

void SoftKeyboardButCustom::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
    setFixedSize(width, height);
}

QString SoftKeyboardButCustom::glyphText(const QString &fallback) const
{
    // The icon font shows a document for Application and the logo for the
    // left GUI key.
    if (m_keyDec == 101 || m_keyDec == 227) {
        qDebug().noquote() << "--------------------------Dec:" << m_keyDec;
        return m_keyDec == 101 ? QString(QChar(0xF15C)) : QString(QChar(0xF17A));
    }
    return fallback;
}

void SoftKeyboardButCustom::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    if (keyDec == 101 || keyDec == 227)
        setText(glyphText(keyCharacter));
    else if (keyDec == 145)
        setText(tr("Chinese"));
    else if (keyDec == 144)
        setText(tr("Korean/English"));
    else if (keyDec == 226 || keyDec == 230)
        setText(QStringLiteral("Alt"));
    else if (keyDec == 36)
        setText(QStringLiteral("7&&"));   // a lone ampersand would be taken as a mnemonic
    else
        setText(keyCharacter);
}

void SoftKeyboardButCustom::setSelectStatus(int status)
{
    if (m_mode == 0) {
        switch (status) {
        case 0:
            m_selected = false;
            setStyleSheet(m_textStyle0 + m_backgroundStyle0);
            break;
        case 1:
            m_selected = true;
            setStyleSheet(m_selectedTextStyle0 + m_backgroundStyle0);
            break;
        case 2:
            setStyleSheet(m_textStyle0 + QStringLiteral("background-color:#2c74c1;"));
            break;
        case 3:
            setStyleSheet(m_textStyle0 + QStringLiteral("background-color:#22ba20;"));
            break;
        case 4:
            setStyleSheet(m_textStyle0 + QStringLiteral("background-color:#E81122;"));
            break;
        default:
            break;
        }
    } else if (m_mode == 1) {
        if (status == 0) {
            m_selectedOnboard = false;
            setStyleSheet(m_textStyle1 + m_backgroundStyle1);
        } else if (status == 1) {
            m_selectedOnboard = true;
            setStyleSheet(m_selectedTextStyle1 + m_backgroundStyle1);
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
        setText(QString());
    else if (m_mode == 0)
        setText(glyphText(text));
    else if (text == QLatin1String("7&"))
        setText(QStringLiteral("7&&"));
    else
        setText(text);
}

void SoftKeyboardButCustom::setThemeColor(const QString &textColor, const QString &selectColor,
                                          const QString &backgroundColor)
{
    m_selectedTextStyle0 = QStringLiteral("color:rgb(%1); font: 75 8pt; border-bottom: 1px solid rgb(%1); border-radius:3px;").arg(selectColor);
    m_selectedTextStyle1 = QStringLiteral("color:rgb(%1); font: 75 8pt; border: 1px solid rgb(%1); border-radius:3px;").arg(selectColor);
    m_textStyle0 = QStringLiteral("color:rgb(%1); font: 75 8pt; border-bottom: 0px solid #7F8386; border-radius:3px;").arg(textColor);
    m_textStyle1 = m_textStyle0;
    m_backgroundStyle0 = QStringLiteral("background-color:rgb(%1);").arg(backgroundColor);
    m_backgroundStyle1 = m_backgroundStyle0;
    applyOwnLook();
}

void SoftKeyboardButCustom::applyOwnLook()
{
    if (m_mode == 1)
        setStyleSheet((m_selectedOnboard ? m_selectedTextStyle1 : m_textStyle1) + m_backgroundStyle1);
    else
        setStyleSheet((m_selected ? m_selectedTextStyle0 : m_textStyle0) + m_backgroundStyle0);
}

bool SoftKeyboardButCustom::eventFilter(QObject *watched, QEvent *event)
{
    if (m_mode == 1 && watched == this && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            emit sigButtonMouseRightKeyClicked(m_keyDec, m_keyCharacter);
    }
    return QToolButton::eventFilter(watched, event);
}

void SoftKeyboardButCustom::enterEvent(QEvent *event)
{
    m_hovered = true;
    if (m_mode == 1) {
        setStyleSheet(m_selectedTextStyle1 + m_backgroundStyle1);
        emit sigCustomButMouseEnter();
    } else {
        setStyleSheet(m_selectedTextStyle0 + m_backgroundStyle0);
    }
    QToolButton::enterEvent(event);
}

void SoftKeyboardButCustom::leaveEvent(QEvent *event)
{
    m_hovered = false;
    if (m_hoverRestyle) {
        if (m_mode == 0)
            setStyleSheet(m_textStyle0 + m_backgroundStyle0);
        else if (!m_selectedOnboard)
            setStyleSheet(m_textStyle1 + m_backgroundStyle1);
    }
    if (m_mode == 1)
        emit sigCustomButMouseLeave();
    QToolButton::leaveEvent(event);
}
