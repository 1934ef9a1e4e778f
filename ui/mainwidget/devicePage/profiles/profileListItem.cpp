/*
 * Implements one profile row. The constructor styles the name and the row frame from the theme and
 * keeps three colours, which setSelected uses to switch the frame between the selected sheet and
 * the hover-only sheet. A press emits the row's index and name. The row's button opens an
 * ArrowWidget pop-up, whose export and delete signals return through this row's slots and leave as
 * the row's own signals with the same index and name.
 */
#include "ui/mainwidget/devicePage/profiles/profileListItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui_profileListItem.h"
#include "widgets/ArrowWidget.h"
#include "widgets/proFileOperateMenuToolWidget.h"
#include "widgets/KeyboardFocus.h"

#include <QMouseEvent>

profileListItem::profileListItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::profileListItem)
{
    ui->setupUi(this);
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // These colours are kept because setSelected rebuilds the frame's sheet from them each time.
    borderColour = theme.MacroBorderColor;
    selectedColour = theme.MacroListItemSelectedColor;
    hoverColour = theme.MacroListItemHoverColor;
    ui->label_ProfileName->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label_ProfileName{ color: rgb(%1); font: bold 10pt \"%2\"; }")
                                             .arg(theme.MacroListItemTextColor, theme.TextFont)));
    ui->frame->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1); }\t\t\t\t\t\t\t"
                                            "QFrame#frame:hover{background-color: rgb(%2);}\t\t")
                                 .arg(borderColour, hoverColour)));
    // Reached with Tab too; Return picks it as a click does.
    KeyboardFocus::clickOnReturn(this);
}

// ui is a plain pointer created in the constructor, so it is freed here.
profileListItem::~profileListItem()
{
    delete ui;
}

QString profileListItem::selectedSheet(const QString &borderColour, const QString &selectedColour)
{
    return QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                          "QFrame#frame{background-color: rgb(%2); }")
        .arg(borderColour, selectedColour);
}

QString profileListItem::unselectedSheet(const QString &borderColour, const QString &hoverColour)
{
    return QStringLiteral("QFrame#frame{ border: none; border-bottom: 1px solid rgb(%1);} "
                          "QFrame#frame:hover{\tbackground-color: rgb(%2); }")
        .arg(borderColour, hoverColour);
}

void profileListItem::setProfileInfo(const QString &indexText, const QString &nameText)
{
    index = indexText;
    name = nameText;
    // Plain text: a name is shown as typed, markup included; the label's
    // width cuts a long one.
    ui->label_ProfileName->setText(nameText);
}

void profileListItem::setSelected(bool selected)
{
    ui->frame->setStyleSheet(styleSheetColours::normalise(selected ? selectedSheet(borderColour, selectedColour)
                                      : unselectedSheet(borderColour, hoverColour)));
}

void profileListItem::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Before setProfileInfo is called, the index emitted is "-1".
    emit sigProfileItemMouseClicked(index, name);
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so leaving
// this empty keeps a double click to one emitted click.
void profileListItem::mouseDoubleClickEvent(QMouseEvent *) {}

void profileListItem::on_pushButton_ProfileOperate_clicked()
{
    auto *content = new proFileOperateMenuToolWidget(this);
    content->setWindowOpacity(1.0);
    // String-based connections are resolved only at run time, so a misspelt name leaves that entry
    // without effect.
    connect(content, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    connect(content, SIGNAL(sigProfileExport()), this, SLOT(onProfileExport()));
    connect(content, SIGNAL(sigProfileDelete()), this, SLOT(onProfileDelete()));
    // An earlier pop-up of this row is not needed once a new one opens.
    if (menu)
        menu->deleteLater();
    // menu is a QPointer, so it reads null once the pop-up is deleted, and the checks here and in
    // onCloseMenuWidow never touch a deleted widget.
    menu = new ArrowWidget(ArrowWidget::ArrowUp, this);
    menu->setFixedSize(200, 120);
    menu->setArrowPos(93);
    menu->setContentWidget(content);
    QPushButton *button = ui->pushButton_ProfileOperate;
    menu->placeBeside(button, QPoint(button->width() / 2, button->height() - 25));
    menu->show();
    menu->activateWindow();
}

void profileListItem::onCloseMenuWidow()
{
    // The pop-up is only hidden here; the button deletes it when it opens the next one.
    if (menu)
        menu->hide();
}

void profileListItem::onProfileExport()
{
    emit sigExportProfileChildList(index, name);
}

void profileListItem::onProfileDelete()
{
    emit sigDeleteProfile(index, name);
}

void profileListItem::onProfileModifyNanme() {}
