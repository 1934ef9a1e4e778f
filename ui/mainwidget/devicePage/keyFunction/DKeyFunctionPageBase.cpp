/*
 * Holds what every key page shares and the helpers they build on. The setters record the key, the
 * store, the files, the profile and the on-board mode, and they should run before loadKeyFunction,
 * because reads use m_keyDec, m_profileXmlPath and m_profileIndex. readKeyItem and holdsKind
 * decide what a page loads. saveKeyItem and saveAndAnnounce send every write either through the
 * optional save scope or through a local xmlSaveBatch, and then emit the two save signals. The
 * file also builds the common widgets: the page column, raised panels, the OK/Cancel row with its
 * shared sheet, and the caption form of the default and disable pages.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyFunctionPageBase.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "config/xmlInterface.h"
#include "config/xmlSaveBatch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DKeyFunctionPageBase::DKeyFunctionPageBase(QWidget *parent)
    : QWidget(parent)
{
}

void DKeyFunctionPageBase::setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml)
{
    m_hid = hid;
    m_xml = xml;
}

void DKeyFunctionPageBase::setKeyInfo(int keyDec, const QString &keyCharacter)
{
    m_keyDec = keyDec;
    m_keyCharacter = keyCharacter;
    // The label exists only after buildCaptionForm. Pages without that form just keep the caption
    // for their saves.
    if (m_keyCharLabel)
        m_keyCharLabel->setText(keyCharacter);
}

// Paths are kept whole: a path cut to a fixed buffer would name another file.
void DKeyFunctionPageBase::setXmlFiles(const QString &macroXmlPath, const QString &profileXmlPath)
{
    m_macroXmlPath = macroXmlPath;
    m_profileXmlPath = profileXmlPath;
}

void DKeyFunctionPageBase::setOnboardMode(int onboard)
{
    m_onboardMode = onboard;
    // Only a page that built the button frame can hide it. Mode 1 hides OK/Cancel, and any other
    // value shows them.
    if (m_buttonFrame)
        m_buttonFrame->setVisible(onboard != 1);
}

customKeyInfo DKeyFunctionPageBase::readKeyItem() const
{
    customKeyInfo info;
    // Starts as the "no item" result, so every early return below reads keyCode as "-1".
    fixedTextCopy(info.keyCode, "-1");
    // -1 is the key code until setKeyInfo has run.
    if (!m_xml || m_profileXmlPath.isEmpty() || m_keyDec == -1)
        return info;
    const QByteArray key = QByteArray::number(m_keyDec);
    // The key is looked up by its decimal code within the current profile. For example, key 65 of
    // profile 2 is passed as the texts "65" and "2".
    m_xml->GetKeyItem(profilePath(), profileText().constData(), key.constData(), &info);
    return info;
}

bool DKeyFunctionPageBase::holdsKind(const customKeyInfo &item, int operateType)
{
    bool known = false;
    // A missing or non-numeric operateType leaves known false, so such an item never matches any
    // kind.
    const int kind = fixedTextRead(item.operateType).trimmed().toInt(&known);
    // All three must hold: the key has an item, its kind parses as a number, and that number
    // equals operateType.
    return fixedTextRead(item.keyCode).trimmed() != QLatin1String("-1") && known && kind == operateType;
}

QVBoxLayout *DKeyFunctionPageBase::addPanel(QVBoxLayout *column, const char *frameName, const char *layoutName)
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *inner = new QVBoxLayout(frame);
    inner->setObjectName(QLatin1String(layoutName));
    inner->setSpacing(9);
    inner->setContentsMargins(0, 0, 0, 0);
    column->addWidget(frame);
    return inner;
}

void DKeyFunctionPageBase::saveKeyItem(int operateType, const QString &value, int repeatNum, int mode)
{
    // Without a store nothing is written and nothing is announced.
    if (!m_xml)
        return;
    // The lambda captures the arguments by reference, so it has to run before saveKeyItem returns.
    saveAndAnnounce([&] { replaceKeyItem(operateType, value, repeatNum, mode); });
}

void DKeyFunctionPageBase::saveAndAnnounce(const std::function<void()> &edit)
{
    // A scope that takes the save returns true after running edit itself. With no scope, or with
    // one that declines, the page wraps edit in a single batch over its own profile file.
    if (!m_saveScope || !m_saveScope(*this, edit)) {
        // The batch lives only for this block, so the write it groups is over before
        // announceKeySaved runs.
        xmlSaveBatch batch(profilePath());
        edit();
    }
    // The announcement is made whichever path did the save, including when the scope took it.
    announceKeySaved();
}

void DKeyFunctionPageBase::replaceKeyItem(int operateType, const QString &value, int repeatNum, int mode)
{
    if (!m_xml)
        return;
    const std::string path = profilePath();
    const QByteArray profile = profileText();
    const QByteArray keyCode = QByteArray::number(m_keyDec);
    // UTF-8, so that translated captions survive; Latin-1 would turn them into "?".
    const QByteArray keyChar = m_keyCharacter.toUtf8();
    // The old item is deleted first, so the add replaces the key's item instead of standing beside
    // it.
    m_xml->DeleteKeyItem(path, profile.constData(), keyCode.constData(), keyChar.constData());
    // Every number goes to the store as decimal text; for example, a plain saveKeyItem passes
    // repeat "1" and mode "1". The value goes as UTF-8.
    m_xml->AddKeyItem(path, profile.constData(), keyCode.constData(), keyChar.constData(),
                      QByteArray::number(operateType).constData(), QByteArray::number(repeatNum).constData(),
                      QByteArray::number(mode).constData(), value.toUtf8().constData());
}

void DKeyFunctionPageBase::announceKeySaved()
{
    // The keyboard refresh comes first, then the success signal.
    emit sigShoudUpdateKeyboard(m_keyDec);
    emit sigCustomKeyInfoSaveSuccessful();
}

QFrame *DKeyFunctionPageBase::createPanelFrame(QWidget *parent, const char *objectName)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QVBoxLayout *DKeyFunctionPageBase::createPageColumn()
{
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(9);
    // The page's container in the menu's editor column already keeps the
    // style's margin from the column's edges, and the column is narrower
    // than the form: the sides give their room to the captions.
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(0, margins.top(), 0, margins.bottom());
    return column;
}

QFrame *DKeyFunctionPageBase::createButtonFrame(QPushButton **ok, QPushButton **cancel)
{
    // The buttons get the object names that connectSlotsByName binds. A page must therefore build
    // this frame before it connects its slots by name.
    QFrame *frame = createPanelFrame(this, "frame");
    auto *row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(15);
    row->setContentsMargins(0, row->contentsMargins().top(), 0, 0);
    *ok = new QPushButton(frame);
    (*ok)->setObjectName(QStringLiteral("pushButton_OK"));
    *cancel = new QPushButton(frame);
    (*cancel)->setObjectName(QStringLiteral("pushButton_Cancel"));
    for (QPushButton *button : {*ok, *cancel}) {
        button->setMinimumHeight(30);
        // Each button is 30 high and at most 73 wide, and the two stand 15 apart in the row.
        button->setMaximumSize(73, 30);
        row->addWidget(button);
    }
    // Cancel only asks the device page for the default page.
    connect(*cancel, &QPushButton::clicked, this, &DKeyFunctionPageBase::sigClickedCancel);
    // Kept for setOnboardMode and for the pages' applyTheme, which style this frame. Both need
    // createButtonFrame to have run first.
    m_buttonFrame = frame;
    return frame;
}

QString DKeyFunctionPageBase::buttonFrameSheet(int cornerRadius)
{
    // The placeholders are: %1 border, %2 background, %3 hover tint (alpha 130) and pressed fill,
    // %4 text, %5 pressed text and hover/pressed border, %6 font, %7 corner radius. For example,
    // buttonFrameSheet(0) gives square corners.
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    return QStringLiteral("QPushButton{border-radius:%7px;border:1px solid rgb(%1);background-color:rgb(%2);"
                          "color:rgb(%4);font:bold 10pt \"%6\";}"
                          "QPushButton:hover{background-color:rgba(%3, 130);border:1px solid rgb(%5);}"
                          "QPushButton:pressed{color:rgb(%5);background-color:rgb(%3);border:1px solid rgb(%5);}")
        .arg(theme.DeviceBorderColor, theme.DeviceControlDefaultColor, theme.DeviceControlHoverColor,
             theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont, QString::number(cornerRadius));
}

QString DKeyFunctionPageBase::textBoxPageSheet()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // The placeholders are: %1 text and border, %2 box background, %3 border on hover or press, %4
    // font. Pages set this sheet on themselves so it reaches every label and text box they hold.
    return QStringLiteral("QLabel{color:rgb(%1);font:bold 10pt \"%4\";}"
                          "QTextEdit{color:rgb(%1);background-color:rgb(%2);border:1px solid rgb(%1);"
                          "font:bold 10pt \"%4\";}"
                          "QTextEdit:hover,QTextEdit:pressed{border:1px solid rgb(%3);}")
        .arg(theme.TextDefaultColor, theme.DeviceRightBgColor, theme.TextCheckedColor, theme.TextFont);
}

void DKeyFunctionPageBase::buildCaptionForm(int spacerHeight)
{
    // Builds the whole caption form. m_title, m_keyCharLabel and the button frame must exist
    // before retranslateCaptionForm and applyCaptionFormTheme touch them.
    QVBoxLayout *column = createPageColumn();

    QFrame *titleFrame = createPanelFrame(this, "frame_5");
    auto *titleLayout = new QVBoxLayout(titleFrame);
    titleLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    titleLayout->setSpacing(9);
    // Sets 9 above the title and no side margins, and keeps the style's bottom margin.
    titleLayout->setContentsMargins(0, 9, 0, titleLayout->contentsMargins().bottom());
    m_title = new QLabel(titleFrame);
    m_title->setObjectName(QStringLiteral("label_3"));
    m_title->setMinimumHeight(30);
    m_title->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_title);
    column->addWidget(titleFrame);

    QFrame *keyFrame = createPanelFrame(this, "frame_12");
    auto *keyLayout = new QHBoxLayout(keyFrame);
    keyLayout->setObjectName(QStringLiteral("horizontalLayout_8"));
    keyLayout->setContentsMargins(0, 0, 0, 0);
    m_keyCharLabel = new QLabel(keyFrame);
    m_keyCharLabel->setObjectName(QStringLiteral("label_KeyChar"));
    m_keyCharLabel->setMinimumHeight(30);
    m_keyCharLabel->setMaximumSize(163, 30);
    m_keyCharLabel->setAlignment(Qt::AlignCenter);
    keyLayout->addWidget(m_keyCharLabel);
    column->addWidget(keyFrame);

    column->addWidget(createButtonFrame(&m_okButton, &m_cancelButton));
    // The expanding spacer pushes the panels to the top. spacerHeight is only its preferred
    // height, for example 238 on the disable page.
    column->addItem(new QSpacerItem(20, spacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void DKeyFunctionPageBase::retranslateCaptionForm(const QString &title, const QString &placeholder)
{
    setWindowTitle(tr("Form"));
    m_title->setText(title);
    // This overwrites any caption set by setKeyInfo; the key's caption returns with the next
    // setKeyInfo.
    m_keyCharLabel->setText(placeholder);
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
}

void DKeyFunctionPageBase::applyCaptionFormTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_title->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QLabel#label_3{color:rgb(%1);font:bold 11pt \"%2\";}").arg(theme.TextDefaultColor, theme.TextFont)));
    // The caption box uses the checked-text colour for both its text and its border, while the
    // title uses the default text colour.
    m_keyCharLabel->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QLabel#label_KeyChar{color:rgb(%1);font:bold 11pt \"%2\";border:1px solid rgb(%1);}")
            .arg(theme.TextCheckedColor, theme.TextFont)));
    // Uses the default corner radius of 8.
    m_buttonFrame->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet()));
}
