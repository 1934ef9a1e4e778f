/*
 * Makes a key switch to another profile: a combo box lists the device's profiles read from the
 * profile XML, and OK writes the chosen profile's index as the key's value. The constructor builds
 * a panel with a title and the combo, then the OK and Cancel frame; on_pushButton_OK_clicked is
 * reached only through connectSlotsByName, by the name of its button. loadKeyFunction rebuilds the
 * list on every call and preselects the profile the key already switches to, going from index to
 * name through m_profileNameMap.
 */
#include "ui/mainwidget/devicePage/keyFunction/DChangProfilePage.h"

#include "config/DDataManager.h"
#include "widgets/ComboPopupPlacement.h"
#include "widgets/ComboSides.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "device/KeyOperateType.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DChangProfilePage::DChangProfilePage(QWidget *parent)
    : DKeyFunctionPageBase(parent)
{
    setObjectName(QStringLiteral("DChangProfilePage"));
    resize(222, 523);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(9);
    QVBoxLayout *inner = addPanel(column, "frame_4", "verticalLayout_6");
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label_2"));
    // Bold and long in some languages: wrapped within the panel.
    m_title->setWordWrap(true);
    inner->addWidget(m_title);
    m_profiles = new QComboBox(this);
    m_profiles->setObjectName(QStringLiteral("comboBox_Profile"));
    m_profiles->setMinimumHeight(26);
    ComboPopupPlacement::apply(m_profiles);
    ComboSides::keep(m_profiles);
    inner->addWidget(m_profiles);
    column->addWidget(createButtonFrame(&m_ok, &m_cancel));
    // The expanding spacer keeps the panel and the buttons at the top of the page.
    column->addItem(new QSpacerItem(20, 381, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Called after every child exists: connectSlotsByName connects only to objects it can find at
    // the time.
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

void DChangProfilePage::retranslate()
{
    setWindowTitle(tr("Form"));
    m_title->setText(tr("Assign proFile"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DChangProfilePage::applyTheme()
{
    // The theme is read on each call, so calling applyTheme again after a theme change restyles
    // the page.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_title->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QLabel#label_2{color:rgb(%1);font:bold 10pt \"%2\";}").arg(theme.TextDefaultColor, theme.TextFont)));
    m_profiles->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QComboBox{background-color:rgb(%1);border:1px solid rgb(%2);color:rgb(%2);"
                       "font:bold 10pt \"%4\";}QComboBox:hover{border:1px solid rgb(%3);}"
                       "QComboBox QAbstractItemView::item{height:40px;padding-left:10px;}"
                       "QComboBox QAbstractItemView{outline:0px;selection-background-color:rgb(255,35,76);}"
                       "QComboBox::drop-down{width:20px;background:transparent;"
                       "subcontrol-position:top right;}"
                       "QComboBox::down-arrow{image:url(:/images/publicIco/comboxDef.png);width:10px;height:10px;}"
                       "QComboBox::down-arrow:on{image:url(:/images/publicIco/comboxSel.png);}")
            .arg(theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)
        + styleSheetColours::comboPopup(theme.DeviceControlDefaultColor, theme.TextDefaultColor, theme.AllThemeColor)
        + ComboSides::sheet()));
    m_buttonFrame->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet()));
}

void DChangProfilePage::loadKeyFunction()
{
    // Keeps clear and addItem from emitting index changes while the list is rebuilt; the block
    // ends with the method.
    const QSignalBlocker blocker(m_profiles);
    m_profiles->clear();
    m_profileNameMap.clear();
    // Without an XML interface or a path the list stays empty and the index is -1.
    if (m_xml && !m_profileXmlPath.isEmpty()) {
        for (const auto &node : m_xml->SelectAllNodes(profilePath())) {
            const QString index = QString::fromStdString(node.first);
            const QString name = QString::fromUtf8(node.second.c_str());
            // The item data keeps the profile index as text, which OK reads back.
            m_profiles->addItem(name, index);
            // Two nodes with one index: the map keeps the later name while the combo lists both.
            m_profileNameMap.insert(index.toInt(), name);
        }
    }
    // The first profile is the default, none when the list is empty.
    m_profiles->setCurrentIndex(m_profiles->count() ? 0 : -1);
    const customKeyInfo item = readKeyItem();
    if (holdsKind(item, OperateSwitchProfile)) {
        bool ok = false;
        // A value that does not parse, or names an index not listed, leaves the first profile
        // selected.
        const int target = fixedTextRead(item.Value).trimmed().toInt(&ok);
        // By name: of two profiles with one name the first is shown.
        if (ok && m_profileNameMap.contains(target))
            m_profiles->setCurrentIndex(m_profiles->findText(m_profileNameMap.value(target)));
    }
}

// With no profile listed there is nothing to switch to: nothing is written.
void DChangProfilePage::on_pushButton_OK_clicked()
{
    if (m_profiles->currentIndex() < 0)
        return;
    // The data is parsed and printed again, so data that is not a number is written as 0.
    saveKeyItem(OperateSwitchProfile, QString::number(m_profiles->currentData().toString().toInt()));
}
