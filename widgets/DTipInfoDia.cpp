/*
 * Shows the save-or-discard prompt built from its designer form, restyles it from the current
 * theme, and records which of three outcomes ended it. Each button goes through finish, which
 * emits sigTipInfoDiaClose, stores the choice and closes. Escape and the window's close reach only
 * done, which records Closed and emits the signal itself. The closeSignalled flag tells done that
 * finish has already signalled, so the signal goes out once for each ending. clearResult resets
 * both before a new run, and getResult reads the choice afterwards.
 */
#include "widgets/DTipInfoDia.h"

#include "widgets/styleSheetColours.h"
#include "ui_DTipInfoDia.h"

#include "config/DDataManager.h"

DTipInfoDia::DTipInfoDia(QWidget *parent)
    : QDialog(parent)
    , form(new Ui::DTipInfoDia)
{
    form->setupUi(this);
    // With no system title bar, the form's frame_Title is the only title the prompt shows.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(450, 180);
}

DTipInfoDia::~DTipInfoDia()
{
    // The form is created in the constructor and belongs to this dialog alone.
    delete form;
}

// Any name not listed gives an empty string, which clears that object's sheet when set. Theme
// colours go inside rgb(...) or rgba(...), so each must be its components separated by commas.
QString DTipInfoDia::themeStyleSheet(const QString &objectName)
{
    const themeColorInfo t = DDataManager::getInstance()->getThemeColor();
    if (objectName == QLatin1String("DTipInfoDia"))
        return QStringLiteral("QDialog#DTipInfoDia{background-color: rgb(%1);}").arg(t.MainWidgetBgColor);
    if (objectName == QLatin1String("frame_Title"))
        return QStringLiteral("QFrame#frame_Title{background-color: rgb(%1); border: none; "
                              "border-bottom: 3px solid rgb(%2);}\n"
                              "QLabel#label_Title{color: rgb(%3); font: bold 13pt \"%4\";}")
            .arg(t.MainWidgetBgColor, t.DeviceBorderColor, t.TextCheckedColor, t.TextFont);
    if (objectName == QLatin1String("frame_Bottom"))
        return QStringLiteral("QFrame#frame_Bottom{background-color: rgb(%1);}").arg(t.MainWidgetBgColor);
    if (objectName == QLatin1String("label_TipMessage"))
        return QStringLiteral("QLabel#label_TipMessage{color: rgb(%1); font: bold 10pt \"%2\";}")
            .arg(t.TextCheckedColor, t.TextFont);
    // One sheet covers every push button inside frame_3. QString::arg fills each placeholder
    // wherever it appears, so TextCheckedColor fills %6 three times: the hover border, the pressed
    // text and the pressed border.
    if (objectName == QLatin1String("frame_3"))
        return QStringLiteral("QPushButton{border-radius: 8px; border: 1px solid rgb(%1); "
                              "background-color: rgb(%2); color: rgb(%3); font: bold 10pt \"%4\";}\n"
                              "QPushButton:hover{background-color: rgba(%5, 130); border: 1px solid rgb(%6);}\n"
                              "QPushButton:pressed{color: rgb(%6); background-color: rgb(%7); "
                              "border: 1px solid rgb(%6);}")
            .arg(t.DeviceBorderColor, t.DeviceControlDefaultColor, t.TextDefaultColor, t.TextFont,
                 DDataManager::filterAlpha(t.DeviceControlHoverColor, false), t.TextCheckedColor, t.DeviceControlHoverColor);
    return QString();
}

void DTipInfoDia::setThemeStyle()
{
    // The texts are reapplied before the sheets, so a language change and a theme change both take
    // effect in one call.
    form->retranslateUi(this);
    setStyleSheet(styleSheetColours::normalise(themeStyleSheet(QStringLiteral("DTipInfoDia"))));
    form->frame_Title->setStyleSheet(styleSheetColours::normalise(themeStyleSheet(QStringLiteral("frame_Title"))));
    form->frame_Bottom->setStyleSheet(styleSheetColours::normalise(themeStyleSheet(QStringLiteral("frame_Bottom"))));
    form->label_TipMessage->setStyleSheet(styleSheetColours::normalise(themeStyleSheet(QStringLiteral("label_TipMessage"))));
    form->frame_3->setStyleSheet(styleSheetColours::normalise(themeStyleSheet(QStringLiteral("frame_3"))));
}

void DTipInfoDia::setTipMessage(const QString &message)
{
    form->label_TipMessage->setText(message);
}

void DTipInfoDia::clearResult()
{
    // Without this, a result left from an earlier run could be read again.
    tipResult = Closed;
    closeSignalled = false;
}

int DTipInfoDia::getResult() const
{
    return tipResult;
}

void DTipInfoDia::on_pushButton_SaveChanged_clicked()
{
    finish(Save);
}

void DTipInfoDia::on_pushButton_Discard_clicked()
{
    finish(Discard);
}

void DTipInfoDia::on_pushButton_Close_clicked()
{
    finish(Closed);
}

void DTipInfoDia::finish(int choice)
{
    // Receivers see the previous result: they only undo the dimming.
    emit sigTipInfoDiaClose();
    // The flag is raised before close() so that done, which close reaches, neither emits a second
    // signal nor overwrites the choice with Closed.
    closeSignalled = true;
    tipResult = choice;
    close();
    // Lowering the flag here covers a close that does not end in done, so a later Escape or window
    // close still signals.
    closeSignalled = false;
}

void DTipInfoDia::done(int r)
{
    // Escape and the window's close end the run without passing through a
    // button; they count as closed without a choice.
    if (!closeSignalled) {
        tipResult = Closed;
        emit sigTipInfoDiaClose();
    }
    closeSignalled = false;
    // The code r ends exec; it is separate from tipResult, which getResult reports.
    QDialog::done(r);
}
