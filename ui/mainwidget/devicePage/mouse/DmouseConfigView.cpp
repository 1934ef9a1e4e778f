/*
 * Lays out and drives the mouse's DPI editor: a scrolling list of level rows on one side, and on
 * the other X/Y sliders, a colour area, a palette and R, G, B edits that edit the selected row.
 * Rows are rebuilt from the profile store through xmlInterface, keyed by the profile file path and
 * profile index, whenever loadDpiConfig runs (on theme or language change). Clicking a row makes
 * it m_selectedItem, loads its values into the editors, and from then on slider drags, colour
 * picks and edits write into that row. Slider and ring changes are saved on mouse release, and
 * every save or activation emits sigDpiConfigChanged. Without a store (no xml or an empty path)
 * the editors still work but nothing is read or written.
 */
#include "ui/mainwidget/devicePage/mouse/DmouseConfigView.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/themeColorInfo.h"
#include "config/customColorInfo.h"
#include "config/dpiConfigInfo.h"
#include "config/xmlInterface.h"
#include "ui/mainwidget/devicePage/lightEdit/BasicColorArea.h"
#include "ui/mainwidget/devicePage/lightEdit/SVColorArea.h"
#include "ui/mainwidget/devicePage/mouse/DDpiConfigListItem.h"
#include "widgets/LayoutMirror.h"
#include "widgets/NamedFrame.h"
#include "widgets/SliderFill.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <list>

namespace {

// Passing the owner to the layout's constructor installs the layout on that widget, so later
// owner->layout() calls return it. The default spacing is 6.
template <typename Layout>
Layout *newLayout(QWidget *owner, const char *name, int left = 0, int top = 0, int right = 0, int bottom = 0,
                  int spacing = 6)
{
    auto *layout = new Layout(owner);
    layout->setObjectName(name);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(spacing);
    return layout;
}

QLabel *newLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Builds a style sheet fragment for one font family and point size, e.g. ("Arial", 8) gives
// "font-family:'Arial';font-size:8pt;font-weight:bold;".
QString fontRule(const QString &family, int points)
{
    // Bold by name: a style sheet reads a number on the CSS scale, where
    // QFont's 75 for bold names the thinnest face.
    return QString("font-family:'%1';font-size:%2pt;font-weight:bold;").arg(family).arg(points);
}

} // namespace

DmouseConfigView::DmouseConfigView(QWidget *parent)
    : QWidget(parent)
{
    // buildForm must run first: every widget the following lines use, including the layouts of
    // m_frameColor and m_widgetBasicColor, is created there.
    buildForm();
    setFixedSize(700, 205);

    m_svColorArea = new SVColorArea(m_frameColor);
    connect(m_svColorArea, &SVColorArea::sigGetRGB, this, &DmouseConfigView::onGetRGB);
    connect(m_svColorArea, &SVColorArea::sigMoveingStatus, this, &DmouseConfigView::onMoveingStatus);
    connect(m_svColorArea, &SVColorArea::sigMouseIsPress, this, &DmouseConfigView::onSVColorAreaMouseIsPress);
    m_frameColor->layout()->addWidget(m_svColorArea);

    m_basicColorArea = new BasicColorArea(m_widgetBasicColor);
    m_basicColorArea->setMode(0);
    connect(m_basicColorArea, &BasicColorArea::colorItemSelcSignal, this, &DmouseConfigView::onColorItemSelcSignal);
    connect(m_basicColorArea, &BasicColorArea::sigAddColor, this, &DmouseConfigView::onAddColor);
    connect(m_basicColorArea, &BasicColorArea::sigDeleteColor, this, &DmouseConfigView::onDeleteColor);
    m_widgetBasicColor->layout()->addWidget(m_basicColorArea);

    // The Y row only appears once a selected row is in X/Y mode.
    m_frameY->hide();
    setRangeLabels();

    m_sliderX->installEventFilter(this);
    m_sliderY->installEventFilter(this);
    // Steps of 0: keys, the wheel and clicks on the groove leave the sliders
    // alone, so a level only changes by dragging and is saved on release.
    m_sliderX->setRange(m_dpiXMin, m_dpiXMax);
    m_sliderX->setSingleStep(0);
    m_sliderX->setPageStep(0);
    m_sliderY->setRange(m_dpiYMin, m_dpiYMax);
    m_sliderY->setSingleStep(0);
    m_sliderY->setPageStep(0);
    connect(m_sliderX, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueX);
    connect(m_sliderY, &QSlider::valueChanged, this, &DmouseConfigView::onSetValueY);
    connect(m_sliderX, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);
    connect(m_sliderY, &QSlider::sliderReleased, this, &DmouseConfigView::onSliderReleased);

    // These connections are made by hand; the slot names alone do not connect them because the
    // form is built in code.
    connect(m_checkBoxEnableXY, &QCheckBox::clicked, this, &DmouseConfigView::on_checkBox_EnableXY_clicked);
    connect(m_lineEditR, &QLineEdit::textChanged, this, &DmouseConfigView::on_lineEdit_R_textChanged);
    connect(m_lineEditG, &QLineEdit::textChanged, this, &DmouseConfigView::on_lineEdit_G_textChanged);
    connect(m_lineEditB, &QLineEdit::textChanged, this, &DmouseConfigView::on_lineEdit_B_textChanged);

    // applyTheme ends in loadDpiConfig, but no profile is set yet, so the list starts empty and no
    // row is selected.
    retranslateForm();
    applyTheme();
}

void DmouseConfigView::retranslateForm()
{
    setWindowTitle(tr("DmouseConfigView"));
    // The checkbox carries no text of its own; m_labelEnableXY below it is its caption.
    m_checkBoxEnableXY->setText(QString());
    m_labelEnableXY->setText(tr("Enable X/Y"));
    m_labelX->setText(tr("X"));
    m_labelY->setText(tr("Y"));
    m_labelR->setText(tr("R:"));
    m_labelG->setText(tr("G:"));
    m_labelB->setText(tr("B:"));
}

void DmouseConfigView::buildForm()
{
    auto *outer = newLayout<QHBoxLayout>(this, "horizontalLayout");
    m_frame = newFrame(this, "frame");
    outer->addWidget(m_frame);
    auto *frameLayout = newLayout<QHBoxLayout>(m_frame, "horizontalLayout_2", 30, 0, 0, 0);

    auto *dpiConfig = newFrame(m_frame, "frame_DpiConfig");
    frameLayout->addWidget(dpiConfig);
    auto *configLayout = newLayout<QVBoxLayout>(dpiConfig, "verticalLayout_18", 9, 6, 10, 0, 0);

    // Fixed at 140 px tall, so more levels than fit make the vertical scroll bar appear.
    auto *listHolder = new QWidget(dpiConfig);
    listHolder->setObjectName("widget_4");
    listHolder->setFixedHeight(140);
    listHolder->setMinimumWidth(300);
    listHolder->setStyleSheet(styleSheetColours::normalise(
        "QScrollBar:vertical{background:transparent;width:4px;margin:3px 0px 3px 0px;}"
        "QScrollBar::handle:vertical{background:rgba(0,0,0,20%);min-height:20px;border-radius:1px;}"
        "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgba(35,35,35);border-radius:4px;}"));
    configLayout->addWidget(listHolder);
    auto *listLayout = newLayout<QVBoxLayout>(listHolder, "verticalLayout_16", 0, 0, 0, 0, 0);
    m_scrollArea = new QScrollArea(listHolder);
    m_scrollArea->setObjectName("scrollArea_2");
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setLineWidth(0);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFocusPolicy(Qt::WheelFocus);
    // Created without a parent: setWidget below hands it to the scroll area.
    m_scrollContents = new QWidget;
    m_scrollContents->setObjectName("scrollAreaWidgetContents_2");
    m_scrollContents->setGeometry(0, 0, 384, 140);
    m_itemLayout = newLayout<QVBoxLayout>(m_scrollContents, "verticalLayout_17", 0, 0, 0, 0, 0);
    // This trailing stretch keeps the rows at the top; loadDpiItems relies on it being the
    // layout's last item, removing everything before it and inserting each row just ahead of it.
    m_itemLayout->addStretch();
    m_scrollArea->setWidget(m_scrollContents);
    listLayout->addWidget(m_scrollArea);

    m_frameBottomXY = newFrame(dpiConfig, "frame_BottomXY");
    configLayout->addWidget(m_frameBottomXY);
    auto *bottomLayout = newLayout<QHBoxLayout>(m_frameBottomXY, "horizontalLayout_3");
    auto *bottomLeft = newFrame(m_frameBottomXY, "frame_BottomLeft");
    bottomLeft->setFixedWidth(75);
    bottomLayout->addWidget(bottomLeft);
    auto *leftLayout = newLayout<QVBoxLayout>(bottomLeft, "verticalLayout_2", 0, 0, 0, 0, 3);
    leftLayout->addStretch();
    m_frame6 = newFrame(bottomLeft, "frame_6");
    auto *checkLayout = newLayout<QHBoxLayout>(m_frame6, "horizontalLayout_5");
    m_checkBoxEnableXY = new QCheckBox(m_frame6);
    m_checkBoxEnableXY->setObjectName("checkBox_EnableXY");
    m_checkBoxEnableXY->setFixedSize(12, 11);
    m_checkBoxEnableXY->setIconSize(QSize(12, 11));
    m_checkBoxEnableXY->setStyleSheet("QCheckBox::indicator{width:12px;height:11px;}"
                                      "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                                      "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}");
    checkLayout->addWidget(m_checkBoxEnableXY, 0, Qt::AlignHCenter);
    leftLayout->addWidget(m_frame6);
    m_labelEnableXY = newLabel(bottomLeft, "label");
    m_labelEnableXY->setAlignment(Qt::AlignCenter);
    m_labelEnableXY->setWordWrap(true);
    leftLayout->addWidget(m_labelEnableXY);
    leftLayout->addStretch();

    m_frameBottomRight = newFrame(m_frameBottomXY, "frame_BottomRight");
    bottomLayout->addWidget(m_frameBottomRight);
    auto *rightLayout = newLayout<QVBoxLayout>(m_frameBottomRight, "verticalLayout", 3, 0, 0, 0, 0);
    rightLayout->addStretch();
    auto *frameX = newFrame(m_frameBottomRight, "frame_X");
    auto *xLayout = newLayout<QHBoxLayout>(frameX, "horizontalLayout_6");
    m_labelX = newLabel(frameX, "label_3");
    xLayout->addWidget(m_labelX);
    m_sliderX = new QSlider(Qt::Horizontal, frameX);
    m_sliderX->setObjectName("horizontalSlider_X");
    m_sliderX->setMaximumHeight(15);
    m_sliderX->setTickPosition(QSlider::NoTicks);
    xLayout->addWidget(m_sliderX);
    rightLayout->addWidget(frameX);
    m_frameY = newFrame(m_frameBottomRight, "frame_Y");
    auto *yLayout = newLayout<QHBoxLayout>(m_frameY, "horizontalLayout_7");
    m_labelY = newLabel(m_frameY, "label_2");
    yLayout->addWidget(m_labelY);
    m_sliderY = new QSlider(Qt::Horizontal, m_frameY);
    m_sliderY->setObjectName("horizontalSlider_Y");
    m_sliderY->setMaximumHeight(15);
    m_sliderY->setTickPosition(QSlider::NoTicks);
    yLayout->addWidget(m_sliderY);
    rightLayout->addWidget(m_frameY);
    m_frameXYnum = newFrame(m_frameBottomRight, "frame_XYnum");
    m_frameXYnum->setMaximumHeight(15);
    auto *numLayout = newLayout<QHBoxLayout>(m_frameXYnum, "horizontalLayout_8", 11, 0, 0, 0);
    m_labelMin = newLabel(m_frameXYnum, "label_XYminNUM");
    // Placeholder texts; setRangeLabels replaces both with the slider range times m_dpiStep.
    m_labelMin->setText("100");
    numLayout->addWidget(m_labelMin);
    numLayout->addStretch();
    m_labelMax = newLabel(m_frameXYnum, "label_XYmaxNUM");
    m_labelMax->setText("99999");
    m_labelMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numLayout->addWidget(m_labelMax);
    rightLayout->addWidget(m_frameXYnum);
    rightLayout->addStretch();

    m_frameDpiColor = newFrame(m_frame, "frame_DpiColor");
    m_frameDpiColor->setMinimumWidth(300);
    frameLayout->addWidget(m_frameDpiColor);
    auto *colorLayout = newLayout<QVBoxLayout>(m_frameDpiColor, "verticalLayout_3", 0, 0, 0, 0, 0);
    auto *frame4 = newFrame(m_frameDpiColor, "frame_4");
    colorLayout->addWidget(frame4);
    auto *frame4Layout = newLayout<QHBoxLayout>(frame4, "horizontalLayout_14");
    m_frameColor = newFrame(frame4, "frame_Color");
    m_frameColor->setMinimumSize(165, 165);
    newLayout<QHBoxLayout>(m_frameColor, "horizontalLayout_9", 0, 0, 0, 5);
    frame4Layout->addWidget(m_frameColor);
    m_frame9 = newFrame(frame4, "frame_9");
    // Narrow enough that the view's columns fit its width: squeezed, the
    // colour area would lie over the R, G and B captions right to left.
    m_frame9->setFixedWidth(170);
    frame4Layout->addWidget(m_frame9);
    auto *frame9Layout = newLayout<QVBoxLayout>(m_frame9, "verticalLayout_6", 6, 0, 0, 0);
    frame9Layout->addStretch();
    auto *frameAll = newFrame(m_frame9, "frame_ALL");
    frame9Layout->addWidget(frameAll);
    frame9Layout->addStretch();
    auto *allLayout = newLayout<QVBoxLayout>(frameAll, "verticalLayout_4", 0, 0, 0, 0, 0);
    auto *frameTop = newFrame(frameAll, "frame_Top");
    allLayout->addWidget(frameTop);
    auto *topLayout = newLayout<QHBoxLayout>(frameTop, "horizontalLayout_4", 5, 0, 0, 8, 10);
    auto *frameLeft = newFrame(frameTop, "frame_Left");
    topLayout->addWidget(frameLeft);
    auto *editLayout = newLayout<QVBoxLayout>(frameLeft, "verticalLayout_5");
    const char *rowNames[] = {"frame_7", "frame_8", "frame_5"};
    const char *labelNames[] = {"label_4", "label_5", "label_6"};
    const char *editNames[] = {"lineEdit_R", "lineEdit_G", "lineEdit_B"};
    // Pointers to the member pointers, so one loop can create the three rows and store each label
    // and edit in its own field.
    QLabel **labels[] = {&m_labelR, &m_labelG, &m_labelB};
    QLineEdit **edits[] = {&m_lineEditR, &m_lineEditG, &m_lineEditB};
    for (int n = 0; n < 3; ++n) {
        auto *row = newFrame(frameLeft, rowNames[n]);
        auto *rowLayout = newLayout<QHBoxLayout>(row, "horizontalLayout_row");
        *labels[n] = newLabel(row, labelNames[n]);
        (*labels[n])->setMinimumWidth(13);
        (*labels[n])->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        rowLayout->addWidget(*labels[n]);
        *edits[n] = new QLineEdit(row);
        (*edits[n])->setObjectName(editNames[n]);
        (*edits[n])->setMinimumWidth(34);
        (*edits[n])->setMaximumWidth(44);
        (*edits[n])->setFixedHeight(15);
        (*edits[n])->setMaxLength(3);
        (*edits[n])->setFocusPolicy(Qt::StrongFocus);
        rowLayout->addWidget(*edits[n]);
        editLayout->addWidget(row);
    }
    auto *frameRight = newFrame(frameTop, "frame_Right");
    frameRight->setMinimumHeight(20);
    topLayout->addWidget(frameRight);
    auto *swatchLayout = newLayout<QVBoxLayout>(frameRight, "verticalLayout_7", 0, 0, 0, 2);
    m_frameSelectColor = newFrame(frameRight, "frame_SelectColor");
    m_frameSelectColor->setMinimumWidth(35);
    m_frameSelectColor->setStyleSheet(styleSheetColours::normalise(
        "#frame_SelectColor{border-radius:3px;border:1px solid rgb(230,230,230);background-color:rgb(49,150,33);}"));
    swatchLayout->addWidget(m_frameSelectColor);
    swatchLayout->addStretch();
    topLayout->addStretch();
    auto *frameBottom = newFrame(frameAll, "frame_Bottom");
    frameBottom->setMaximumHeight(60);
    allLayout->addWidget(frameBottom);
    auto *paletteRow = newLayout<QHBoxLayout>(frameBottom, "horizontalLayout_10");
    m_widgetBasicColor = new QWidget(frameBottom);
    m_widgetBasicColor->setObjectName("widget_BasicColor");
    m_widgetBasicColor->setMinimumSize(120, 55);
    m_widgetBasicColor->setMaximumHeight(55);
    newLayout<QHBoxLayout>(m_widgetBasicColor, "horizontalLayout_16");
    paletteRow->addWidget(m_widgetBasicColor);
    paletteRow->addStretch();
    // Margins set against one side are mirrored right to left.
    for (QLayout *layout : {static_cast<QLayout *>(frameLayout), static_cast<QLayout *>(configLayout),
                            static_cast<QLayout *>(rightLayout), static_cast<QLayout *>(numLayout),
                            static_cast<QLayout *>(frame9Layout), static_cast<QLayout *>(topLayout)})
        LayoutMirror::keep(layout);
}

// The range labels show DPI, not slider units: each end of m_sliderX's range is multiplied by
// m_dpiStep.
void DmouseConfigView::setRangeLabels()
{
    m_labelMin->setText(QString::number(m_dpiXMin * m_dpiStep));
    m_labelMax->setText(QString::number(m_dpiXMax * m_dpiStep));
}

// A null path is stored as empty, and an empty path turns off every store read and write in this
// view.
void DmouseConfigView::setProfileFile(const char *profileFilePath, xmlInterface *xml)
{
    // Kept whole: a cut path would name another file.
    m_profileFilePath = QString::fromUtf8(profileFilePath ? profileFilePath : "");
    m_xml = xml;
}

std::string DmouseConfigView::storePath() const
{
    // The store takes a byte string in the local 8-bit encoding.
    return m_profileFilePath.toLocal8Bit().toStdString();
}

QByteArray DmouseConfigView::profileKey() const
{
    // The profile index as decimal text, e.g. 2 gives "2".
    return QByteArray::number(m_profileIndex);
}

void DmouseConfigView::retranslate()
{
    // Reloading rebuilds the rows and clears the selection; the active row is then selected again
    // by loadDpiItems.
    retranslateForm();
    setRangeLabels();
    loadDpiConfig();
}

void DmouseConfigView::applyTheme()
{
    // The theme is read once; its colour fields are substituted inside "rgb(%n)", so they hold
    // comma-separated components.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    const QString family = theme.TextFont;
    m_svColorArea->setKnobColor(themeColorInfo::colourOf(theme.TextCheckedColor));
    m_frame->setStyleSheet(styleSheetColours::normalise(
        QString("#frame{background-color:rgb(%1);border-radius:8px;border:none;}").arg(theme.DeviceBottomBgColor)));
    m_scrollArea->setStyleSheet("#scrollArea_2{background-color:transparent;}");
    m_scrollContents->setStyleSheet("#scrollAreaWidgetContents_2{background-color:transparent;}");
    applyDivider();
    m_frameBottomXY->setStyleSheet(styleSheetColours::normalise(QString("#frame_BottomXY{border:none;border-top:1px solid rgb(%1);}"
                                           "QLabel{color:rgb(%2);%3}")
                                       .arg(theme.DeviceControlDefaultColor, theme.TextCheckedColor, fontRule(family, 8))));
    m_frame9->setStyleSheet(styleSheetColours::normalise(QString("QLabel{color:rgb(%1);%2}"
                                    "QLineEdit{color:rgb(%1);border:1px solid rgb(%1);%3background-color:rgb(%4);}"
                                    "QLineEdit:hover,QLineEdit:focus{border:1px solid rgb(%5);}")
                                .arg(theme.TextDefaultColor, fontRule(family, 11), fontRule(family, 8),
                                     theme.DeviceRightBgColor, theme.TextCheckedColor)));
    m_frameBottomRight->setStyleSheet(styleSheetColours::normalise(
        QString("QSlider::groove:horizontal{height:4px;border-radius:2px;}"
                "QSlider::handle:horizontal{width:8px;border-radius:4px;margin:-3px 0px -3px 0px;"
                "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                "stop:0.6 rgb(%1),stop:0.778409 rgb(255,255,255));}")
            .arg(theme.TextCheckedColor)));
    // One rule, filled once with the checked colour and once with the slider's bottom colour, is
    // passed to SliderFill for both sliders.
    const QString page = QStringLiteral("background:rgb(%1);border-radius:2px;");
    for (QSlider *slider : {m_sliderX, m_sliderY})
        SliderFill::apply(slider, page.arg(theme.TextCheckedColor), page.arg(theme.DeviceColorToolSliderBottomColor));
    m_frameXYnum->setStyleSheet(styleSheetColours::normalise(QString("QLabel{color:rgb(%1);%2}").arg(theme.TextDefaultColor, fontRule(family, 8))));
    setRangeLabels();
    // The rows are rebuilt, so rows made under the old theme are replaced.
    loadDpiConfig();
}

// The line between the levels and the colour editor, on the editor's side
// that faces the levels.
void DmouseConfigView::applyDivider()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // LayoutMirror::side gives the side name to put in "border-%2", so the line follows the levels
    // when the layout is mirrored.
    m_frameDpiColor->setStyleSheet(styleSheetColours::normalise(
        QString("#frame_DpiColor{border:none;border-%2:1px solid rgb(%1);}")
            .arg(theme.DeviceControlDefaultColor, LayoutMirror::side(m_frameDpiColor, Qt::LeftEdge))));
}

void DmouseConfigView::changeEvent(QEvent *event)
{
    // The style sheet names one side explicitly, so it has to be rebuilt when the direction flips;
    // the other layouts are kept mirrored by LayoutMirror::keep.
    if (event->type() == QEvent::LayoutDirectionChange)
        applyDivider();
    QWidget::changeEvent(event);
}

void DmouseConfigView::setEnableXYVisible(bool visible)
{
    // Hides the checkbox and its caption only; the sliders and the Y row keep their own state.
    m_frame6->setVisible(visible);
    m_labelEnableXY->setVisible(visible);
}

void DmouseConfigView::loadDpiConfig()
{
    loadDpiItems();
    // Custom colours are cleared before the store check, so a view without a store shows none.
    m_basicColorArea->clearCustomColors();
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    std::list<customColorInfo> colors;
    m_xml->GetCustomColors(storePath(), profileKey().constData(), &colors);
    for (const customColorInfo &color : colors)
        m_basicColorArea->addCustomColor(color.index, qBound(0, color.colorR, 255), qBound(0, color.colorG, 255),
                                         qBound(0, color.colorB, 255));
}

void DmouseConfigView::loadDpiItems()
{
    // Everything but the final stretch is removed.
    while (m_itemLayout->count() > 1) {
        QLayoutItem *entry = m_itemLayout->takeAt(0);
        if (QWidget *row = entry->widget()) {
            // Detaching removes the row from view at once; the delete itself is left to the event
            // loop rather than done here.
            row->setParent(nullptr);
            row->deleteLater();
        }
        delete entry;
    }
    m_itemList.clear();
    m_itemMap.clear();
    // The old selection points at a row being deleted, so it is dropped; editors change nothing
    // until a row is selected again.
    m_selectedItem = nullptr;
    m_itemLayout->setSpacing(3);

    std::list<dpiConfigInfo> items;
    int usingIndex = 1;
    // Without a store, no rows are made and the active level stays 1.
    if (m_xml && !m_profileFilePath.isEmpty()) {
        m_xml->GetDpiItems(storePath(), profileKey().constData(), &items);
        usingIndex = m_xml->GetDpiUsingIndex(storePath(), profileKey().constData());
    }
    // Only the five normal levels can be active.
    m_usingIndex = qBound(1, usingIndex, 5);

    DDpiConfigListItem *active = nullptr;
    for (const dpiConfigInfo &info : items) {
        auto *row = new DDpiConfigListItem(info.index, m_scrollContents);
        row->setDpiConfigInfo(info, m_usingIndex);
        // With duplicate indices, the first row with the active index wins here and in m_itemMap,
        // while all of them go into m_itemList.
        if (info.index == m_usingIndex && !active)
            active = row;
        connect(row, &DDpiConfigListItem::sigDpiConfigItemMouseClicked, this,
                &DmouseConfigView::onDpiConfigItemMouseClicked);
        connect(row, &DDpiConfigListItem::sigDpiConfigSetToMouse, this, &DmouseConfigView::onDpiConfigSetToMouse);
        connect(row, &DDpiConfigListItem::sigDpiConfigHaveChanged, this, &DmouseConfigView::onDpiConfigHaveChanged);
        m_itemLayout->insertWidget(m_itemLayout->count() - 1, row);
        m_itemList.append(row);
        if (!m_itemMap.contains(info.index))
            m_itemMap.insert(info.index, row);
    }
    // The sniper caption of some languages is wider than the first column:
    // every row's first column takes its width.
    int lead = 0;
    for (DDpiConfigListItem *row : qAsConst(m_itemList))
        lead = qMax(lead, row->leadWidthNeeded());
    for (DDpiConfigListItem *row : qAsConst(m_itemList))
        row->setLeadWidth(lead);
    // Clicking selects the active row into the editors; setting it writes the active index back
    // only if it differs, and emits sigDpiConfigChanged. If no row carries the active index,
    // nothing is selected.
    if (active) {
        active->triggerMouseClicked();
        active->triggerSetToMouse();
    }
}

// Writes one row to the store under its level type. The change signal is emitted even when there
// is no store to write to.
void DmouseConfigView::saveDpiItem(DDpiConfigListItem *item)
{
    if (!item)
        return;
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->UpdateDpiItem(storePath(), profileKey().constData(), item->getLevelType(), item->getDpiConfigInfo());
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigItemMouseClicked(int)
{
    // sender() is only a row when the slot runs from a row's signal; any other caller gets null
    // and nothing happens.
    if (auto *row = qobject_cast<DDpiConfigListItem *>(sender()))
        selectItem(row);
}

void DmouseConfigView::selectItem(DDpiConfigListItem *item)
{
    // The darkening ring restarts from zero, so a darkness picked for the previous row is not
    // carried over.
    m_svColorArea->resetRingValue();
    for (DDpiConfigListItem *row : qAsConst(m_itemList)) {
        row->setSelected(row == item);
        if (row == item)
            m_selectedItem = row;
    }
    // item must not be null; it is dereferenced without a check.
    const dpiConfigInfo info = item->getDpiConfigInfo();
    m_checkBoxEnableXY->setChecked(item->getIsXY() != 0);
    m_frameY->setVisible(item->getIsXY() != 0);
    // m_selectedItem is already the new row, so when these values change the slider the
    // valueChanged slots write the DPI back into it; an unchanged value emits nothing.
    m_sliderX->setValue(info.dpiX / 100);
    m_sliderY->setValue(info.dpiY / 100);
    const QColor color = item->getDpiColor();
    m_colorR = color.red();
    m_colorG = color.green();
    m_colorB = color.blue();
    // m_colorR, m_colorG and m_colorB hold the base colour that the ring darkens.
    showCurrentColor(color);
}

void DmouseConfigView::onDpiConfigSetToMouse()
{
    auto *sender = qobject_cast<DDpiConfigListItem *>(this->sender());
    if (!sender)
        return;
    const int level = sender->getLevelType();
    // The store is written only when its active index differs from this row's level.
    if (m_xml && !m_profileFilePath.isEmpty()
        && m_xml->GetDpiUsingIndex(storePath(), profileKey().constData()) != level)
        m_xml->SetDpiUsingIndex(storePath(), profileKey().constData(), level);
    m_usingIndex = level;
    for (DDpiConfigListItem *row : qAsConst(m_itemList))
        row->setHasSet(row == sender);
    emit sigDpiConfigChanged();
}

void DmouseConfigView::onDpiConfigHaveChanged()
{
    saveDpiItem(qobject_cast<DDpiConfigListItem *>(sender()));
}

void DmouseConfigView::stepDpiLoop()
{
    // Tries up to five levels after the active one, wrapping 5 to 1, and activates the first that
    // exists and has a non-zero selectStatus. With the active level 4, the order is 5, 1, 2, 3, 4,
    // so the active level itself comes last and is re-activated if it alone is enabled.
    int level = m_usingIndex;
    for (int tried = 0; tried < 5; ++tried) {
        level = level + 1 > 5 ? 1 : level + 1;
        DDpiConfigListItem *row = m_itemMap.value(level, nullptr);
        if (!row || row->getDpiConfigInfo().selectStatus == 0)
            continue;
        row->triggerMouseClicked();
        row->triggerSetToMouse();
        return;
    }
    // No enabled level at all: the active one stays and is sent again.
    emit sigDpiConfigChanged();
}

// Slider units times m_dpiStep give the DPI; the row shows it and stores it as X. Nothing is saved
// until the slider is released.
void DmouseConfigView::onSetValueX(int ValueX)
{
    if (!m_selectedItem)
        return;
    m_selectedItem->setDpiValue(ValueX * m_dpiStep);
    m_selectedItem->setDpiX(ValueX * m_dpiStep);
}

void DmouseConfigView::onSetValueY(int ValueY)
{
    if (m_selectedItem)
        m_selectedItem->setDpiY(ValueY * m_dpiStep);
}

// Connected to both sliders; with steps of 0 a release is the only time a slider change is saved.
void DmouseConfigView::onSliderReleased()
{
    if (m_selectedItem)
        saveDpiItem(m_selectedItem);
}

// A pick on the colour area becomes the new base colour and goes straight into the selected row,
// which is then told it has changed.
void DmouseConfigView::onGetRGB(int r, int g, int b)
{
    m_colorR = r;
    m_colorG = g;
    m_colorB = b;
    showCurrentColor(QColor(r, g, b));
    if (!m_selectedItem)
        return;
    m_selectedItem->setDpiColor(QColor(r, g, b, 255));
    m_selectedItem->triggerHaveChanged();
}

// The ring value sets the HSV value, from 255 at 0 to 0 at 100; e.g. 40 gives (100-40)*2.55 = 153.
// A value of 0 leaves the colour alone.
void DmouseConfigView::onMoveingStatus(int valueRotate, int)
{
    if (valueRotate == 0)
        return;
    const int value = static_cast<int>((100 - valueRotate) * 2.55);
    // The stored base colour is not updated here, so each ring position darkens the same base and
    // steps do not add up.
    const QColor current(m_colorR, m_colorG, m_colorB);
    const QColor darker = QColor::fromHsv(current.hsvHue(), current.hsvSaturation(), qBound(0, value, 255), 255);
    showCurrentColor(darker);
    if (m_selectedItem)
        m_selectedItem->setDpiColor(darker);
}

void DmouseConfigView::onSVColorAreaMouseIsPress(bool isMousePress)
{
    // While this is set, applyRgbEdits does nothing, so typed R, G, B values do not override a
    // colour being dragged.
    m_svMousePressed = isMousePress;
    if (m_selectedItem)
        m_selectedItem->setMousePressed(isMousePress);
    if (isMousePress)
        return;
    // A colour darkened on the ring while the button was held has only been
    // shown; the release stores it, so what the mouse shows is what is saved.
    if (m_selectedItem)
        saveDpiItem(m_selectedItem);
    else
        emit sigDpiConfigChanged();
}

// A palette pick sets the base colour and the row's colour and restarts the ring; saving is left
// to other paths.
void DmouseConfigView::onColorItemSelcSignal(const QColor &color)
{
    m_colorR = color.red();
    m_colorG = color.green();
    m_colorB = color.blue();
    showCurrentColor(color);
    if (m_selectedItem)
        m_selectedItem->setDpiColor(color);
    m_svColorArea->resetRingValue();
}

void DmouseConfigView::onAddColor(int addIndex)
{
    // The new custom colour is taken from the R, G, B edits; unreadable entries count as 0.
    const int r = editNumber(m_lineEditR->text());
    const int g = editNumber(m_lineEditG->text());
    const int b = editNumber(m_lineEditB->text());
    // If the palette does not accept the colour, nothing is stored.
    if (!m_basicColorArea->addCustomColor(addIndex, r, g, b))
        return;
    if (!m_xml || m_profileFilePath.isEmpty())
        return;
    customColorInfo info;
    info.index = addIndex;
    info.actionStatus = 1;
    info.colorR = r;
    info.colorG = g;
    info.colorB = b;
    info.transparentNum = 128;
    m_xml->AddCustomColor(storePath(), profileKey().constData(), info);
}

void DmouseConfigView::onDeleteColor(int delIndex)
{
    // The store is asked to delete by the colour's index as decimal text.
    if (m_xml && !m_profileFilePath.isEmpty())
        m_xml->DeleteCustomColor(storePath(), profileKey().constData(), QByteArray::number(delIndex).constData());
}

void DmouseConfigView::on_checkBox_EnableXY_clicked()
{
    // The Y row follows the checkbox even when no row is selected, but only a selected row is
    // changed and saved.
    const bool on = m_checkBoxEnableXY->isChecked();
    m_frameY->setVisible(on);
    if (!m_selectedItem)
        return;
    m_selectedItem->setXYMode(on ? 1 : 0);
    // Switching either way copies X into Y, so a newly enabled Y starts equal to X; setting the Y
    // slider then passes through onSetValueY as well.
    m_selectedItem->setDpiY(m_selectedItem->getDpiX());
    m_sliderY->setValue(m_selectedItem->getDpiX() / 100);
    saveDpiItem(m_selectedItem);
}

// A negative or unreadable entry counts as 0; the edits take three
// characters, so "1e3" or "-5" can be typed.
int DmouseConfigView::editNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value > 0 ? value : 0;
}

void DmouseConfigView::on_lineEdit_R_textChanged(const QString &text)
{
    rgbEditChanged(m_lineEditR, text);
}

void DmouseConfigView::on_lineEdit_G_textChanged(const QString &text)
{
    rgbEditChanged(m_lineEditG, text);
}

void DmouseConfigView::on_lineEdit_B_textChanged(const QString &text)
{
    rgbEditChanged(m_lineEditB, text);
}

// e.g. typing 300 in R puts back the last value accepted by any of the three edits; that setText
// fires textChanged again with a valid value, which is then applied.
void DmouseConfigView::rgbEditChanged(QLineEdit *edit, const QString &text)
{
    const int value = editNumber(text);
    if (value > 255) {
        // The last accepted value is shared by the three edits.
        edit->setText(QString::number(m_lastRgbValue));
        return;
    }
    m_lastRgbValue = value;
    applyRgbEdits();
}

void DmouseConfigView::applyRgbEdits()
{
    if (m_svMousePressed)
        return;
    // Each edit is read on its own, so an empty G gives a colour with green 0.
    onColorItemSelcSignal(QColor(editNumber(m_lineEditR->text()), editNumber(m_lineEditG->text()),
                                 editNumber(m_lineEditB->text()), 255));
}

void DmouseConfigView::showCurrentColor(const QColor &color)
{
    // Signals are blocked while the edits are written, so showing a colour does not run
    // rgbEditChanged, which would reset the ring and overwrite the row's colour through
    // onColorItemSelcSignal.
    for (QLineEdit *edit : {m_lineEditR, m_lineEditG, m_lineEditB})
        edit->blockSignals(true);
    m_lineEditR->setText(QString::number(color.red()));
    m_lineEditG->setText(QString::number(color.green()));
    m_lineEditB->setText(QString::number(color.blue()));
    for (QLineEdit *edit : {m_lineEditR, m_lineEditG, m_lineEditB})
        edit->blockSignals(false);
    m_frameSelectColor->setStyleSheet(styleSheetColours::normalise(QString("#frame_SelectColor{border-radius:3px;border:1px solid "
                                              "rgba(230,230,230,128);background-color:rgb(%1,%2,%3);}")
                                          .arg(color.red())
                                          .arg(color.green())
                                          .arg(color.blue())));
}

bool DmouseConfigView::eventFilter(QObject *watched, QEvent *event)
{
    // Every event, including those of the two sliders this view watches, goes on to the default
    // handling unchanged.
    return QWidget::eventFilter(watched, event);
}
