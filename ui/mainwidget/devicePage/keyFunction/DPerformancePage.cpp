/*
 * Shows and stores the four key locks of one profile, together with a button that resets the
 * profile and one that opens the desktop's keyboard settings. The owner hands over the store and
 * profile file with setDeviceAndStore and setXmlFiles, and the index with setProfileIndex. Until
 * both the store and the path are set, loading shows every box unchecked, while saving and
 * resetting do nothing. loadFunctionSetting fills the boxes from the profile, and each box click
 * writes all four flags back through saveFunctionSetting.
 */
#include "ui/mainwidget/devicePage/keyFunction/DPerformancePage.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/functionSettingInfo.h"
#include "config/xmlInterface.h"
#include "platform/SettingsToolLauncher.h"
#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"
#include "widgets/LayoutMirror.h"
#include "widgets/WrapCheckBox.h"
#include "widgets/CaptionElide.h"

#include <QEvent>

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives each frame an object name, so the style sheets, which select frames by #name, can reach
// it.
QFrame *newPanelFrame(QWidget *parent, const char *name, QFrame::Shadow shadow = QFrame::Raised)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(shadow);
    return frame;
}

// A text as atoi reads it: its leading digits; none gives 0.
bool isOn(const char *field, std::size_t size)
{
    // Example: " 12abc" trims to "12abc", the digit scan stops at index 2 and "12" gives true.
    // "abc" or a lone "-" leaves nothing toInt can read, so it gives 0 and false.
    const QString text = fixedTextRead(field, size).trimmed();
    int end = 0;
    if (end < text.size() && (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return text.left(end).toInt() != 0;
}

// Top and bottom margin of the two columns of check boxes.
constexpr int kBoxColumnMargin = 5;

} // namespace

DPerformancePage::DPerformancePage(QWidget *parent)
    : QWidget(parent)
{
    // A name set by the parent is kept; only an unnamed page gets the default.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DPerformancePage"));
    buildForm();
    // Must follow buildForm. The on_<object>_clicked slots are bound through the object names set
    // there, and a widget created later would stay unconnected.
    QMetaObject::connectSlotsByName(this);
    retranslate();
    // Pins the page at 700 by 150, which replaces the 700 by 153 that buildForm resizes to.
    setFixedSize(700, 150);
    applyTheme();
}

void DPerformancePage::buildForm()
{
    resize(700, 153);
    // Nesting: the outer frame centres frame_7 between two expanding spacers. frame_7 stacks the
    // caption over frame_6, which splits into frame_4, holding the two check-box columns, and
    // frame_5, holding the two buttons.
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = newPanelFrame(this, "frame");
    outer->addWidget(m_frame);
    auto *centre = new QHBoxLayout(m_frame);
    centre->setObjectName(QStringLiteral("horizontalLayout_4"));
    QFrame *frame7 = newPanelFrame(m_frame, "frame_7");
    centre->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    centre->addWidget(frame7);
    centre->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *column = new QVBoxLayout(frame7);
    column->setObjectName(QStringLiteral("verticalLayout_4"));
    m_label11 = new QLabel(frame7);
    m_label11->setObjectName(QStringLiteral("label_11"));
    m_label11->setMaximumHeight(40);
    column->addWidget(m_label11);
    QFrame *frame6 = newPanelFrame(frame7, "frame_6");
    frame6->setMinimumHeight(88);
    column->addWidget(frame6);

    auto *row = new QHBoxLayout(frame6);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setContentsMargins(0, 0, 0, 0);
    m_frame4 = newPanelFrame(frame6, "frame_4");
    m_frame5 = newPanelFrame(frame6, "frame_5");
    row->addWidget(m_frame4);
    row->addWidget(m_frame5);

    auto *boxes = new QHBoxLayout(m_frame4);
    boxes->setObjectName(QStringLiteral("horizontalLayout_2"));
    boxes->setSpacing(15);
    boxes->setContentsMargins(0, 0, 10, 0);
    QFrame *frame3 = newPanelFrame(m_frame4, "frame_3");
    QFrame *frame2 = newPanelFrame(m_frame4, "frame_2");
    boxes->addWidget(frame3);
    boxes->addWidget(frame2);
    // The page's height is fixed; a caption that takes two lines in some
    // languages finds its room in the columns' top and bottom margins.
    auto *left = new QVBoxLayout(frame3);
    left->setObjectName(QStringLiteral("verticalLayout_3"));
    // Only the top and bottom change. The right margin is read back so that the layout's default
    // right margin stays.
    left->setContentsMargins(0, kBoxColumnMargin, left->contentsMargins().right(), kBoxColumnMargin);
    auto *right = new QVBoxLayout(frame2);
    right->setObjectName(QStringLiteral("verticalLayout"));
    right->setContentsMargins(9, kBoxColumnMargin, right->contentsMargins().right(), kBoxColumnMargin);
    auto box = [](QWidget *parent, const char *name) {
        auto *check = new WrapCheckBox(parent);
        check->setObjectName(QLatin1String(name));
        return check;
    };
    // The left column holds the Windows key and ALT+F4 boxes, the right column SHIFT+TAB and
    // ALT+TAB. These object names are what connectSlotsByName matches.
    m_windowsKey = box(frame3, "checkBox_disableWindowsKey");
    m_altF4 = box(frame3, "checkBox_disableALT_F4");
    m_shiftTab = box(frame2, "checkBox_disableSHIFT_TAB");
    m_altTab = box(frame2, "checkBox_disableALT_TAB");
    left->addWidget(m_windowsKey);
    left->addWidget(m_altF4);
    right->addWidget(m_shiftTab);
    right->addWidget(m_altTab);

    auto *buttons = new QVBoxLayout(m_frame5);
    buttons->setObjectName(QStringLiteral("verticalLayout_2"));
    buttons->setContentsMargins(10, 5, 0, 5);
    m_restore = new QPushButton(m_frame5);
    m_restore->setObjectName(QStringLiteral("pushButton_Restore"));
    m_restore->setMinimumHeight(30);
    m_keyboardProperties = new QPushButton(m_frame5);
    m_keyboardProperties->setObjectName(QStringLiteral("pushButton_keyboardProperties"));
    m_keyboardProperties->setMinimumSize(260, 30);
    CaptionElide::attach(m_keyboardProperties);
    buttons->addWidget(m_restore);
    // The expanding spacer pushes the reset button to the top of frame_5 and the properties button
    // to the bottom.
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttons->addWidget(m_keyboardProperties);
    // Check boxes against the line between the groups, buttons against the
    // far edge: right to left, the same edges mirrored.
    for (QLayout *layout : {static_cast<QLayout *>(boxes), static_cast<QLayout *>(left),
                            static_cast<QLayout *>(right), static_cast<QLayout *>(buttons)})
        LayoutMirror::keep(layout);
}

void DPerformancePage::changeEvent(QEvent *event)
{
    // frame_4's border side is worked out through LayoutMirror::side when the theme is applied, so
    // a change of layout direction must rebuild the sheets.
    if (event->type() == QEvent::LayoutDirectionChange)
        applyTheme();
    QWidget::changeEvent(event);
}

void DPerformancePage::retranslate()
{
    setWindowTitle(tr("Form"));
    m_label11->setText(tr("If Win Lock is on:"));
    m_windowsKey->setText(tr("Disable Windows key"));
    m_altF4->setText(tr("Disable ALT+F4"));
    m_shiftTab->setText(tr("Disable SHIFT+TAB"));
    m_altTab->setText(tr("Disable ALT+TAB"));
    m_restore->setText(tr("Reset current profile"));
    m_keyboardProperties->setText(tr("Wimdows Keyboard Properties"));
}

void DPerformancePage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // %1 and %2 take the default and checked text colours and %3 the font family, so unchecked and
    // checked captions differ in colour only.
    setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel,QCheckBox,QCheckBox:unchecked{color:rgb(%1);font:bold 10pt \"%3\";}"
                                 "QCheckBox:checked{color:rgb(%2);font:bold 10pt \"%3\";}"
                                 "QCheckBox::indicator{width:13px;height:13px;}"
                                 "QCheckBox::indicator:unchecked{image:url(:/images/publicIco/checkBoxDef.png);}"
                                 "QCheckBox::indicator:checked{image:url(:/images/publicIco/checkBoxSel.png);}")
                      .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)));
    // #frame limits the rule to the outer frame, so the nested frames do not pick up its rounded
    // background.
    m_frame->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QFrame#frame{border-radius:8px;border:0px solid rgb(%1);background-color:rgb(%2);}")
            .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor)));
    // border-%2 takes the side that LayoutMirror::side returns for Qt::RightEdge, giving frame_4 a
    // single divider line between it and frame_5.
    m_frame4->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame_4{border:none;border-%2:1px solid rgb(%1);}")
                                .arg(theme.DeviceControlDefaultColor, LayoutMirror::side(m_frame4, Qt::RightEdge))));
    m_frame5->setStyleSheet(styleSheetColours::normalise(DKeyFunctionPageBase::buttonFrameSheet()));
}

void DPerformancePage::setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DPerformancePage::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
}

// Paths are kept whole: a cut path would name another file.
void DPerformancePage::setXmlFiles(const QString &macroFilePath, const QString &profileFilePath)
{
    m_macroFilePath = macroFilePath;
    m_profileFilePath = profileFilePath;
}

void DPerformancePage::loadFunctionSetting()
{
    functionSettingInfo record;
    // Every field starts as "0" so that, when the store is not ready, the boxes all come out
    // unchecked instead of reflecting whatever the record held.
    for (char *field : {record.feature1, record.feature2, record.feature3, record.feature4})
        fixedTextCopy(field, sizeof record.feature1, "0");
    if (isReady()) {
        // The profile index is passed as decimal text, for example 3 becomes "3".
        const QByteArray index = QByteArray::number(m_profileIndex);
        m_xml->GetFunctionSetting(m_profileFilePath.toLocal8Bit().toStdString(), index.constData(), &record);
    }
    // Field order is feature1 ALT+TAB, feature2 ALT+F4, feature3 SHIFT+TAB and feature4 Windows
    // key. saveFunctionSetting passes its flags in the same order.
    m_altTab->setChecked(isOn(record.feature1, sizeof record.feature1));
    m_altF4->setChecked(isOn(record.feature2, sizeof record.feature2));
    m_shiftTab->setChecked(isOn(record.feature3, sizeof record.feature3));
    m_windowsKey->setChecked(isOn(record.feature4, sizeof record.feature4));
}

void DPerformancePage::saveFunctionSetting()
{
    // Without a store or profile path, a click changes only the box and nothing is written.
    if (!isReady())
        return;
    // Each box becomes "1" or "0". All four are written together, so a click on one box also
    // rewrites the other three from their present state.
    auto flag = [](const QCheckBox *box) { return QByteArray::number(box->isChecked() ? 1 : 0); };
    const QByteArray index = QByteArray::number(m_profileIndex);
    m_xml->SetFunctionSetting(m_profileFilePath.toLocal8Bit().toStdString(), index.constData(),
                              flag(m_altTab).constData(), flag(m_altF4).constData(), flag(m_shiftTab).constData(),
                              flag(m_windowsKey).constData());
}

void DPerformancePage::on_checkBox_disableALT_TAB_clicked()
{
    qDebug().noquote() << "--------------- disableALT_TAB -----------------";
    // clicked, unlike toggled, is not emitted by setChecked, so loadFunctionSetting filling the
    // boxes does not write back to the profile.
    saveFunctionSetting();
}

void DPerformancePage::on_checkBox_disableALT_F4_clicked()
{
    qDebug().noquote() << "--------------- disableALT_F4 -----------------";
    saveFunctionSetting();
}

void DPerformancePage::on_checkBox_disableSHIFT_TAB_clicked()
{
    qDebug().noquote() << "--------------- disableSHIFT_TAB -----------------";
    saveFunctionSetting();
}

void DPerformancePage::on_checkBox_disableWindowsKey_clicked()
{
    qDebug().noquote() << "--------------- disableWindowsKey -----------------";
    saveFunctionSetting();
}

void DPerformancePage::on_pushButton_Restore_clicked()
{
    // The reset itself is left to whoever handles the signal; without a ready store it is not even
    // requested.
    if (isReady())
        emit sigResetoreCurrentProfile();
}

// Started detached: the GUI thread answers the keyboard's key reports and
// must not wait for a settings window.
void DPerformancePage::on_pushButton_keyboardProperties_clicked()
{
    // A false return from open means no settings program was started, and the signal lets the
    // owner tell the user.
    if (!SettingsToolLauncher::instance()->open(SettingsToolLauncher::KeyboardSettings))
        emit sigSettingsToolNotFound();
}
