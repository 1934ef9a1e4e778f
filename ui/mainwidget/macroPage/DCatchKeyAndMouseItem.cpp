/*
 * A widget for one macro event row. The constructor copies the theme's colours and sets the row's
 * alignment, style and delay width. setEventInfo fills the icons and texts and keeps the event's
 * fields as strings; a click sends those strings back out through a signal. applyLook is the one
 * place that restyles the frames and labels, and it hands the delay cell to applyDelayFrame, which
 * is also re-run when the layout direction changes. A language change re-renders the delay with
 * its unit and refits the cell.
 */
#include "ui/mainwidget/macroPage/DCatchKeyAndMouseItem.h"

#include "config/DDataManager.h"
#include "ui/mainwidget/macroPage/DMacroRecorder.h"
#include "widgets/LayoutMirror.h"
#include "widgets/styleSheetColours.h"
#include "ui_DCatchKeyAndMouseItem.h"

#include <QEvent>

const char *const DCatchKeyAndMouseItem::frameSheet =
    "QFrame#frame{border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2);}";
const char *const DCatchKeyAndMouseItem::delayFrameSheet =
    "QFrame#frame_2{border: none; border-%3: 1px solid rgb(%1); background-color: rgb(%2);}";
const char *const DCatchKeyAndMouseItem::labelSheet = "QLabel{color: rgb(%1); font: bold 10pt \"%2\";}";

DCatchKeyAndMouseItem::DCatchKeyAndMouseItem(const QString &mark, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DCatchKeyAndMouseItem)
    , m_mark(mark)
{
    ui->setupUi(this);
    ui->label_MarkNum->setText(mark);
    // The delete button appears only while the pointer is over the row (enterEvent/leaveEvent).
    ui->pushButton_Delete->hide();
    ui->label_2->hide();
    ui->label_MarkNum->hide();

    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_normalBgColor = theme.MacroCenterBgColor;
    m_textColor = theme.MacroListItemTextColor;
    m_checkedTextColor = theme.TextCheckedColor;
    m_fontFamily = theme.TextFont;
    // The delay and the event's name each stand against the column line
    // and the icons, in either direction.
    LayoutMirror::keepAlignment(ui->label_DelayTime);
    LayoutMirror::keepAlignment(ui->label_CatchEventExplain);
    // applyLook stores the normal background as the delay background. The next lines must come
    // after it, because they undo that stored value and restyle the delay cell.
    applyLook(m_normalBgColor, m_normalBgColor, m_textColor);
    // The delay cell stays see-through until the row's look first changes.
    m_delayBackground.clear();
    // Re-applied after the clear, so the delay cell's sheet is rebuilt with a transparent
    // background.
    applyDelayFrame();
    ui->frame_3->setStyleSheet(QStringLiteral("QFrame#frame_3{border: none;}"));
    fitDelayCell();
}

DCatchKeyAndMouseItem::~DCatchKeyAndMouseItem()
{
    delete ui;
}

void DCatchKeyAndMouseItem::setEventInfo(int delay, const QString &type, int keyCode, const QString &codeName,
                                         const QString &operateExplain)
{
    const bool isKey = type == QLatin1String("key");
    const bool isMouse = type == QLatin1String("mouse");
    // Any type other than "key" or "mouse" gets the time icon.
    const char *kind = isKey ? "keyboardSel" : isMouse ? "mouseSel" : "timeSel";
    ui->pushButton_EventSelect->setStyleSheet(
        QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(QLatin1String(kind)));

    // The status icon is set only for key or mouse events whose direction is "down" or "up";
    // otherwise the button keeps the sheet it already had.
    if ((isKey || isMouse) && (operateExplain == QLatin1String("down") || operateExplain == QLatin1String("up"))) {
        const char *direction = operateExplain == QLatin1String("down") ? "keyDownSel" : "keyUpDef";
        ui->pushButton_EventStatus->setStyleSheet(
            QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1.png);}").arg(QLatin1String(direction)));
    }

    setDelay(delay);

    // For mouse events only the button is shown, and the direction is left to the icon. Example:
    // "Right Click Up" shows as the translated "Right Click". A code name without Left, Center or
    // Right shows empty text.
    if (type.contains(QLatin1String("mouse"))) {
        QString text;
        if (codeName.contains(QLatin1String("Left")))
            text = tr("Left Click");
        else if (codeName.contains(QLatin1String("Center")))
            text = tr("Center Click");
        else if (codeName.contains(QLatin1String("Right")))
            text = tr("Right Click");
        ui->label_CatchEventExplain->setText(text);
    } else {
        ui->label_CatchEventExplain->setText(codeName);
    }

    m_type = type;
    // Stored as decimal text, like the delay, so that every getter and the click signal deal only
    // in strings.
    m_keyCode = QString::number(keyCode);
    m_codeName = codeName;
    m_operateExplain = operateExplain;
}

QString DCatchKeyAndMouseItem::delayText(int delay)
{
    // Example: delay 250 gives "250 " followed by the translated unit.
    return QString::number(delay) + QLatin1Char(' ') + tr("MS");
}

void DCatchKeyAndMouseItem::setDelay(int delay)
{
    // An empty m_delay marks a row whose delay was never set; changeEvent relies on that.
    m_delay = QString::number(delay);
    ui->label_DelayTime->setText(delayText(delay));
}

// Every row's delay cell is as wide as the longest delay a macro holds, in
// the language's unit, so that the column line runs straight down the list.
void DCatchKeyAndMouseItem::fitDelayCell()
{
    constexpr int formWidth = 75;
    // Polishing first applies the label's style sheet, with its bold 10pt font, so the metrics
    // measure the font the text is actually drawn in.
    ui->label_DelayTime->ensurePolished();
    const int longest = ui->label_DelayTime->fontMetrics().horizontalAdvance(delayText(DMacroRecorder::maxDelay));
    // Never narrower than 75 px. If the longest delay text measures 60 px, the cell is still 75 px
    // wide.
    ui->label_DelayTime->setFixedWidth(qMax(formWidth, longest));
}

// The line between the delay and the event stands on the delay cell's side
// that faces the event: a style sheet's sides do not turn with the layout.
void DCatchKeyAndMouseItem::applyDelayFrame()
{
    const bool clear = m_delayBackground.isEmpty();
    // A placeholder colour fills %2 when the cell is see-through, because the template wraps %2 in
    // rgb(). The placeholder is then swapped out below.
    QString sheet = QString::fromLatin1(delayFrameSheet)
                        .arg(m_borderColor, clear ? QStringLiteral("0,0,0,1") : m_delayBackground,
                             LayoutMirror::side(ui->frame_2, Qt::RightEdge));
    if (clear)
        sheet.replace(QLatin1String("rgb(0,0,0,1)"), QLatin1String("transparent"));
    ui->frame_2->setStyleSheet(styleSheetColours::normalise(sheet));
}

void DCatchKeyAndMouseItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        // The side that carries the line depends on the direction, so the sheet must be rebuilt.
        applyDelayFrame();
    } else if (event->type() == QEvent::LanguageChange && !m_delay.isEmpty()) {
        setDelay(m_delay.toInt());
        fitDelayCell();
    }
    // Passed on so the base class still handles every event, including the two handled above.
    QWidget::changeEvent(event);
}

void DCatchKeyAndMouseItem::setHighlight(bool on)
{
    // Highlight changes only the backgrounds and always resets the text to the normal colour.
    // Because the delay background is set too, the cell stops being see-through after the first
    // call.
    applyLook(on ? m_selectedColor : m_normalBgColor, on ? m_selectedColor : m_normalBgColor, m_textColor);
}

void DCatchKeyAndMouseItem::setSelected(bool on)
{
    // Selecting also switches the text to the checked colour; deselecting restores the normal one.
    applyLook(on ? m_selectedColor : m_normalBgColor, on ? m_selectedColor : m_normalBgColor,
              on ? m_checkedTextColor : m_textColor);
}

void DCatchKeyAndMouseItem::applyLook(const QString &background, const QString &delayBackground, const QString &text)
{
    ui->frame->setStyleSheet(styleSheetColours::normalise(QString::fromLatin1(frameSheet).arg(m_borderColor, background)));
    // Stored before applyDelayFrame runs, since that method reads it.
    m_delayBackground = delayBackground;
    applyDelayFrame();
    const QString labels = QString::fromLatin1(labelSheet).arg(text, m_fontFamily);
    ui->label_DelayTime->setStyleSheet(labels);
    ui->label_CatchEventExplain->setStyleSheet(labels);
}

void DCatchKeyAndMouseItem::on_pushButton_Delete_clicked()
{
    emit sigDeleteKeyAndMouseEvent();
}

void DCatchKeyAndMouseItem::enterEvent(QEvent *event)
{
    ui->pushButton_Delete->show();
    QWidget::enterEvent(event);
}

void DCatchKeyAndMouseItem::leaveEvent(QEvent *event)
{
    ui->pushButton_Delete->hide();
    QWidget::leaveEvent(event);
}

void DCatchKeyAndMouseItem::mousePressEvent(QMouseEvent *)
{
    // A row clicked before setEventInfo sends empty strings for every field.
    emit sigKeyOrMouseEventClick(m_delay, m_type, m_keyCode, m_codeName, m_operateExplain);
}
