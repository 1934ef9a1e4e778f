#pragma once

#include <QString>

class DDevicePage;
class DKeyFunctionPageBase;
class QWidget;

// The device page's key assignment: which key is being assigned, the
// key-function menu and its pages, and where captured and clicked target
// keys go. It works on the page's own members; the page's slots of the same
// names forward to it.
class DKeyFunctionController
{
public:
    explicit DKeyFunctionController(DDevicePage &page);

    // The menu id of the page that shows a stored operateType, -1 for none;
    // a key without an item (keyCode "-1") shows the default page.
    static int menuIdOfOperateType(const QString &keyCode, const QString &operateType);
    // The page kind a menu id records, -1 for an id outside the menu.
    static int pageKindOfMenuId(int id);

    void onCurIndexChanged_Key(int selIndex);
    void onKeyboardClicked(int keyDec, const QString &keyCharacter);
    void onSoftKeyboardClicked(int keyDec, const QString &keyCharacter);
    void onHookKeyboardRecviveStreamToDevice(int dataFrom, int keyCode, int flag);
    void onChangKeyOrCombinationKeyFocusIn(bool isFocus);
    void onSoftKeyboardAlreadyLoad();
    void onClickedCancel();
    // A button of the mouse picture (index 0 to 7) becomes the key being
    // assigned, and the menu opens on its stored function.
    void onMouseButtonClicked(int selIndex);

    // Hands every key page the profile, reloads them and rebuilds the list
    // of keys drawn as assigned from the profile's items.
    void loadProfile(int profileIndex);

    DKeyFunctionPageBase *pageOfMenuId(int id) const;

private:
    QWidget *pageWidgetOfMenuId(int id) const;
    void showNotice(const char *text);
    void showKeyPage(int id, int keyDec, const QString &keyCharacter, const QString &profilePath, int onboard);
    void routeTargetKey(int keyDec);
    void selectKeyCap(int keyDec);
    void showKeyPanel(const char *debugLine);

    DDevicePage &m_page;
};
