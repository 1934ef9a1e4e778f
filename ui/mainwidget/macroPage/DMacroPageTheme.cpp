/*
 * Fills Qt style-sheet templates with the current theme's colours and applies them, together with
 * fonts, to the macro page's widgets and toast. Colours are "r,g,b" strings placed inside rgb().
 * Nearly every sheet passes through styleSheetColours::normalise before it is set. apply() works
 * on the page's private members as a friend. It stores the scroll bar sheet and the caption font
 * for later use by the page and the recorder, reloads the macro list, and schedules
 * onScrollSheetSet half a second later.
 */
#include "ui/mainwidget/macroPage/DMacroPageTheme.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/macroPage/DMacroPage.h"
#include "ui_DMacroPage.h"
#include "widgets/CbNotice.h"

#include <QTimer>

DMacroPageTheme::DMacroPageTheme(DMacroPage &page)
    : page(page)
{
}

QString DMacroPageTheme::recordFrameSheet(const QString &border, const QString &hoverBorder)
{
    // For example, border "1,2,3" and hover "4,5,6" give a 2 px rgb(1,2,3) border that turns
    // rgb(4,5,6) under the pointer.
    return QStringLiteral("QFrame#frame_Record{border-radius: 8px; border: 2px solid rgb(%1);}"
                          " QFrame#frame_Record:hover{border: 2px solid rgb(%2);}")
        .arg(border, hoverBorder);
}

QString DMacroPageTheme::lineEditSheet(const QString &selector, const QString &background, const QString &text,
                                       const QString &checked, const QString &font)
{
    // The multi-argument arg fills %1 to %5 by number, not by where they appear. So text fills
    // both the text colour and the idle border, and checked fills both the hover and the focus
    // border.
    return QStringLiteral("%1{color: rgb(%3); font: bold 8pt \"%5\"; background-color: rgb(%2);"
                          " border: 1px solid rgb(%3);}"
                          " %1:hover{border: 1px solid rgb(%4);} %1:focus{border: 1px solid rgb(%4);}")
        .arg(selector, background, text, checked, font);
}

QString DMacroPageTheme::panelSheet(const QString &frameName, const QString &background, const QString &text,
                                    const QString &checked, const QString &font)
{
    // The arg call binds to the first literal only, before the line-edit sheet is appended. The
    // placeholders are filled once. The plain QLabel, QRadioButton and QLineEdit selectors reach
    // every such child of the frame the sheet is set on.
    return QStringLiteral("QFrame{border: none;} QFrame#%1{background-color: rgb(%2);}"
                          " QLabel{color: rgb(%3);}"
                          " QRadioButton{color: rgb(%3); font: bold 10pt \"%5\";}"
                          " QRadioButton:checked{color: rgb(%4);}"
                          " QRadioButton::indicator:checked{background-color: rgb(%4); border-radius: 6px;"
                          " border: 2px solid white;}")
               .arg(frameName, background, text, checked, font)
        + QLatin1Char(' ') + lineEditSheet(QStringLiteral("QLineEdit"), background, text, checked, font);
}

QString DMacroPageTheme::scrollBarSheet(const QString &pageColour)
{
    // The add-line and sub-line rules have zero height, so the bar has no arrow buttons. The page
    // colour fills the track above and below the 3 px handle.
    return QStringLiteral("QScrollBar:vertical{background: transparent; width: 3px; margin-top: 3px;"
                          " margin-bottom: 3px;}"
                          " QScrollBar::handle:vertical{background: rgba(0,0,0,20%); min-height: 20px;"
                          " border-radius: 1px;}"
                          " QScrollBar::handle:vertical:hover{background: rgba(0,0,0,30%);}"
                          " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"
                          " QScrollBar::add-page:vertical, QScrollBar:sub-page:vertical{background: rgb(%1);"
                          " border-radius: 3px;}")
        .arg(pageColour);
}

void DMacroPageTheme::apply()
{
    DDataManager *data = DDataManager::getInstance();
    const themeColorInfo t = data->getThemeColor();
    Ui::DMacroPage *ui = page.ui;

    // The toast's background gets 200 and its text gets 255 as the second argument of colourOf.
    page.m_notice->setBackground(themeColorInfo::colourOf(t.AllBgColor, 200));
    page.m_notice->setForeground(themeColorInfo::colourOf(t.TextCheckedColor, 255));
    QFont noticeFont(t.TextFont);
    // A pixel size, unlike a point size, keeps the toast text at 14 screen pixels regardless of
    // the screen's dots per inch.
    noticeFont.setPixelSize(14);
    page.m_notice->setTextFont(noticeFont);

    ui->frame_29->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_29{ background-color: rgb(%1);}").arg(t.MacroLeftBgColor)));
    // Transparent, so the column's own colour shows through.
    for (QWidget *w : {static_cast<QWidget *>(ui->scrollArea_2), ui->scrollAreaWidgetContents_2,
                       static_cast<QWidget *>(ui->scrollArea_3), ui->scrollAreaWidgetContents_3})
        w->setStyleSheet(QStringLiteral("%1#%2{background-color: transparent;}")
                             .arg(QLatin1String(w->metaObject()->className()), w->objectName()));
    // The QFrame#name selector limits each top border to the frame itself, so frames nested inside
    // it do not also get a border.
    for (QFrame *frame : {ui->frame_2, ui->frame_4, ui->frame_8, ui->frame_10})
        frame->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#%1{ border:none; border-top: 2px solid rgb(%2); }")
                                 .arg(frame->objectName(), t.MacroBorderColor)));
    ui->frame_26->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame_26{border: none; border-bottom: 2px solid rgb(%1);}").arg(t.MacroBorderColor)));
    for (QLabel *label : {ui->label_MacroGroup, ui->label_12, ui->label_14, ui->label_InsertMacro, ui->label_Property})
        label->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#%1{color: rgb(%2);}").arg(label->objectName(), t.TextCheckedColor)));
    ui->label->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label{color: rgb(%1);}").arg(t.TextDefaultColor)));
    ui->label_TotalTime->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QLabel#label_TotalTime{color: rgb(%1); font: bold 11pt \"%2\";}").arg(t.TextDefaultColor, t.TextFont)));
    // These are the same colours the recorder uses for the frame when no recording is running.
    ui->frame_Record->setStyleSheet(styleSheetColours::normalise(recordFrameSheet(t.MacroBorderColor, t.TextCheckedColor)));
    ui->frame_Center->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_Center{ background-color: rgb(%1);}").arg(t.MacroCenterBgColor)));
    // The panel sheet is extended with two label rules, whose own arg fills %1 with the checked
    // colour, %2 with the default colour and %3 with the font.
    ui->frame_24->setStyleSheet(styleSheetColours::normalise(panelSheet(QStringLiteral("frame_24"), t.MacroLeftBgColor, t.TextDefaultColor,
                                           t.TextCheckedColor, t.TextFont)
                                + QStringLiteral(" QLabel#label_10{color: rgb(%1);} QLabel#label_11{color: rgb(%2);"
                                                 " font: bold 11pt \"%3\";}")
                                      .arg(t.TextCheckedColor, t.TextDefaultColor, t.TextFont)));
    // These two panels are the ones the recorder disables for the length of a recording.
    for (QFrame *frame : {ui->frame_6, ui->frame_5})
        frame->setStyleSheet(styleSheetColours::normalise(panelSheet(frame->objectName(), t.MacroRightBgColor, t.TextDefaultColor,
                                        t.TextCheckedColor, t.TextFont)));
    for (QLineEdit *edit : {ui->lineEdit_EnterKey, ui->lineEdit_PressKey})
        edit->setStyleSheet(styleSheetColours::normalise(lineEditSheet(QStringLiteral("QLineEdit"), t.MacroRightBgColor, t.TextDefaultColor,
                                          t.TextCheckedColor, t.TextFont)));
    // %4, the selected colour, fills the hover background, and %5, the hover colour, fills the
    // pressed background. %6, the checked colour, is used for the hover border, the pressed text
    // and the pressed border.
    const QString buttonSheet =
        QStringLiteral("QPushButton{border-radius: 8px; border: 1px solid rgb(%1); background-color: rgb(%2);"
                       " color: rgb(%3);}"
                       " QPushButton:hover{background-color: rgb(%4); border: 1px solid rgb(%6);}"
                       " QPushButton:pressed{color: rgb(%6); background-color: rgb(%5); border: 1px solid rgb(%6);}")
            .arg(t.MacroBorderColor, t.MacroRightBgColor, t.TextDefaultColor, t.MacroListItemSelectedColor,
                 t.MacroListItemHoverColor, t.TextCheckedColor);
    ui->pushButton_InsertMacro->setStyleSheet(styleSheetColours::normalise(buttonSheet));
    ui->pushButton_ModifyMacro->setStyleSheet(styleSheetColours::normalise(buttonSheet));
    // The sheet is kept on the page as well as being set on widget_5.
    page.m_scrollBarStyle = scrollBarSheet(t.HomeScrollBarBgColor);
    ui->widget_5->setStyleSheet(styleSheetColours::normalise(page.m_scrollBarStyle));

    page.loadMacroList();

    // Copies the data manager's font at the given index and overrides only its point size. For
    // example, sized(0, 12) is font 0 at 12 pt.
    auto sized = [data](int index, int points) {
        QFont f = data->getFont(index);
        f.setPointSize(points);
        return f;
    };
    for (QWidget *w : {static_cast<QWidget *>(ui->label_MacroGroup), static_cast<QWidget *>(ui->label_10),
                       static_cast<QWidget *>(ui->label_12), static_cast<QWidget *>(ui->label_InsertMacro),
                       static_cast<QWidget *>(ui->label_Property)})
        w->setFont(sized(0, 12));
    // Stored on the page because the recorder sets this font on the caption again after each
    // restyle.
    page.m_recordCaptionFont = sized(0, 11);
    ui->pushButton_InsertMacro->setFont(page.m_recordCaptionFont);
    ui->pushButton_ModifyMacro->setFont(page.m_recordCaptionFont);
    ui->label->setFont(page.m_recordCaptionFont);
    ui->label_14->setFont(sized(0, 18));
    for (QLabel *label : {ui->label_5, ui->label_6, ui->label_7, ui->label_2, ui->label_4, ui->label_3, ui->label_13})
        label->setFont(sized(1, 10));

    // The page is the timer's context object, so the call is dropped if the page is destroyed
    // within the 500 ms.
    QTimer::singleShot(500, &page, &DMacroPage::onScrollSheetSet);
}
