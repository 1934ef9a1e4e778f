/*
 * Turns a Form into a page of radios, one per choice, in the order the choices are listed.
 * m_radios runs parallel to form.choices index by index, and radioOf and retranslate rely on that.
 * loadKeyFunction checks the radio of the key's stored value. OK walks okOrder and saves the first
 * checked, visible radio under the form's operate type.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyChoicePage.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "config/fixedText.h"
#include "widgets/WrapRadioButton.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DKeyChoicePage::DKeyChoicePage(const Form &form, QWidget *parent)
    : DKeyFunctionPageBase(parent), m_formSpec(form)
{
    setObjectName(QLatin1String(form.pageName));
    resize(form.size);
    QVBoxLayout *column = createPageColumn();

    QFrame *frame = createPanelFrame(this, form.frameName);
    auto *list = new QVBoxLayout(frame);
    list->setObjectName(QLatin1String(form.frameLayoutName));
    list->setSpacing(15);
    m_titleLabel = new QLabel(frame);
    m_titleLabel->setObjectName(QLatin1String(form.titleName));
    m_titleLabel->setWordWrap(true);
    list->addWidget(m_titleLabel);
    for (const Choice &choice : form.choices) {
        auto *radio = new WrapRadioButton(frame);
        radio->setObjectName(QLatin1String(choice.objectName));
        list->addWidget(radio);
        m_radios.append(radio);
        // The choice is captured by value, so each lambda keeps its own copy of its choice.
        connect(radio, &QRadioButton::clicked, this, [this, choice]() { onRadioClicked(choice); });
    }
    column->addWidget(frame);
    column->addWidget(createButtonFrame(&m_ok, &m_cancel));
    column->addItem(new QSpacerItem(20, form.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Runs after createButtonFrame, so on_pushButton_OK_clicked finds its button by object name.
    QMetaObject::connectSlotsByName(this);
    retranslate();
    applyTheme();
}

QString DKeyChoicePage::translated(const char *text) const
{
    // The page name is the translation context, so texts must be marked under that same context to
    // be found.
    return QCoreApplication::translate(m_formSpec.pageName, text);
}

QRadioButton *DKeyChoicePage::radioOf(int value) const
{
    // Linear search; the first choice with the value wins, and the result is null when no choice
    // holds it.
    for (int n = 0; n < m_formSpec.choices.size(); ++n) {
        if (m_formSpec.choices.at(n).value == value)
            return m_radios.at(n);
    }
    return nullptr;
}

void DKeyChoicePage::retranslate()
{
    setWindowTitle(tr("Form"));
    m_titleLabel->setText(translated(m_formSpec.title));
    for (int n = 0; n < m_radios.size(); ++n)
        m_radios.at(n)->setText(translated(m_formSpec.choices.at(n).caption));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DKeyChoicePage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel{color:rgb(%1);font:bold 10pt \"%3\";}"
                                 "QRadioButton{color:rgb(%1);font:bold 10pt \"%3\";}"
                                 "QRadioButton:checked{color:rgb(%2);}"
                                 "QRadioButton::indicator:checked{background-color:rgb(%2);border-radius:6px;"
                                 "border:2px solid white;}")
                      .arg(theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)));
    m_buttonFrame->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet()));
}

// Radios set by the program emit no click, so a load never saves.
void DKeyChoicePage::loadKeyFunction()
{
    if (m_formSpec.loadStartsEmpty) {
        // An auto-exclusive radio that is checked cannot be unchecked directly, so exclusivity is
        // turned off around setChecked(false).
        for (QRadioButton *radio : qAsConst(m_radios)) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    }
    const customKeyInfo item = readKeyItem();
    bool kindOk = false;
    const int kind = fixedTextRead(item.operateType).trimmed().toInt(&kindOk);
    // An unassigned key, an unreadable kind or a different kind all fall back to the default
    // radio.
    if (fixedTextRead(item.keyCode).trimmed() == QLatin1String("-1") || !kindOk || kind != m_formSpec.operateType) {
        radioOf(m_formSpec.defaultValue)->setChecked(true);
        return;
    }
    bool valueOk = false;
    int value = fixedTextRead(item.Value).trimmed().toInt(&valueOk);
    // Example: if Value is empty, loadStartsEmpty checks the radio of value 0 when a choice has
    // it, and otherwise leaves none checked. Without the flag, the check shown before stays.
    if (!valueOk && m_formSpec.loadStartsEmpty) {
        value = 0;
        valueOk = true;
    }
    if (QRadioButton *radio = valueOk ? radioOf(value) : nullptr)
        radio->setChecked(true);
}

void DKeyChoicePage::on_pushButton_OK_clicked()
{
    for (int value : qAsConst(m_formSpec.okOrder)) {
        QRadioButton *radio = radioOf(value);
        // Hidden radios are skipped, so a checked but hidden choice is never saved.
        if (radio && radio->isChecked() && !radio->isHidden()) {
            saveKeyFunction(value);
            return;
        }
    }
}

void DKeyChoicePage::onRadioClicked(const Choice &choice)
{
    // A click saves only in on-board mode 1, and only for a choice flagged savesAtOnce.
    if (m_onboardMode == 1 && choice.savesAtOnce)
        on_pushButton_OK_clicked();
}

void DKeyChoicePage::saveKeyFunction(int function)
{
    saveKeyItem(m_formSpec.operateType, QString::number(function));
}
