#pragma once

#include "config/macroItemInfo.h"

#include <QString>

class DCatchKeyAndMouseItem;
class DMacroPage;

// Editing of the selected macro's event list: selection with its partner,
// insert of a pair, change of an event and its partner, moves and deletes.
// Every edit is written to the macro file at once and announced.
class DMacroEventEditor
{
public:
    explicit DMacroEventEditor(DMacroPage &page);

    void selectEvent(DCatchKeyAndMouseItem *row, const QString &delay, const QString &type, const QString &codeName,
                     const QString &operateExplain);
    void highlightPartner(const QString &mark, const QString &operateExplain, bool on);
    void deletePair(DCatchKeyAndMouseItem *row);
    void insertPair();
    void modifySelected();
    void moveSelected(bool up);

    // Code and text of a mouse button's down or up event; button 0 left,
    // 1 center, 2 right.
    static int mouseCode(int button, bool up);
    static QString mouseCodeName(int button, bool up);
    // The row's event as the macro file stores it.
    static macroItemInfo recordOf(const DCatchKeyAndMouseItem *row);

private:
    // Layout position of the selected row, -1 when it is gone; taken afresh
    // at each use, so edits elsewhere in the list never leave it stale.
    int selectedPosition() const;
    DCatchKeyAndMouseItem *rowAt(int position) const;
    DCatchKeyAndMouseItem *partnerOf(const DCatchKeyAndMouseItem *row) const;
    bool requireSelection();
    void removeRow(DCatchKeyAndMouseItem *row);
    void rewriteMacroFromList();
    void writeEvent(DCatchKeyAndMouseItem *row, int second);
    int checkedMouseButton() const;

    DMacroPage &page;
};
