#pragma once

#include <QObject>
#include <QString>

#include <functional>

class DDevicePage;
class DKeyFunctionPageBase;
struct customKeyInfo;

// Editing the keys of the current on-board configuration, layer by layer:
// the function text on each cap, handing a clicked key to the open
// key-function page, and emptying a key.
class DOnboardKeyEditor : public QObject
{
    Q_OBJECT
public:
    explicit DOnboardKeyEditor(DDevicePage &page);

    // The key view of the current model in the page's on-board frame, its
    // clicks wired to this editor; kept when it exists.
    void createKeyView();
    void deleteKeyView();
    void refreshOnboardKeyTexts();
    void resetOnboardKeyView();
    // The text a cap shows for an item of a layer file. The page's caption
    // builders read m_curKeyInfo, so the item becomes the page's current one.
    QString functionText(const customKeyInfo &item) const;
    // The item the layer shown keeps for a key of the current
    // configuration; keyCode "-1" when it keeps none.
    customKeyInfo keptItem(int keyDec) const;
    // After a save of the key: its cap shows what the layer keeps, the old
    // function when the save failed whole, the new one when it was made in
    // part (the rest is put in place later).
    void showKeptFunction(int keyDec);
    // The save scope of the key pages (DKeyFunctionPageBase::SaveScope):
    // a page that edits a layer of the current configuration writes both
    // layers together, and a key that stops being the FN1 key in that
    // layer stops being it in the other in the same write. False for a
    // page that edits any other file.
    bool saveKeyEdit(const DKeyFunctionPageBase &page, const std::function<void()> &edit);

public slots:
    void onOnboardKeyboardClicked(int keyDec, QString keyCharacter);
    void onKeyboardMouseRightKeyClicked(int keyDec, QString keyCharacter);
    void onEmptyForKey();

private:
    DDevicePage &m_page;
};
