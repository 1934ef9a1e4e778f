/*
 * Builds the shared capture form from a Form: a label and a centred line edit in a panel, OK and
 * Cancel below, and a stretching spacer. An event filter on the edit ties the system hooks to its
 * focus. Focus in raises the focus flag and signal and installs the hooks for the form's
 * requester; focus out removes them. setDeviceAndStore gives the edit focus, so handing the page
 * its device starts capture. Subclasses set the texts through retranslateCaptureForm.
 */
#include "ui/mainwidget/devicePage/keyFunction/DKeyCapturePageBase.h"

#include "config/DDataManager.h"
#include "platform/WindowsHookInterface.h"
#include "widgets/styleSheetColours.h"

#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DKeyCapturePageBase::DKeyCapturePageBase(const Form &form, QWidget *parent)
    : DKeyFunctionPageBase(parent), m_formSpec(form)
{
    setObjectName(QLatin1String(form.pageName));
    resize(form.size);
    QVBoxLayout *column = createPageColumn();

    QFrame *frame = createPanelFrame(this, form.frameName);
    auto *fieldLayout = new QVBoxLayout(frame);
    fieldLayout->setObjectName(QLatin1String(form.frameLayoutName));
    fieldLayout->setSpacing(9);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(frame);
    m_label->setObjectName(QLatin1String(form.labelName));
    m_label->setWordWrap(true);
    fieldLayout->addWidget(m_label);
    m_edit = new QLineEdit(frame);
    m_edit->setObjectName(QLatin1String(form.editName));
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setMinimumHeight(26);
    fieldLayout->addWidget(m_edit);
    column->addWidget(frame);

    // createButtonFrame fills m_ok and m_cancel through the pointers; applyTheme later styles the
    // frame through m_buttonFrame.
    column->addWidget(createButtonFrame(&m_ok, &m_cancel));
    column->addItem(new QSpacerItem(20, form.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Only installs and removes the hooks: their events go to the hook
    // object constructed last, the macro page's, or the main window's relay
    // until that page is made.
    m_hook = new WindowsHookInterface(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Installed only after m_hook exists, because the first focus event already uses it.
    m_edit->installEventFilter(this);
}

void DKeyCapturePageBase::setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml)
{
    DKeyFunctionPageBase::setDeviceAndStore(hid, xml);
    // Focusing the edit triggers the filter's FocusIn, which installs the hook.
    m_edit->setFocus();
}

bool DKeyCapturePageBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focusIn = event->type() == QEvent::FocusIn;
        qDebug().noquote() << QStringLiteral("------------------------------ %1 [%2] --------------------------")
                                  .arg(QLatin1String(m_formSpec.focusName),
                                       focusIn ? QStringLiteral("FocusIn") : QStringLiteral("FocusOut"));
        // Set before the signal, so a receiver that calls hasCaptureFocus already sees the new
        // state.
        m_captureFocus = focusIn;
        emit sigChangKeyOrCombinationKeyFocusIn(focusIn);
        // A refused hook leaves the soft keyboard as the way to pick keys.
        if (focusIn)
            m_hook->installHook(m_formSpec.hookRequester);
        else
            m_hook->uninstallHook();
    }
    // Focus events are passed on to the base filter, not consumed here.
    return DKeyFunctionPageBase::eventFilter(watched, event);
}

void DKeyCapturePageBase::retranslateCaptureForm(const QString &title, const QString &placeholder)
{
    setWindowTitle(tr("Form"));
    m_label->setText(title);
    m_edit->setPlaceholderText(placeholder);
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void DKeyCapturePageBase::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // The arguments fill %1 for the edit background, %2 for text and borders, %3 for the hover and
    // pressed border, and %4 for the font.
    setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel{color:rgb(%2);font:bold 10pt \"%4\";}"
                                 "QLineEdit{color:rgb(%2);font:bold 10pt \"%4\";background-color:rgb(%1);"
                                 "border:1px solid rgb(%2);}"
                                 "QLineEdit:hover{border:1px solid rgb(%3);}"
                                 "QLineEdit:pressed{border:1px solid rgb(%3);}")
                      .arg(theme.DeviceRightBgColor, theme.TextDefaultColor, theme.TextCheckedColor, theme.TextFont)));
    m_buttonFrame->setStyleSheet(styleSheetColours::normalise(buttonFrameSheet()));
}
