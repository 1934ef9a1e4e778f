#include "ui/mainwidget/devicePage/lightCommands/DLightModeColumn.h"

#include "ui_DDevicePage.h"
#include "widgets/CustomButton.h"
#include "widgets/styleSheetColours.h"

#include <QScrollArea>
#include <QTimer>

DLightModeColumn::DLightModeColumn(Ui_DDevicePage &form, QObject *parent)
    : QObject(parent)
    , m_form(form)
{
    QWidget *column = form.frame_18;
    m_area = new QScrollArea(form.page_KeyboardLed);
    m_area->setObjectName(QStringLiteral("scrollArea_LightModes"));
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setWidgetResizable(true);
    // The column's own background shows through.
    m_area->viewport()->setAutoFillBackground(false);
    delete form.verticalLayout_13->replaceWidget(column, m_area);
    m_area->setWidget(column);
    // A scroll bar, where one shows, takes its width from the column.
    column->setMinimumWidth(0);
    for (CustomButton *row : column->findChildren<CustomButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        row->setMinimumSize(0, compactRowHeight);
        row->setSizePolicy(QSizePolicy::Preferred, row->sizePolicy().verticalPolicy());
    }
    // The list takes the column's spare room (the spacer below the rows
    // takes it while the list is hidden), and never less than its rows in
    // view.
    m_listMinimum = form.frame_CustomLight->minimumHeight();
    form.frame_CustomLight->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    QBoxLayout *rows = form.verticalLayout_12;
    rows->setStretchFactor(form.frame_CustomLight, 1);
    // The spacer that keeps the rows at the top asks for no room of its own.
    if (QSpacerItem *spacer = rows->count() > 0 ? rows->itemAt(rows->count() - 1)->spacerItem() : nullptr) {
        spacer->changeSize(spacer->sizeHint().width(), 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        rows->invalidate();
    }
}

void DLightModeColumn::applyTheme()
{
    m_area->setStyleSheet(m_form.widget_4->styleSheet()
                          + styleSheetColours::normalise(QStringLiteral(
                              "QScrollArea#scrollArea_LightModes{background:transparent;border:none;}")));
}

void DLightModeColumn::showList(bool on, const QList<QWidget *> &rows)
{
    m_rows.clear();
    for (QWidget *row : rows)
        m_rows << row;
    if (on)
        keepRoomForRows();
    m_form.frame_CustomLight->setVisible(on);
    if (on) {
        // Once the column is laid out again with the list in it.
        QTimer::singleShot(0, this, &DLightModeColumn::bringListIntoView);
    }
}

// Room for the first rows as they are drawn; true when that changed it.
bool DLightModeColumn::keepRoomForRows()
{
    int room = 0;
    for (int i = 0; i < m_rows.size() && i < listRowsInView; ++i)
        if (m_rows.at(i))
            room += m_rows.at(i)->sizeHint().height();
    QWidget *list = m_form.frame_CustomLight;
    const int height = qMax(room, m_listMinimum);
    if (height == list->minimumHeight())
        return false;
    list->setMinimumHeight(height);
    return true;
}

void DLightModeColumn::bringListIntoView()
{
    if (!m_form.frame_CustomLight->isVisible())
        return;
    // New rows take their sheets' fonts, and their height, once shown.
    if (keepRoomForRows()) {
        QTimer::singleShot(0, this, &DLightModeColumn::bringListIntoView);
        return;
    }
    m_area->ensureWidgetVisible(m_form.toolButton_CustomLed, 0, 0);
    m_area->ensureWidgetVisible(m_form.frame_CustomLight, 0, 0);
}
