#include "ui/mainwidget/macroPage/DMacroListItem.h"

#include "app/DDataManager.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "ui_DMacroListItem.h"
#include "widgets/ArrowWidget.h"
#include "widgets/macroMenuToolWidget.h"

#include <QFrame>

const char *const DMacroListItem::selectedSheet =
    "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} QFrame#frame_5{background-color: rgb(%2); }";
const char *const DMacroListItem::unselectedSheet =
    "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} QFrame#frame_5:hover{background-color: rgb(%2); }";
const char *const DMacroListItem::nameLabelSheet = "QLabel#label_MacroName{color: rgb(%1); font: 75 10pt \"%2\";}";
const char *const DMacroListItem::frameSheet =
    "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); } QFrame#frame_5:hover{background-color: rgb(%2);}";
const char *const DMacroListItem::nameEditSheet =
    "QLineEdit{color: rgb(%1); font: 75 12pt \"%5\"; background-color: rgb(%2); border: 1px solid rgb(%3);}"
    " QLineEdit:hover{border: 1px solid rgb(%4);}";

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    ui->label_BindingStatus->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    for (QFrame *frame : {ui->frame, ui->frame_3, ui->frame_4})
        frame->setStyleSheet(frame->styleSheet() + QStringLiteral(" QFrame#%1{border: none;}").arg(frame->objectName()));
    connect(ui->lineEdit_MacroName, &QLineEdit::textChanged, this, &DMacroListItem::onNameEdited);

    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    ui->label_MacroName->setStyleSheet(
        QString::fromLatin1(nameLabelSheet).arg(theme.MacroListItemTextColor, theme.TextFont));
    ui->frame_5->setStyleSheet(
        QString::fromLatin1(frameSheet).arg(theme.MacroBorderColor, theme.MacroListItemHoverColor));
    ui->lineEdit_MacroName->setStyleSheet(QString::fromLatin1(nameEditSheet)
                                              .arg(theme.TextDefaultColor, theme.MacroLeftBgColor,
                                                   theme.MacroBorderColor, theme.TextCheckedColor, theme.TextFont));
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

QString DMacroListItem::cutMacroName(const QString &name)
{
    char field[maxNameBytes + 1];
    fixedTextCopy(field, name);
    return fixedTextRead(field);
}

void DMacroListItem::setMacroFile(const QString &macroFilePath, xmlInterface *xml)
{
    m_macroFilePath = macroFilePath;
    m_xml = xml;
}

void DMacroListItem::setMacroInfo(const QString &index, const QString &name)
{
    m_strMacroIndex = index;
    m_strMacroName = name;
    ui->label_MacroName->setText(name);
}

void DMacroListItem::setSelected(bool selected)
{
    ui->frame_5->setStyleSheet(QString::fromLatin1(selected ? selectedSheet : unselectedSheet)
                                   .arg(m_borderColor, selected ? m_selectedColor : m_hoverColor));
}

void DMacroListItem::onNameEdited(const QString &text)
{
    // A pasted name longer than the field is cut where a character ends, so
    // the file never holds half a character.
    const QString cut = cutMacroName(text);
    if (cut != text)
        ui->lineEdit_MacroName->setText(cut);
}

void DMacroListItem::onCloseMenuWidow()
{
    if (m_menuPopup)
        m_menuPopup->hide();
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_strMacroIndex, m_strMacroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_strMacroIndex, m_strMacroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    ui->lineEdit_MacroName->setText(m_strMacroName);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    auto *menu = new macroMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    connect(menu, SIGNAL(sigMacroExport()), this, SLOT(onMacroExport()));
    connect(menu, SIGNAL(sigMacroDelete()), this, SLOT(onMacroDelete()));
    connect(menu, SIGNAL(sigMacroModifyNanme()), this, SLOT(onMacroModifyNanme()));

    // Each press builds a fresh popup; the one before is no longer shown.
    if (m_menuPopup)
        m_menuPopup->deleteLater();
    m_menuPopup = new ArrowWidget(ArrowWidget::ArrowUp, this);
    m_menuPopup->setFixedSize(200, 150);
    m_menuPopup->setArrowPos(93);
    m_menuPopup->setContentWidget(menu);

    QWidget *button = ui->pushButton_MacroOperate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    m_menuPopup->move(anchor - QPoint(100, 20));
    m_menuPopup->show();
    m_menuPopup->activateWindow();
}

void DMacroListItem::on_pushButton_Save_clicked()
{
    const QString name = ui->lineEdit_MacroName->text();
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    if (m_xml)
        m_xml->RenameNode(m_macroFilePath.toStdString(), m_strMacroIndex.toLatin1().constData(),
                          m_strMacroName.toStdString(), name.toUtf8().toStdString());
    ui->label_MacroName->setText(name);
    m_strMacroName = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
    QWidget::mousePressEvent(event);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    onMacroModifyNanme();
    QWidget::mouseDoubleClickEvent(event);
}

void DMacroListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DMacroListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
