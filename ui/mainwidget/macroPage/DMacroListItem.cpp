/*
 * Builds and drives one row of the macro list. The constructor sets up the designer form and
 * applies the theme's sheets once. The rename form is built by ensureRenamePage only when a rename
 * first starts; it swaps the name page for a stack that holds both pages. The menu button opens an
 * ArrowWidget popup whose actions come back as export, delete or rename. Export and delete are
 * only passed on to the page as signals, while a confirmed rename writes the new name to the macro
 * file through xmlInterface. setMacroFile and setMacroInfo must be called before these actions, or
 * they act on index "-1" with no file.
 */
#include "ui/mainwidget/macroPage/DMacroListItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "ui_DMacroListItem.h"
#include "widgets/ArrowWidget.h"
#include "widgets/macroMenuToolWidget.h"
#include "widgets/KeyboardFocus.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// The selected form paints %2 as a steady background. The unselected form below paints it only
// under :hover, and that is the only difference between them.
const char *const DMacroListItem::selectedSheet =
    "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} QFrame#frame_5{background-color: rgb(%2); }";
const char *const DMacroListItem::unselectedSheet =
    "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} QFrame#frame_5:hover{background-color: rgb(%2); }";
// %1 is the text colour and %2 the font family, both taken from the theme in the constructor.
const char *const DMacroListItem::nameLabelSheet = "QLabel#label_MacroName{color: rgb(%1); font: bold 10pt \"%2\";}";
// Has the same rules as unselectedSheet. The constructor fills it with the hover colour, so a new
// row looks the same as after setSelected(false).
const char *const DMacroListItem::frameSheet =
    "QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); } QFrame#frame_5:hover{background-color: rgb(%2);}";
// The arguments are passed in order as default text, background, border, checked-text colour and
// font family. %5 is passed last even though the first rule uses it.
const char *const DMacroListItem::nameEditSheet =
    "QLineEdit{color: rgb(%1); font: bold 12pt \"%5\"; background-color: rgb(%2); border: 1px solid rgb(%3);}"
    " QLineEdit:hover{border: 1px solid rgb(%4);}";

namespace {

// The rows' fixed sheets. They are set once the row's widgets all exist: a
// sheet set while children are still being added re-polishes the subtree at
// every addition, which made a list of a few hundred macros take several
// frames to build.
const QString &defaultPageSheet()
{
    // This function-local static is built on first use and then shared by every row.
    static const QString sheet = QString::fromUtf8("QLabel{ color:rgb(175, 175, 175); font: bold 10pt \"微软雅黑\"; }"
                                                   " QFrame#frame{border: none;}");
    return sheet;
}

const QString &operateButtonSheet()
{
    static const QString sheet = QStringLiteral(
        "QPushButton{ border-image:url(:/images/publicIco/dianDef.png); }"
        " QPushButton:hover{ border-image:url(:/images/publicIco/dianSel.png); }"
        " QPushButton:pressed{ border-image:url(:/images/publicIco/dianSel.png); }");
    return sheet;
}

// Builds the normal, hover and pressed sheet for a rename button from an image stem. For example,
// "sure" gives sureDef.png normally and sureSel.png on hover and press.
QString imageButtonSheet(const char *stem)
{
    return QStringLiteral("QPushButton{ border-image:url(:/images/macro/%1Def.png); }"
                          " QPushButton:hover{ border-image:url(:/images/macro/%1Sel.png); }"
                          " QPushButton:pressed{ border-image:url(:/images/macro/%1Sel.png); }")
        .arg(QLatin1String(stem));
}

} // namespace

DMacroListItem::DMacroListItem(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    // The binding-status label starts hidden. Nothing in this file shows it again.
    ui->label_BindingStatus->hide();

    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // These three colours are kept so that setSelected can rebuild the frame sheet later without
    // reading the theme again.
    m_borderColor = theme.MacroBorderColor;
    m_selectedColor = theme.MacroListItemSelectedColor;
    m_hoverColor = theme.MacroListItemHoverColor;
    // Innermost first, so each widget is polished about once.
    ui->label_MacroName->setStyleSheet(styleSheetColours::normalise(
        QString::fromLatin1(nameLabelSheet).arg(theme.MacroListItemTextColor, theme.TextFont)));
    ui->pushButton_MacroOperate->setStyleSheet(styleSheetColours::normalise(operateButtonSheet()));
    ui->frame->setStyleSheet(styleSheetColours::normalise(defaultPageSheet()));
    // Starts with the hover colour, which matches the unselected look.
    ui->frame_5->setStyleSheet(styleSheetColours::normalise(
        QString::fromLatin1(frameSheet).arg(theme.MacroBorderColor, theme.MacroListItemHoverColor)));
    // Reached with Tab too; Return picks it as a click does.
    KeyboardFocus::clickOnReturn(this);
}

// Returns at once when the form already exists, so every later rename reuses it. Otherwise it
// builds a stack in the name's place, with page_Default as page 0 and the rename page as page 1.
// The rename page holds an edit panel and a panel with the Save and Cancel buttons.
void DMacroListItem::ensureRenamePage()
{
    if (m_renamePage)
        return;
    // The name and the rename form share one place; the stack that switches
    // them takes the name's place in the row.
    m_stack = new QStackedWidget(ui->frame_5);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // The layout hands back the name's old item; it is ours to free.
    delete ui->horizontalLayout_7->replaceWidget(ui->page_Default, m_stack);
    // The first widget added to an empty stack becomes the current one, so the name stays shown
    // until a rename switches pages.
    m_stack->addWidget(ui->page_Default);
    m_renamePage = new QWidget(m_stack);
    m_renamePage->setObjectName(QStringLiteral("page_ModifyName"));
    auto *row = new QHBoxLayout(m_renamePage);
    row->setObjectName(QStringLiteral("horizontalLayout_4"));
    row->setContentsMargins(0, 3, 0, 3);

    // A borderless panel with its row layout.
    auto panel = [this, row](const char *name, const char *layoutName, QHBoxLayout **layout) {
        auto *frame = new QFrame(m_renamePage);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        *layout = new QHBoxLayout(frame);
        (*layout)->setObjectName(QLatin1String(layoutName));
        row->addWidget(frame);
        return frame;
    };
    QHBoxLayout *editLayout = nullptr;
    QFrame *editFrame = panel("frame_3", "horizontalLayout_5", &editLayout);
    // Only the left margin becomes 10 and top and bottom drop to 0. The right margin keeps the
    // layout's default.
    editLayout->setContentsMargins(10, 0, editLayout->contentsMargins().right(), 0);
    m_nameEdit = new QLineEdit(editFrame);
    m_nameEdit->setObjectName(QStringLiteral("lineEdit_MacroName"));
    m_nameEdit->setMinimumHeight(28);
    editLayout->addWidget(m_nameEdit);

    QHBoxLayout *buttons = nullptr;
    QFrame *buttonFrame = panel("frame_4", "horizontalLayout_6", &buttons);
    buttons->setSpacing(15);
    // The left margin keeps its default, the right becomes 6, and top and bottom drop to 0.
    buttons->setContentsMargins(buttons->contentsMargins().left(), 0, 6, 0);
    // Each button is a fixed 20 by 20 image button whose sheet comes from imageButtonSheet with
    // the given stem.
    auto addButton = [&](const char *name, const char *stem) {
        auto *button = new QPushButton(buttonFrame);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(20, 20);
        button->setStyleSheet(styleSheetColours::normalise(imageButtonSheet(stem)));
        buttons->addWidget(button);
        return button;
    };
    connect(addButton("pushButton_Save", "sure"), &QPushButton::clicked, this, &DMacroListItem::onSaveNameClicked);
    connect(addButton("pushButton_Cancel", "cancel"), &QPushButton::clicked, this,
            &DMacroListItem::onCancelNameClicked);

    // The theme is read again here, when the first rename starts, rather than kept from
    // construction.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_nameEdit->setStyleSheet(styleSheetColours::normalise(QString::fromLatin1(nameEditSheet)
                                  .arg(theme.TextDefaultColor, theme.MacroLeftBgColor, theme.MacroBorderColor,
                                       theme.TextCheckedColor, theme.TextFont)));
    editFrame->setStyleSheet(QStringLiteral("QFrame#frame_3{border: none;}"));
    buttonFrame->setStyleSheet(QStringLiteral("QFrame#frame_4{border: none;}"));
    // Connected before the page joins the stack. From then on, every change to the edit, typed or
    // pasted, passes through onNameEdited.
    connect(m_nameEdit, &QLineEdit::textChanged, this, &DMacroListItem::onNameEdited);
    m_stack->addWidget(m_renamePage);
}

DMacroListItem::~DMacroListItem()
{
    delete ui;
}

// The name goes through a fixedTextCopy into a buffer of maxNameBytes plus one chars and is read
// back. The cut is whatever survives that round trip.
QString DMacroListItem::cutMacroName(const QString &name)
{
    char field[maxNameBytes + 1];
    fixedTextCopy(field, name);
    return fixedTextRead(field);
}

// Both values are only stored here and are used when a rename is saved. With a null xml, Save
// changes the label and stored name but does not write to the file.
void DMacroListItem::setMacroFile(const QString &macroFilePath, xmlInterface *xml)
{
    m_macroFilePath = macroFilePath;
    m_xml = xml;
}

// The label shows the name exactly as given, without cutting it.
void DMacroListItem::setMacroInfo(const QString &index, const QString &name)
{
    m_strMacroIndex = index;
    m_strMacroName = name;
    ui->label_MacroName->setText(name);
}

// Rebuilds the whole frame sheet on each call. Selected uses selectedSheet with the border colour
// and selected colour; unselected uses unselectedSheet with the border colour and hover colour.
void DMacroListItem::setSelected(bool selected)
{
    ui->frame_5->setStyleSheet(styleSheetColours::normalise(QString::fromLatin1(selected ? selectedSheet : unselectedSheet)
                                   .arg(m_borderColor, selected ? m_selectedColor : m_hoverColor)));
}

void DMacroListItem::onNameEdited(const QString &text)
{
    // A pasted name longer than the field is cut where a character ends, so
    // the file never holds half a character.
    const QString cut = cutMacroName(text);
    // Setting the text emits textChanged again. The second pass finds that the text already fits
    // and leaves it alone, so the edit does not loop.
    if (cut != text)
        m_nameEdit->setText(cut);
}

// Only hides the popup. It is deleted when the menu button is next pressed.
void DMacroListItem::onCloseMenuWidow()
{
    if (m_menuPopup)
        m_menuPopup->hide();
}

// Only reports the request. The page does the writing.
void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_strMacroIndex, m_strMacroName);
}

// Only reports. The page removes the row and the file entry.
void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_strMacroIndex, m_strMacroName);
}

// Refills the edit with the stored name each time, which discards any text left from a cancelled
// rename.
void DMacroListItem::onMacroModifyNanme()
{
    ensureRenamePage();
    m_nameEdit->setText(m_strMacroName);
    m_stack->setCurrentWidget(m_renamePage);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    // The menu is a child of this row until the popup takes it as its content.
    auto *menu = new macroMenuToolWidget(this);
    menu->setWindowOpacity(1.0);
    connect(menu, SIGNAL(sigCloseMenuWidow()), this, SLOT(onCloseMenuWidow()));
    connect(menu, SIGNAL(sigMacroExport()), this, SLOT(onMacroExport()));
    connect(menu, SIGNAL(sigMacroDelete()), this, SLOT(onMacroDelete()));
    connect(menu, SIGNAL(sigMacroModifyNanme()), this, SLOT(onMacroModifyNanme()));

    // Each press builds a fresh popup; the one before is no longer shown.
    if (m_menuPopup)
        m_menuPopup->deleteLater();
    // The popup's arrow points up toward the button. The popup is 200 by 150 and the arrow sits at
    // x 93.
    m_menuPopup = new ArrowWidget(ArrowWidget::ArrowUp, this);
    m_menuPopup->setFixedSize(200, 150);
    m_menuPopup->setArrowPos(93);
    m_menuPopup->setContentWidget(menu);

    QWidget *button = ui->pushButton_MacroOperate;
    // Anchors at the button's horizontal middle, 26 px above its bottom edge. For example, a 30 px
    // high button gives y 4.
    m_menuPopup->placeBeside(button, QPoint(button->width() / 2, button->height() - 26));
    m_menuPopup->show();
    // Raises the popup and gives it focus, so it receives keys and clicks straight away.
    m_menuPopup->activateWindow();
}

// An empty name is reported to the page and the form stays open. Otherwise the file is updated,
// then the label and stored name, and the row returns to its name page.
void DMacroListItem::onSaveNameClicked()
{
    const QString name = m_nameEdit->text();
    if (name.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // RenameNode is given the old stored name along with the index, so it must run before
    // m_strMacroName is overwritten below.
    if (m_xml)
        m_xml->RenameNode(m_macroFilePath.toStdString(), m_strMacroIndex.toLatin1().constData(),
                          m_strMacroName.toStdString(), name.toUtf8().toStdString());
    ui->label_MacroName->setText(name);
    m_strMacroName = name;
    m_stack->setCurrentWidget(ui->page_Default);
    emit sigModifyMacroItemNameSuccess();
}

// Only switches back to the name page. The edit text is reset on the next rename.
void DMacroListItem::onCancelNameClicked()
{
    m_stack->setCurrentWidget(ui->page_Default);
}

// The signal goes out before the base handling. The page uses it to select this row.
void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
    QWidget::mousePressEvent(event);
}

// A double click opens the rename form, the same as Modify Name in the menu.
void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    onMacroModifyNanme();
    QWidget::mouseDoubleClickEvent(event);
}

// Passes straight through. Hover looks come from the sheet's :hover rules.
void DMacroListItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
}

void DMacroListItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}
