/*
 * Shows one custom light layout's name and in-use box in colours from the program's theme, and
 * switches its stacked widget between a default page and a rename page. setProfileFile and
 * setItemData need to come before a save, because the rename writes to the profile through the xml
 * interface using the stored path and indexes; with no xml interface the new name is only shown. A
 * single press reports the row's index and name, and a double press opens the rename page filled
 * with the current name. Clicking the box reports its new state.
 */
#include "ui/mainwidget/devicePage/customLight/DCustomLightListItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/xmlInterface.h"
#include "ui_DCustomLightListItem.h"
#include "widgets/KeyboardFocus.h"

#include <QMouseEvent>
#include <QSignalBlocker>

DCustomLightListItem::DCustomLightListItem(QWidget *parent)
    : QWidget(parent), ui(new Ui::DCustomLightListItem)
{
    ui->setupUi(this);
    ui->pushButton_CustomOperate->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    applyTheme();
    // Reached with Tab too; Return picks it as a click does.
    KeyboardFocus::clickOnReturn(this);
}

DCustomLightListItem::~DCustomLightListItem()
{
    delete ui;
}

// Gathers the theme's colours into the members that applyStyle and applyTheme put into their
// sheets; only the normal background is fixed here rather than taken from the theme.
void DCustomLightListItem::readTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_lineColour = theme.DeviceBorderColor;
    m_normalBackground = QStringLiteral("0,0,0,1");
    m_highlightBackground = theme.DeviceLeftAreaItemHoverColor;
    m_textColour = theme.DeviceLeftAreaItemTextDefaultColor;
    m_selectedTextColour = theme.DeviceLeftAreaItemTextSelectedColor;
    m_fontFamily = theme.TextFont;
    m_editTextColour = theme.TextDefaultColor;
    m_editBackground = theme.DeviceCenterBgColor;
    m_editFocusColour = theme.TextCheckedColor;
}

// A selected row keeps the highlight background and has no hover rule; an unselected one shows the
// highlight only while the pointer is over it. The label's text takes the selected colour only
// when the row is selected.
void DCustomLightListItem::applyStyle()
{
    if (m_selected) {
        ui->frame_5->setStyleSheet(styleSheetColours::normalise(
            QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2); }")
                .arg(m_lineColour, m_highlightBackground)));
    } else {
        ui->frame_5->setStyleSheet(styleSheetColours::normalise(
            QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1); background-color: rgb(%2); }"
                           "QFrame#frame_5:hover{ background-color: rgb(%3); }")
                .arg(m_lineColour, m_normalBackground, m_highlightBackground)));
    }
    ui->label_CustomItemName->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel{ color: rgb(%1); font: bold 9pt \"%2\"; }")
                                                .arg(m_selected ? m_selectedTextColour : m_textColour, m_fontFamily)));
}

// readTheme has to run first, since both the row's sheets and the edit's sheet are built from the
// colours it stores.
void DCustomLightListItem::applyTheme()
{
    readTheme();
    applyStyle();
    ui->lineEdit_CustomItemName->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QLineEdit{ color: rgb(%1); font: bold 9pt \"%2\"; background-color: rgb(%3); "
                       "border: 1px solid rgb(%4); }"
                       "QLineEdit:hover{ border: 1px solid rgb(%5); }"
                       "QLineEdit:pressed{ border: 1px solid rgb(%5); }")
            .arg(m_editTextColour, m_fontFamily, m_editBackground, m_lineColour, m_editFocusColour)));
}

void DCustomLightListItem::setProfileFile(const QString &profileXmlPath, xmlInterface *xml)
{
    // The whole path: a cut one would name another file.
    m_profilePath = profileXmlPath;
    m_xml = xml;
}

void DCustomLightListItem::setItemData(const QString &profileIndex, const QString &index, const QString &name,
                                       const QString &isUsing, int usingFlagIndex)
{
    m_profileIndex = profileIndex;
    m_index = index;
    m_name = name;
    m_isUsing = isUsing;
    m_usingFlagIndex = usingFlagIndex;
    // Only the exact text "Using" checks the box; any other value, an empty one included, leaves
    // it clear.
    setChecked(isUsing == QLatin1String("Using"));
    ui->label_CustomItemName->setText(name);
}

void DCustomLightListItem::setSelected(bool selected)
{
    m_selected = selected;
    applyStyle();
}

void DCustomLightListItem::setChecked(bool checked)
{
    const QSignalBlocker quiet(ui->checkBox);
    ui->checkBox->setChecked(checked);
}

bool DCustomLightListItem::isChecked() const
{
    return ui->checkBox->isChecked();
}

void DCustomLightListItem::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first; the signal then carries the index and name as stored, which
    // after a save is the new name.
    QWidget::mousePressEvent(event);
    emit sigCustomLightItemMouseClicked(m_index, m_name);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    ui->lineEdit_CustomItemName->setText(m_name);
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
}

void DCustomLightListItem::on_checkBox_clicked()
{
    emit sigCustomLightUsingStatus(ui->checkBox->isChecked());
    ui->checkBox->clearFocus();
}

void DCustomLightListItem::on_pushButton_Save_clicked()
{
    // Blanks are a name like any other: the text is kept as typed.
    const QString name = ui->lineEdit_CustomItemName->text();
    // An empty name is only reported: the rename page stays open and nothing is written to the
    // profile.
    if (name.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    if (m_xml) {
        // The path goes in the local 8-bit encoding, the two indexes as Latin-1 and the new name
        // as UTF-8.
        m_xml->RenameCustomLed(m_profilePath.toLocal8Bit().toStdString(), m_profileIndex.toLatin1().constData(),
                               m_index.toLatin1().constData(), name.toUtf8().constData());
    }
    ui->label_CustomItemName->setText(name);
    m_name = name;
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked()
{
    // The typed text is dropped from view only; the next double press refills the edit from the
    // stored name.
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}
