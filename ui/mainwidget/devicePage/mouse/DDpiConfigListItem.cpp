/*
 * Builds one row of the DPI level list in code and keeps it in step with a copied level record.
 * The row is a frame holding a lead stack (the on/off check box and active radio button, or the
 * sniper caption for level type 6), a colour swatch, and a value stack that shows X and Y apart or
 * one combined value. The set methods write both the copy and the labels, while user clicks on the
 * check box, radio button or row emit signals for the editor. Theme colours read once in the
 * constructor feed every later style sheet.
 */
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/themeColorInfo.h"
#include "widgets/LayoutMirror.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// Labels are capped at 14 pixels high and always centred vertically; a minWidth of 0 leaves the
// width free.
QLabel *addLabel(QWidget *parent, QHBoxLayout *layout, const char *name, int minWidth, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setMaximumHeight(14);
    if (minWidth > 0)
        label->setMinimumWidth(minWidth);
    label->setAlignment(align | Qt::AlignVCenter);
    layout->addWidget(label);
    return label;
}

// A page of the value stack: a framed row that the value labels are added to.
QHBoxLayout *addValuePage(QStackedWidget *stack, QWidget *page, const char *pageName, const char *frameName,
                          int sideMargin)
{
    // The page gets a margin-free outer row holding one named frame. The returned layout belongs
    // to that frame, so callers reach the frame with parentWidget().
    page->setObjectName(pageName);
    auto *outer = new QHBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(page);
    frame->setObjectName(frameName);
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(sideMargin, 0, sideMargin, 0);
    stack->addWidget(page);
    return row;
}

QString indicatorSheet(const char *type, const char *off, const char *on)
{
    // The indicator images are chosen by file name under publicIco; %1 repeats the widget type in
    // all three selectors.
    return QString("%1::indicator{width:12px;height:11px;}"
                   "%1::indicator:unchecked{image:url(:/images/publicIco/%2.png);}"
                   "%1::indicator:checked{image:url(:/images/publicIco/%3.png);}")
        .arg(type, off, on);
}

} // namespace

// The first column as the form draws it.
constexpr int kLeadWidth = 40;

DDpiConfigListItem::DDpiConfigListItem(int levelType, QWidget *parent)
    : QWidget(parent), m_levelType(levelType)
{
    // The form must exist before anything below touches its widgets.
    buildForm();
    m_checkBoxSelect->setEnabled(true);
    // The active-level button stays disabled until the level is switched on, by setDpiConfigInfo
    // or by a click on the check box.
    m_radioHasSet->setEnabled(false);
    // Level type 6 shows the sniper caption in place of the check box and radio button.
    m_selectStack->setCurrentWidget(m_levelType == 6 ? m_pageSniper : m_pageSelect);

    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_bgColor = "0,0,0,1";
    m_hoverColor = theme.DeviceMouseDpiConfigItemHoverColor;
    m_selectedColor = theme.DeviceMouseDpiConfigItemSelectedColor;
    m_textColor = theme.TextDefaultColor;
    m_textCheckedColor = theme.TextCheckedColor;
    m_textFont = theme.TextFont;

    // The sniper caption uses the checked text colour, unlike the value labels below.
    if (m_levelType == 6)
        m_labelSniper->setStyleSheet(styleSheetColours::normalise(QString("QLabel{color:rgb(%1);%2}").arg(m_textCheckedColor, fontRule(m_textFont))));
    const QString labelSheet = QString("QLabel{color:rgb(%1);%2}").arg(m_textColor, fontRule(m_textFont));
    for (QLabel *label : {m_labelXCaption, m_labelX, m_labelYCaption, m_labelY, m_labelXYCaption, m_labelXandY})
        label->setStyleSheet(styleSheetColours::normalise(labelSheet));
    // The labels were styled one by one just above, so the frame's sheet carries only the
    // background and hover colours here.
    applyNormalStyle(false);
    retranslate();
}

QString DDpiConfigListItem::fontRule(const QString &family)
{
    // Bold by name: a style sheet reads a number on the CSS scale, where
    // QFont's 75 for bold names the thinnest face.
    return QString("font-family:'%1';font-size:8pt;font-weight:bold;").arg(family);
}

void DDpiConfigListItem::buildForm()
{
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName("horizontalLayout_6");
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);

    m_frameDpiMain = new QFrame(this);
    m_frameDpiMain->setObjectName("frame_DpiMain");
    m_frameDpiMain->setMaximumHeight(20);
    outer->addWidget(m_frameDpiMain);
    auto *main = new QHBoxLayout(m_frameDpiMain);
    main->setObjectName("horizontalLayout_5");
    main->setContentsMargins(10, 3, 3, 3);
    main->setSpacing(8);
    // The check box's margin is at the row's start in either direction.
    LayoutMirror::keep(main);

    m_selectStack = new QStackedWidget(m_frameDpiMain);
    m_selectStack->setObjectName("stackedWidget_2");
    m_selectStack->setMaximumWidth(kLeadWidth);
    main->addWidget(m_selectStack);
    // Created without a parent: addWidget on the stack reparents it.
    m_pageSelect = new QWidget;
    m_pageSelect->setObjectName("page_Select");
    auto *selectLayout = new QHBoxLayout(m_pageSelect);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame4 = new QFrame(m_pageSelect);
    frame4->setObjectName("frame_4");
    selectLayout->addWidget(frame4);
    auto *layout10 = new QHBoxLayout(frame4);
    layout10->setObjectName("horizontalLayout_10");
    layout10->setContentsMargins(0, 0, 0, 0);
    layout10->setSpacing(8);
    // The stretch pushes the check box and radio button to the far end of the lead column.
    layout10->addStretch();
    m_checkBoxSelect = new QCheckBox(frame4);
    m_checkBoxSelect->setObjectName("checkBox_Select");
    m_checkBoxSelect->setFixedSize(12, 11);
    m_checkBoxSelect->setIconSize(QSize(12, 11));
    m_checkBoxSelect->setStyleSheet(styleSheetColours::normalise(indicatorSheet("QCheckBox", "checkBoxDef", "checkBoxSel")));
    layout10->addWidget(m_checkBoxSelect);
    m_radioHasSet = new QRadioButton(frame4);
    m_radioHasSet->setObjectName("radioButton_hasSet");
    // Each row has its own radio button; the editor keeps one level active,
    // and an exclusive button could not be cleared when its level is switched off.
    m_radioHasSet->setAutoExclusive(false);
    m_radioHasSet->setFixedSize(12, 11);
    m_radioHasSet->setIconSize(QSize(12, 11));
    m_radioHasSet->setStyleSheet(styleSheetColours::normalise(indicatorSheet("QRadioButton", "radioDef", "radioSel")));
    layout10->addWidget(m_radioHasSet);
    m_selectStack->addWidget(m_pageSelect);

    m_pageSniper = new QWidget;
    m_pageSniper->setObjectName("page_Sniper");
    auto *sniperLayout = new QHBoxLayout(m_pageSniper);
    sniperLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame5 = new QFrame(m_pageSniper);
    frame5->setObjectName("frame_5");
    sniperLayout->addWidget(frame5);
    auto *frame5Layout = new QHBoxLayout(frame5);
    frame5Layout->setContentsMargins(0, 0, 0, 0);
    m_labelSniper = new QLabel(frame5);
    m_labelSniper->setObjectName("label_Sniper");
    m_labelSniper->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frame5Layout->addWidget(m_labelSniper);
    m_selectStack->addWidget(m_pageSniper);

    m_frameDpiColor = new QFrame(m_frameDpiMain);
    m_frameDpiColor->setObjectName("frame_DpiColor");
    m_frameDpiColor->setFixedSize(12, 12);
    auto *grid = new QGridLayout(m_frameDpiColor);
    grid->setObjectName("gridLayout");
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // A six-pixel logo inside the swatch, created hidden; nothing here shows it.
    auto *frame3 = new QFrame(m_frameDpiColor);
    frame3->setObjectName("frame_3");
    frame3->setFixedSize(6, 6);
    frame3->setStyleSheet("border-image:url(:/images/publicIco/smallLogo.png);");
    grid->addWidget(frame3, 0, 0);
    frame3->hide();
    main->addWidget(m_frameDpiColor);

    m_valueStack = new QStackedWidget(m_frameDpiMain);
    m_valueStack->setObjectName("stackedWidget");
    main->addWidget(m_valueStack);
    // An empty first page, so the value stack shows nothing until setXYMode picks a page.
    auto *page1 = new QWidget;
    page1->setObjectName("page_1");
    m_valueStack->addWidget(page1);

    m_pageXY = new QWidget;
    QHBoxLayout *xyLayout = addValuePage(m_valueStack, m_pageXY, "page_ConfigType2", "frame_10", 0);
    QWidget *frame10 = xyLayout->parentWidget();
    m_labelXCaption = addLabel(frame10, xyLayout, "label", 0, Qt::AlignRight);
    m_labelX = addLabel(frame10, xyLayout, "label_X", 33, Qt::AlignLeft);
    m_labelYCaption = addLabel(frame10, xyLayout, "label_3", 20, Qt::AlignRight);
    m_labelY = addLabel(frame10, xyLayout, "label_Y", 33, Qt::AlignLeft);
    xyLayout->addStretch();

    m_pageOne = new QWidget;
    QHBoxLayout *oneLayout = addValuePage(m_valueStack, m_pageOne, "page_ConfigType1", "frame_6", 9);
    QWidget *frame6 = oneLayout->parentWidget();
    m_labelXYCaption = addLabel(frame6, oneLayout, "label_8", 0, Qt::AlignRight);
    m_labelXandY = addLabel(frame6, oneLayout, "label_XandY", 33, Qt::AlignLeft);
    oneLayout->addStretch();

    // Placeholder texts; setDpiConfigInfo overwrites all three.
    m_labelX->setText("22000");
    m_labelY->setText("600");
    m_labelXandY->setText("9999");

    // clicked is emitted on user action, not on setChecked, so the set methods never run these
    // slots.
    connect(m_checkBoxSelect, &QCheckBox::clicked, this, &DDpiConfigListItem::on_checkBox_Select_clicked);
    connect(m_radioHasSet, &QRadioButton::clicked, this, &DDpiConfigListItem::on_radioButton_hasSet_clicked);
}

int DDpiConfigListItem::leadWidthNeeded() const
{
    // Only the sniper page can need more than the fixed width, and only when its caption is wider
    // than 40 pixels.
    if (m_selectStack->currentWidget() != m_pageSniper)
        return kLeadWidth;
    // Polishing applies the style sheet's bold font before the text is measured; without it the
    // width would come from the plain font.
    m_labelSniper->ensurePolished();
    return qMax(kLeadWidth, m_labelSniper->fontMetrics().horizontalAdvance(m_labelSniper->text()));
}

void DDpiConfigListItem::setLeadWidth(int width)
{
    // Never narrower than 40, so a width from a row without a sniper caption can't shrink the
    // column.
    m_selectStack->setMaximumWidth(qMax(kLeadWidth, width));
}

void DDpiConfigListItem::retranslate()
{
    m_labelSniper->setText(tr("Sniper"));
    m_labelXCaption->setText(tr("X:"));
    m_labelYCaption->setText(tr("Y:"));
    m_labelXYCaption->setText(tr("X/Y:"));
}

void DDpiConfigListItem::applyNormalStyle(bool withLabels)
{
    QString sheet = QString("#frame_DpiMain{background-color:rgb(%1);border-radius:5px;}"
                            "#frame_DpiMain:hover{background-color:rgb(%2);border-radius:5px;}")
                        .arg(m_bgColor, m_hoverColor);
    // Setting a sheet replaces the frame's previous one, so after setSelected(true) the normal
    // label colour has to be given back here.
    if (withLabels)
        sheet += QString("QLabel{color:rgb(%1);%2}").arg(m_textColor, fontRule(m_textFont));
    m_frameDpiMain->setStyleSheet(styleSheetColours::normalise(sheet));
}

void DDpiConfigListItem::setSelected(bool selected)
{
    if (!selected) {
        applyNormalStyle(true);
        return;
    }
    // No :hover rule, so a selected row keeps its colour under the pointer.
    m_frameDpiMain->setStyleSheet(styleSheetColours::normalise(QString("#frame_DpiMain{background-color:rgb(%1);border-radius:5px;}"
                                          "QLabel{color:rgb(%2);%3}")
                                      .arg(m_selectedColor, m_textCheckedColor, fontRule(m_textFont))));
}

void DDpiConfigListItem::setDpiConfigInfo(dpiConfigInfo info, int usingIndex)
{
    m_dpiInfo = info;
    // Picks the value page first; both pages still get their values, so a later change of mode
    // shows current numbers.
    setXYMode(info.isXY);
    m_labelXandY->setText(QString::number(info.dpiX));
    m_labelX->setText(QString::number(info.dpiX));
    m_labelY->setText(QString::number(info.dpiY));
    m_checkBoxSelect->setChecked(info.selectStatus != 0);
    // Only a value of 1 enables the active button, while the check box follows any non-zero value.
    if (info.selectStatus == 1)
        m_radioHasSet->setEnabled(true);
    m_radioHasSet->setChecked(false);
    // The active level hides its check box and checks its radio button; usingIndex is compared
    // with the level's stored index.
    if (info.index == usingIndex) {
        m_checkBoxSelect->hide();
        m_radioHasSet->setChecked(true);
    }
    // File values are held to 0..255 so QColor gets valid components.
    showColor(QColor(qBound(0, info.dpiColorR, 255), qBound(0, info.dpiColorG, 255), qBound(0, info.dpiColorB, 255)));
}

void DDpiConfigListItem::showColor(const QColor &color)
{
    // The colour is always stored opaque, whatever alpha the caller passed.
    m_dpiColor = QColor(color.red(), color.green(), color.blue(), 255);
    m_frameDpiColor->setStyleSheet(styleSheetColours::normalise(QString("#frame_DpiColor{border-radius:3px;background-color:rgb(%1,%2,%3);}")
                                       .arg(color.red())
                                       .arg(color.green())
                                       .arg(color.blue())));
}

void DDpiConfigListItem::setHasSet(bool set)
{
    m_radioHasSet->setChecked(set);
    // The active level's check box is hidden, and it comes back once the level is no longer
    // active.
    m_checkBoxSelect->setVisible(!set);
}

void DDpiConfigListItem::setXYMode(int isXY)
{
    m_dpiInfo.isXY = isXY;
    m_isXY = isXY;
    // 1 shows the separate X and Y page; any other value shows the combined page.
    m_valueStack->setCurrentWidget(isXY == 1 ? m_pageXY : m_pageOne);
}

void DDpiConfigListItem::setDpiValue(int dpi)
{
    m_dpiInfo.dpiX = dpi;
    // In combined mode Y follows X, so the record read back later has both.
    if (m_dpiInfo.isXY == 0)
        m_dpiInfo.dpiY = dpi;
    m_labelXandY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiX(int dpi)
{
    m_dpiInfo.dpiX = dpi;
    m_labelX->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiY(int dpi)
{
    m_dpiInfo.dpiY = dpi;
    m_labelY->setText(QString::number(dpi));
}

void DDpiConfigListItem::setDpiColor(const QColor &color)
{
    m_dpiInfo.dpiColorR = color.red();
    m_dpiInfo.dpiColorG = color.green();
    m_dpiInfo.dpiColorB = color.blue();
    showColor(color);
    // While the pointer is held on the colour control, the swatch and record follow each step but
    // no change is reported.
    if (!m_mousePressed)
        emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_checkBox_Select_clicked()
{
    // Switching a level off also clears and disables its active button, so an off level can't stay
    // marked active in the row.
    if (m_checkBoxSelect->isChecked()) {
        m_dpiInfo.selectStatus = 1;
        m_radioHasSet->setEnabled(true);
    } else {
        m_dpiInfo.selectStatus = 0;
        m_radioHasSet->setEnabled(false);
        m_radioHasSet->setChecked(false);
    }
    emit sigDpiConfigHaveChanged();
}

void DDpiConfigListItem::on_radioButton_hasSet_clicked()
{
    emit sigDpiConfigSetToMouse();
}

void DDpiConfigListItem::mousePressEvent(QMouseEvent *event)
{
    // Reports the level type, not the level index that triggerMouseClicked sends; accepting keeps
    // the press from reaching the parent list.
    emit sigDpiConfigItemMouseClicked(m_levelType);
    event->accept();
}

void DDpiConfigListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Accepted and ignored, so a double click does not reach the parent either.
    event->accept();
}
