/*
 * Page that binds a macro from the macro file to a key. The key gets one of four play modes and,
 * for mode 2, a repeat count from 1 to 255. loadKeyFunction resets the form and fills the combo
 * box from the macro file, with each entry's index as item data. It then shows the key's stored
 * macro item, if the key has one. OK calls saveKeyFunction; in on-board mode, every change of
 * radio, count or macro calls it too. saveKeyFunction, in one save, copies the macro's events into
 * the profile and replaces the key's item with an OperateMacro item whose value is the macro
 * index.
 */
#include "ui/mainwidget/devicePage/keyFunction/DMacroCmdPage.h"

#include "config/DDataManager.h"
#include "widgets/ComboPopupPlacement.h"
#include "widgets/ComboSides.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/KeyOperateType.h"
#include "widgets/WrapRadioButton.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// MacroPlayMode 1 to 4, in the order the radios stand.
const char *const radioNames[4] = {"radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                                   "radioButton_playWhellKeyPress"};

// The name a profile binds a macro under, for example "Macro3" for index 3. The same name is used
// to delete the old binding and to add the new one.
QByteArray bindName(int macroIndex)
{
    return QStringLiteral("Macro%1").arg(macroIndex).toUtf8();
}

} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
    setObjectName(QStringLiteral("DMacroCmdPage"));
    resize(259, 551);
    buildForm();
    // The validator is parented to the count edit and accepts 1 to 255. An empty text or "0" is
    // never Acceptable, so countAccepted rejects it.
    m_countValidator = new QIntValidator(1, 255, m_count);
    m_count->setValidator(m_countValidator);
    // Slots are connected only after buildForm, so the radios, the count edit, the combo box and
    // the OK button already carry the object names the slots match.
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DMacroCmdPage::buildForm()
{
    QVBoxLayout *column = createPageColumn();

    m_playTypeFrame = createPanelFrame(this, "frame_3");
    auto *playLayout = new QVBoxLayout(m_playTypeFrame);
    playLayout->setSpacing(15);
    m_playTypeLabel = new QLabel(m_playTypeFrame);
    m_playTypeLabel->setObjectName(QStringLiteral("label"));
    m_playTypeLabel->setWordWrap(true);
    playLayout->addWidget(m_playTypeLabel);
    // m_radios[n] stands for play mode n+1, and each radio is named from radioNames so the
    // on_…_clicked slots below bind to it.
    for (int n = 0; n < 4; ++n) {
        m_radios[n] = new WrapRadioButton(m_playTypeFrame);
        m_radios[n]->setObjectName(QLatin1String(radioNames[n]));
        playLayout->addWidget(m_radios[n]);
    }
    // Mode 1, play once, is checked by default.
    m_radios[0]->setChecked(true);
    column->addWidget(m_playTypeFrame);

    auto *macroFrame = new QFrame(this);
    macroFrame->setObjectName(QStringLiteral("frame_4"));
    auto *macroLayout = new QVBoxLayout(macroFrame);
    m_macroLabel = new QLabel(macroFrame);
    m_macroLabel->setObjectName(QStringLiteral("label_2"));
    m_macroLabel->setWordWrap(true);
    macroLayout->addWidget(m_macroLabel);
    m_macroBox = new QComboBox(macroFrame);
    m_macroBox->setObjectName(QStringLiteral("comboBox_Macro"));
    m_macroBox->setMinimumHeight(26);
    ComboPopupPlacement::apply(m_macroBox);
    ComboSides::keep(m_macroBox);
    macroLayout->addWidget(m_macroBox);
    column->addWidget(macroFrame);

    m_countFrame = new QFrame(this);
    m_countFrame->setObjectName(QStringLiteral("frame_5"));
    auto *countLayout = new QVBoxLayout(m_countFrame);
    m_countLabel = new QLabel(m_countFrame);
    m_countLabel->setObjectName(QStringLiteral("label_3"));
    m_countLabel->setWordWrap(true);
    countLayout->addWidget(m_countLabel);
    m_count = new QLineEdit(m_countFrame);
    m_count->setObjectName(QStringLiteral("lineEdit_playMany"));
    m_count->setMinimumHeight(26);
    m_count->setText(QStringLiteral("1"));
    // The count stays disabled, and its frame hidden, until mode 2 is chosen or loaded.
    m_count->setEnabled(false);
    countLayout->addWidget(m_count);
    m_countFrame->hide();
    column->addWidget(m_countFrame);

    column->addWidget(createButtonFrame(&m_ok, &m_cancel));
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void DMacroCmdPage::retranslate()
{
    setWindowTitle(tr("Form"));
    m_playTypeLabel->setText(tr("Play Type"));
    m_radios[0]->setText(tr("Play once"));
    m_radios[1]->setText(tr("Play multiple times"));
    m_radios[2]->setText(tr("Continous playback on/off"));
    m_radios[3]->setText(tr("Play while assigned key is pressed"));
    for (int n = 1; n < 4; ++n)
        m_radios[n]->setToolTip(m_radios[n]->text());
    m_macroLabel->setText(tr("Assign Macro"));
    m_countLabel->setText(tr("Play Number"));
    m_count->setPlaceholderText(tr("Play Number 1,2,3..."));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DMacroCmdPage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel{color:rgb(%1);font:bold 10pt \"%4\";}"
                                 "QRadioButton{color:rgb(%1);font:bold 10pt \"%4\";spacing:3px;}"
                                 "QRadioButton:checked{color:rgb(%2);}"
                                 "QRadioButton::indicator:checked{background-color:rgb(%2);border-radius:6px;"
                                 "border:2px solid white;}"
                                 "QLineEdit{color:rgb(%1);font:bold 10pt \"%4\";background-color:rgb(%3);"
                                 "border:1px solid rgb(%1);}"
                                 "QLineEdit:hover{border:1px solid rgb(%2);}"
                                 "QLineEdit:pressed{border:1px solid rgb(%2);}")
                      .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.MacroLeftBgColor, theme.TextFont)));
    m_playTypeFrame->setStyleSheet(QStringLiteral("QFrame#frame_3{background-color: transparent;}"));
    m_macroBox->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QComboBox{background-color:rgb(%1);border:1px solid rgb(%2);color:rgb(%2);"
                       "font:bold 10pt \"%4\";}"
                       "QComboBox:hover{border:1px solid rgb(%3);}"
                       "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;}"
                       "QComboBox QAbstractItemView{outline:0px;}"
                       "QComboBox::drop-down{width:20px;background:transparent;border:none;}"
                       "QComboBox::down-arrow{border-image:url(:/images/publicIco/comboxDef.png);width:10px;"
                       "height:10px;}"
                       "QComboBox::down-arrow:on{border-image:url(:/images/publicIco/comboxSel.png);"
                       "selection-background-color:rgb(255, 35, 76);}")
            .arg(theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)
        + styleSheetColours::comboPopup(theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.AllThemeColor)
        + ComboSides::sheet()));
    m_buttonFrame->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet()));
}

void DMacroCmdPage::loadMacroList()
{
    // Both the box and the name map are emptied first. A missing store or file therefore leaves no
    // entries, and shownMacroIndex gives 0.
    m_macroBox->clear();
    m_macroNameMap.clear();
    if (!m_xml || m_macroXmlPath.isEmpty())
        return;
    // Each node pairs an index text with a macro name. The index is stored as item data, so macros
    // that share a name stay apart.
    for (const auto &node : m_xml->SelectAllNodes(macroPath())) {
        bool ok = false;
        const int index = QString::fromStdString(node.first).toInt(&ok);
        // An entry that could not be bound again is not offered.
        if (!ok || index <= 0)
            continue;
        const QString name = QString::fromStdString(node.second);
        m_macroBox->addItem(name, index);
        m_macroNameMap.insert(index, name);
    }
}

int DMacroCmdPage::shownMacroIndex() const
{
    // 0 stands for "no macro shown", which saveKeyFunction refuses to save.
    return m_macroBox->currentIndex() < 0 ? 0 : m_macroBox->currentData().toInt();
}

QRadioButton *DMacroCmdPage::radioOfMode(int mode) const
{
    // Returns nullptr for any mode outside 1..4; loadKeyFunction uses that to fall back to mode 1.
    return mode >= 1 && mode <= 4 ? m_radios[mode - 1] : nullptr;
}

void DMacroCmdPage::loadKeyFunction()
{
    // Signals are blocked while the form is reset. Otherwise the change slots would run and, in
    // on-board mode, save the defaults over the key's item.
    const QSignalBlocker blockBox(m_macroBox);
    const QSignalBlocker blockCount(m_count);
    m_macroIndex = 0;
    m_repeatNum = 1;
    m_playMode = 1;
    m_radios[0]->setChecked(true);
    m_count->setText(QStringLiteral("1"));
    m_count->setEnabled(false);
    loadMacroList();
    // The first macro is shown by default, or none when the list is empty.
    m_macroBox->setCurrentIndex(m_macroBox->count() > 0 ? 0 : -1);

    const customKeyInfo item = readKeyItem();
    // A key without an item, or whose item is not a macro, keeps the defaults, and m_macroIndex
    // follows the first entry of the list.
    if (fixedTextRead(item.keyCode).trimmed() == QLatin1String("-1")
        || fixedTextRead(item.operateType).trimmed() != QString::number(OperateMacro)) {
        m_countFrame->hide();
        m_macroIndex = shownMacroIndex();
        return;
    }
    // A stored mode outside 1..4, or one that is not a number, falls back to mode 1; for example,
    // "7" shows Play once.
    int mode = fixedTextRead(item.mode).trimmed().toInt();
    if (!radioOfMode(mode))
        mode = 1;
    radioOfMode(mode)->setChecked(true);
    const QString repeat = fixedTextRead(item.repeatNum).trimmed();
    // The stored count is shown and editable only in mode 2. Other modes show 1 with the count
    // frame hidden.
    if (mode == 2) {
        m_count->setText(repeat);
        m_count->setEnabled(true);
        m_countFrame->show();
    } else {
        m_count->setText(QStringLiteral("1"));
        m_countFrame->hide();
    }
    // The stored macro is shown by its index, so OK keeps it even when two
    // macros share a name; a macro the file lacks shows (and saves) the
    // first entry.
    const int stored = m_macroBox->findData(fixedTextRead(item.Value).trimmed().toInt());
    if (stored >= 0)
        m_macroBox->setCurrentIndex(stored);
    m_macroIndex = shownMacroIndex();
    // For example, a stored mode 2 with repeat "5" gives m_repeatNum 5, while an unreadable repeat
    // gives 0.
    m_repeatNum = mode == 2 ? repeat.toInt() : 1;
    m_playMode = mode;
}

void DMacroCmdPage::choosePlayMode(int mode)
{
    // The count edit is visible and usable only in mode 2.
    m_countFrame->setVisible(mode == 2);
    m_count->setEnabled(mode == 2);
    m_playMode = mode;
    // On-board mode has no OK button, so each choice is saved at once.
    if (m_onboardMode == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_radioButton_playOne_clicked() { choosePlayMode(1); }
void DMacroCmdPage::on_radioButton_playMany_clicked() { choosePlayMode(2); }
void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked() { choosePlayMode(3); }
void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked() { choosePlayMode(4); }

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &text)
{
    qDebug().noquote() << "--------------- lineEdit_playMany ----------------- textChanged:" << text;
    // Empty or non-numeric text yields 0. The OK path checks the count with the validator again
    // before it saves.
    m_repeatNum = text.toInt();
    if (m_onboardMode == 1)
        on_pushButton_OK_clicked();
}

void DMacroCmdPage::on_comboBox_Macro_currentIndexChanged(const QString &text)
{
    // Reads the chosen entry's index from its item data, not from its text.
    m_macroIndex = shownMacroIndex();
    qDebug().noquote() << "--------------- Macro playWhellKeyPress ----------------- arg1:" << text
                       << "  macroIndex:" << m_macroIndex;
    if (m_onboardMode == 1)
        on_pushButton_OK_clicked();
}

bool DMacroCmdPage::countAccepted() const
{
    QString text = m_count->text();
    int position = 0;
    // validate takes its arguments by non-const reference, so copies of the text and position are
    // passed.
    return m_countValidator->validate(text, position) == QValidator::Acceptable;
}

void DMacroCmdPage::on_pushButton_OK_clicked()
{
    // The checked radio decides the mode. If none is checked, nothing is saved.
    for (int mode = 1; mode <= 4; ++mode) {
        if (!radioOfMode(mode)->isChecked())
            continue;
        m_playMode = mode;
        if (mode == 2) {
            // An empty count or 0 would store a macro that never plays.
            if (!countAccepted())
                return;
            // The validated count replaces whatever the text-changed slot stored.
            m_repeatNum = m_count->text().toInt();
        }
        // Modes other than 2 always save a count of 1, together with the index of the macro the
        // box shows.
        saveKeyFunction(mode == 2 ? m_repeatNum : 1, mode, shownMacroIndex());
        return;
    }
}

void DMacroCmdPage::saveKeyFunction(int repeatNum, int mode, int macroIndex)
{
    // With no macro chosen (index 0), nothing is saved or announced.
    if (macroIndex <= 0)
        return;
    // Forced to 1 here as well, so every caller stores 1 for any mode other than 2.
    if (mode != 2)
        repeatNum = 1;
    m_macroIndex = macroIndex;
    // The profile's copy of the macro and the key's item, in one write.
    saveAndAnnounce([&] {
        bindMacroToProfile(macroIndex);
        replaceKeyItem(OperateMacro, QString::number(macroIndex), repeatNum, mode);
    });
}

void DMacroCmdPage::bindMacroToProfile(int macroIndex)
{
    if (!m_xml || macroIndex <= 0)
        return;
    const std::string path = profilePath();
    const QByteArray profile = profileText();
    const QByteArray index = QByteArray::number(macroIndex);
    const QByteArray name = bindName(macroIndex);
    // The old binding under this index and name is deleted first, so the added copy replaces it.
    m_xml->DeleteBindMacro(path, profile.constData(), index.constData(), name.constData());
    std::list<macroItemInfo> events;
    // The macro's events are read from the macro file by index and bind name, then written into
    // the profile under that same index and name.
    m_xml->SelectAll(macroPath(), index.constData(), name.toStdString(), &events);
    m_xml->AddBindMacro(path, profile.constData(), events, index.constData(), name.constData());
}
