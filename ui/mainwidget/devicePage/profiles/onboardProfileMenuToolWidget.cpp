/*
 * Builds both pop-up menus in one widget: a frame of configuration entries and a frame of
 * fast-layout entries, each entry a centred label watched by this widget's event filter. The
 * constructor creates every entry and hides a few by kind. setMenuKind then picks the visible
 * frame and hides more entries, and shownEntries reads back what stays visible. A release is
 * matched to its entry by object name, so those names tie the labels made here to the signals
 * eventFilter emits.
 */
#include "ui/mainwidget/devicePage/profiles/onboardProfileMenuToolWidget.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

onboardProfileMenuToolWidget::onboardProfileMenuToolWidget(int menuKind, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("onboardProfileMenuToolWidget"));
    resize(244, 237);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    m_normal = new QFrame(this);
    m_normal->setObjectName(QStringLiteral("frame_Normal"));
    m_fast = new QFrame(this);
    m_fast->setObjectName(QStringLiteral("frame_Fast"));
    // Both frames get the same zero-margin column, which addEntry reaches through frame->layout().
    for (QFrame *frame : {m_normal, m_fast}) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        auto *column = new QVBoxLayout(frame);
        column->setSpacing(3);
        column->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame);
    }
    addEntry(m_normal, "label_CreateNew", tr("Create New"));
    addEntry(m_normal, "label_Export", tr("Export"));
    addEntry(m_normal, "label_Import", tr("Import"));
    addEntry(m_normal, "label_Delete", tr("Delete"));
    addEntry(m_normal, "label_Restore", tr("Restore"));
    addEntry(m_normal, "label_ModifyNanme", tr("Modify Name"));
    addEntry(m_fast, "label_QWERTY", tr("QWERTY"));
    addEntry(m_fast, "label_Mac", tr("Mac"));
    addEntry(m_fast, "label_Dvorak", tr("Dvorak"));
    addEntry(m_fast, "label_CleanLayer", tr("Clean layer"));
    // For the layouts kind, Delete and Modify Name are hidden here; both sit in the configuration
    // frame.
    if (menuKind == FastLayouts) {
        entry(QStringLiteral("label_Delete"))->hide();
        entry(QStringLiteral("label_ModifyNanme"))->hide();
    }
    // Restore is shown here for every kind; setMenuKind hides it for the configurations kind.
    entry(QStringLiteral("label_Restore"))->show();

    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    // One sheet on the whole widget styles every label from the theme: text colour, font,
    // background, and the hover and pressed backgrounds.
    setStyleSheet(styleSheetColours::normalise(QStringLiteral("\t\t\tQLabel{\t\t\t\tcolor: rgb(%1);\t\t\t\tfont: bold 12pt \"%5\";\t\t\t\t"
                                 "background-color: rgb(%2);\t\t\t}\t\t\t\t\t\tQLabel:hover{\t\t\t\t"
                                 "background-color: rgb(%3);\t\t\t}\t\t\t\t\t\tQLabel:pressed{\t\t\t\t"
                                 "background-color: rgb(%4);\t\t\t}\t\t")
                      .arg(theme.DeviceLeftAreaItemTextDefaultColor, theme.DeviceCenterBgColor,
                           theme.DeviceLeftAreaItemHoverColor, theme.DeviceLeftAreaItemSelectedColor, theme.TextFont)));
}

// The object name must match a row of the table in eventFilter, or a release on this label emits
// nothing.
QLabel *onboardProfileMenuToolWidget::addEntry(QFrame *frame, const char *objectName, const QString &text)
{
    auto *label = new QLabel(text, frame);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->installEventFilter(this);
    frame->layout()->addWidget(label);
    return label;
}

// Searches all descendants by object name and returns null when no label carries it.
QLabel *onboardProfileMenuToolWidget::entry(const QString &objectName) const
{
    return findChild<QLabel *>(objectName);
}

// Shows exactly one of the two frames: the fast-layout frame for kinds 0 and 2, and the
// configuration frame otherwise.
void onboardProfileMenuToolWidget::setMenuKind(int menuKind)
{
    const bool fast = menuKind == FastLayouts || menuKind == ShortFastLayouts;
    m_fast->setVisible(fast);
    m_normal->setVisible(!fast);
    if (menuKind == Configurations)
        entry(QStringLiteral("label_Restore"))->hide();
    if (menuKind == ShortFastLayouts) {
        entry(QStringLiteral("label_Mac"))->hide();
        entry(QStringLiteral("label_Dvorak"))->hide();
    }
}

QStringList onboardProfileMenuToolWidget::shownEntries() const
{
    QStringList texts;
    for (QFrame *frame : {m_normal, m_fast}) {
        // isHidden reports only what was explicitly hidden, so the list is right even while the
        // pop-up itself is not on screen, when isVisible would be false for all.
        if (frame->isHidden())
            continue;
        // The labels come back in creation order, which is their top-to-bottom order in the frame.
        for (QLabel *label : frame->findChildren<QLabel *>()) {
            if (!label->isHidden())
                texts << label->text();
        }
    }
    return texts;
}

bool onboardProfileMenuToolWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The entry acts on the release, after the pop-up is gone.
    if (event->type() == QEvent::MouseButtonRelease) {
        using Signal = void (onboardProfileMenuToolWidget::*)();
        // The table is built once, on first use; each row ties a label's object name to the signal
        // its release emits.
        static const struct
        {
            const char *name;
            Signal signal;
        } entries[] = {{"label_CreateNew", &onboardProfileMenuToolWidget::sigProfileCreateNew},
                       {"label_Export", &onboardProfileMenuToolWidget::sigProfileExport},
                       {"label_Import", &onboardProfileMenuToolWidget::sigProfileImport},
                       {"label_Delete", &onboardProfileMenuToolWidget::sigProfileDelete},
                       {"label_Restore", &onboardProfileMenuToolWidget::sigProfileRestore},
                       {"label_ModifyNanme", &onboardProfileMenuToolWidget::sigProfileModifyName},
                       {"label_QWERTY", &onboardProfileMenuToolWidget::sigConfigQWERTY},
                       {"label_Mac", &onboardProfileMenuToolWidget::sigConfigMac},
                       {"label_Dvorak", &onboardProfileMenuToolWidget::sigConfigDvorak},
                       {"label_CleanLayer", &onboardProfileMenuToolWidget::sigConfigCleanLayer}};
        for (const auto &e : entries) {
            if (watched->objectName() == QLatin1String(e.name)) {
                // The close signal goes out first, so the pop-up is hidden before the entry's
                // receiver runs.
                emit sigCloseMenuWidow();
                emit(this->*e.signal)();
                break;
            }
        }
    }
    // The base filter returns false, so the label still receives its release.
    return QWidget::eventFilter(watched, event);
}
