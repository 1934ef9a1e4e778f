#pragma once

#include "widgets/ArrowWidget.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class BasicColorItem;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The palette: rows of preset swatches and one row of custom slots. Each
// custom slot shows its add button or the swatch saved there, so slot k is
// always at position k of the row. The palette keeps nothing itself: an add
// click asks the owner, which calls addCustomColor back.
// Mode 0 (five slots) serves the DPI level colours, mode 1 (nine slots) the
// effect editor.
class BasicColorArea : public QWidget
{
    Q_OBJECT
public:
    explicit BasicColorArea(QWidget *parent = nullptr);
    ~BasicColorArea() override;

    void setMode(int mode);
    int getMode() const { return m_mode; }
    int slotCount() const { return m_mode == 0 ? 5 : 9; }

    // Fills an empty slot of this mode; false (and nothing changed) for a
    // slot outside the mode or one that already holds a colour.
    bool addCustomColor(int index, int r, int g, int b);
    void clearCustomColors();

    // What the tests look at: the custom row in position order, the preset
    // swatches, the slot buttons and the popup last opened.
    QList<QWidget *> customRowWidgets() const;
    QList<BasicColorItem *> presetItems() const { return m_presetItems; }
    QList<BasicColorItem *> customItems() const { return m_customItems; }
    QPushButton *addButton(int slot) const;
    ArrowWidget *deletePopup() const { return m_deletePopup; }

public slots:
    void onAddColor01() { emit sigAddColor(0); }
    void onAddColor02() { emit sigAddColor(1); }
    void onAddColor03() { emit sigAddColor(2); }
    void onAddColor04() { emit sigAddColor(3); }
    void onAddColor05() { emit sigAddColor(4); }
    void onAddColor06() { emit sigAddColor(5); }
    void onAddColor07() { emit sigAddColor(6); }
    void onAddColor08() { emit sigAddColor(7); }
    void onAddColor09() { emit sigAddColor(8); }
    void onBasicColorItemMouseEnter() {}
    void onBasicColorItemMouseLeave() {}
    void onBasicColorItemMouseRightButtonPress();
    void onDeleteBasicColor();

signals:
    void colorItemSelcSignal(QColor color);
    void sigCurrentColor(QColor color);
    void sigAddColor(int index);
    void sigDeleteColor(int index);

private:
    QHBoxLayout *newRow();
    void addPresetRow(const QList<QColor> &colors);
    void restoreAddButton(int slot);

    int m_mode = 1;
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_customRow = nullptr;
    QList<BasicColorItem *> m_presetItems;
    QPushButton *m_addButtons[9] = {};
    QPointer<ArrowWidget> m_deletePopup;
    BasicColorItem *m_currentItem = nullptr;
    QList<BasicColorItem *> m_customItems;
};
