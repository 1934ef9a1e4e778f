/*
 * Shows a rounded frame holding a two-page stack: a scrolling list whose one entry is a
 * DCustomEventWidget made afresh on each load, and a centred tip shown when that widget reports
 * the list empty. loadCustomEventList switches to the list page, clears the old entry, makes the
 * new widget and connects its click and empty signals before asking it to load, so an empty result
 * raised during the load switches the stack to the tip. Clicks on rows are passed on unchanged as
 * this page's own signal.
 */
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventListPage.h"

#include "config/DDataManager.h"
#include "widgets/styleSheetColours.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomEventWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Makes a horizontal layout installed on owner, with a name and margins; every caller adds a
// single widget to it.
QHBoxLayout *rowIn(QWidget *owner, const char *name, int left = 0, int top = 0, int right = 0, int bottom = 0)
{
    auto *row = new QHBoxLayout(owner);
    row->setObjectName(QLatin1String(name));
    row->setContentsMargins(left, top, right, bottom);
    return row;
}

} // namespace

DCustomEventListPage::DCustomEventListPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DCustomEventListPage"));
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Raised);
    rowIn(this, "horizontalLayout")->addWidget(m_frame);

    m_stack = new QStackedWidget(m_frame);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    rowIn(m_frame, "horizontalLayout_5", 5, 0, 5, 0)->addWidget(m_stack);

    // Made without a parent; the stack takes it once it is added.
    m_pageCustomList = new QWidget;
    m_pageCustomList->setObjectName(QStringLiteral("page_CustomList"));
    m_widget4 = new QWidget(m_pageCustomList);
    m_widget4->setObjectName(QStringLiteral("widget_4"));
    rowIn(m_pageCustomList, "horizontalLayout_2")->addWidget(m_widget4);
    m_scrollArea = new QScrollArea(m_widget4);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resizable, so the contents follow the viewport's width; the horizontal bar is always off.
    m_scrollArea->setWidgetResizable(true);
    QHBoxLayout *scrollRow = rowIn(m_widget4, "horizontalLayout_3");
    scrollRow->setSpacing(0);
    scrollRow->addWidget(m_scrollArea);
    m_contents = new QWidget;
    m_contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_contents->setGeometry(0, 0, 739, 163);
    m_listLayout = new QVBoxLayout(m_contents);
    m_listLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_listLayout->setSpacing(0);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    // This spacer stays the layout's last item: entries go in before it, and the clearing loop
    // stops when only it is left.
    m_listLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_scrollArea->setWidget(m_contents);
    m_stack->addWidget(m_pageCustomList);

    m_pageNoHave = new QWidget;
    m_pageNoHave->setObjectName(QStringLiteral("page_NoHave"));
    m_labelTip = new QLabel(m_pageNoHave);
    m_labelTip->setObjectName(QStringLiteral("label_Tip"));
    m_labelTip->setAlignment(Qt::AlignCenter);
    rowIn(m_pageNoHave, "horizontalLayout_4", 9, 9, 9, 9)->addWidget(m_labelTip);
    m_stack->addWidget(m_pageNoHave);
    // The list page is shown first.
    m_stack->setCurrentIndex(0);

    setFixedSize(700, 150);
    retranslate();
    applyTheme();
}

void DCustomEventListPage::retranslate()
{
    setWindowTitle(tr("Form"));
    m_labelTip->setText(tr("No custom features added"));
}

void DCustomEventListPage::applyTheme()
{
    const themeColorInfo theme = DDataManager::getInstance()->getThemeColor();
    m_frame->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QFrame#frame{border-radius:8px;border:0px solid rgb(%1);"
                                          "background-color:rgb(%2);}")
                               .arg(theme.DeviceBorderColor, theme.DeviceBottomBgColor)));
    m_pageNoHave->setStyleSheet(
        QStringLiteral("QWidget#page_NoHave{border-radius:8px;background-color:transparent;}"));
    m_labelTip->setStyleSheet(styleSheetColours::normalise(QStringLiteral("QLabel#label_Tip{color:rgb(%1);}").arg(theme.TextCheckedColor)));
    QFont tipFont = DDataManager::getInstance()->getFont(0);
    tipFont.setPointSize(16);
    m_labelTip->setFont(tipFont);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{background-color:transparent;}"));
    m_contents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:transparent;}"));
    // Set on widget_4 so the scroll-bar rules reach the scroll area inside it.
    m_widget4->setStyleSheet(styleSheetColours::normalise(
        QStringLiteral("QScrollBar:vertical{background:transparent;width:3px;margin:3px 0px 3px 0px;}"
                       "QScrollBar::handle:vertical{background:rgba(0,0,0,20%);min-height:20px;border-radius:1px;}"
                       "QScrollBar::handle:vertical:hover{background:rgba(0,0,0,30%);}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:rgb(%1);"
                       "border-radius:3px;}")
            .arg(theme.HomeScrollBarBgColor)));
}

void DCustomEventListPage::loadCustomEventList(xmlInterface *xml, const QString &profileXmlPath, int profileIndex,
                                               const QMap<int, QString> &keyNames)
{
    // A missing XML interface or path leaves the current page and the old entry as they are.
    if (!xml || profileXmlPath.isEmpty())
        return;
    m_stack->setCurrentWidget(m_pageCustomList);
    // A rebuild may come from a row's own click handler: the old rows are
    // taken out and hidden now and deleted once that handler has returned.
    while (m_listLayout->count() > 1) {
        // Always taken from the front, so the trailing spacer is the item left.
        QLayoutItem *item = m_listLayout->takeAt(0);
        if (QWidget *old = item->widget()) {
            old->hide();
            old->setParent(nullptr);
            old->deleteLater();
        }
        // The layout item is deleted at once; only its widget waits.
        delete item;
    }
    // One widget per load; the pointer now names the new one, the old one waiting for deletion.
    m_customEventWidget = new DCustomEventWidget(m_contents);
    // Inserted at count - 1, just before the spacer, with no stretch.
    m_listLayout->insertWidget(m_listLayout->count() - 1, m_customEventWidget, 0);
    // A signal-to-signal connection: the key code and caption pass through unchanged.
    connect(m_customEventWidget, &DCustomEventWidget::sigCustomEventItemMouseClicked, this,
            &DCustomEventListPage::sigCustomEventItemMouseClicked);
    connect(m_customEventWidget, &DCustomEventWidget::sigCustomEventListIsEmpty, this,
            &DCustomEventListPage::onCustomEventListIsEmpty);
    m_customEventWidget->loadCustomEvents(xml, profileXmlPath, profileIndex, keyNames);
}

void DCustomEventListPage::onCustomEventListIsEmpty()
{
    // Nothing here switches back to the list; the next load does.
    m_stack->setCurrentWidget(m_pageNoHave);
}
