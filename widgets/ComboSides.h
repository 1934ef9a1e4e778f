#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QComboBox;

// Qt mirrors a combo box right to left (its arrow to the left, its text
// against the right border) but not the paddings a style sheet gives it,
// which stay on the sides they name: the text would stand on the border.
// sheet() gives the text and the arrow their room on the sides they take in
// either direction, telling them by the box's "mirrored" property, which
// keep() holds to the box's direction, also when the language turns it
// while it is shown. A sheet that styles combo boxes adds these rules and
// leaves their horizontal paddings to them.
class ComboSides : public QObject
{
    Q_OBJECT
public:
    static void keep(QComboBox *box);
    static QString sheet();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ComboSides(QComboBox *box);
    void refresh();

    QPointer<QComboBox> m_box;
};
