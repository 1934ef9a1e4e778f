#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;
class Ui_DDevicePage;

// The keyboard lighting view's column of effects, with the list of custom
// layouts under Custom. The eighteen effects and the list do not fit the
// column at the window's smallest sizes: the effect rows give way first
// (down to a height their icon and caption still fit), the list keeps room
// for three of its rows whenever it shows, and only then does the column
// scroll, so that nothing in it is laid over anything else. Choosing
// Custom brings the list into view.
class DLightModeColumn : public QObject
{
    Q_OBJECT
public:
    DLightModeColumn(Ui_DDevicePage &form, QObject *parent);

    // The smallest height an effect row is made.
    static constexpr int compactRowHeight = 24;
    // The list's rows always in view while it shows.
    static constexpr int listRowsInView = 3;

    // Shows or hides the list, whose rows are given; shown, it keeps room
    // for its first rows and the column scrolls to it.
    void showList(bool on, const QList<QWidget *> &rows);
    // The thin scroll bar of the list, for the column too.
    void applyTheme();

    QScrollArea *area() const { return m_area; }

private:
    bool keepRoomForRows();
    void bringListIntoView();

    Ui_DDevicePage &m_form;
    QScrollArea *m_area = nullptr;
    int m_listMinimum = 0; // the form's
    QList<QPointer<QWidget>> m_rows;
};
