#pragma once

#include <QString>

class DDevicePage;
class mouseKeyUploader;

// What the device page does once a key page has saved (or reset) a key:
// the toast, the key's mark or caption on the keyboard, the mouse picture
// and the on-board layout, the mouse button report, the list of assigned
// keys, and the profile's copy of an edited macro. Works on the page's own
// members; the page's slots of the same names forward to it.
class DKeySaveReactions
{
public:
    explicit DKeySaveReactions(DDevicePage &page);
    ~DKeySaveReactions();

    void onCustomKeyInfoSaveSuccessful();
    void onShoudUpdateKeyboard(int keyDec);
    void onKeyboardAlreadyLoad(int keyDec);
    void onSoftKeyboardClickedKeyReset();
    void onResetSoftKeyStatusToDefault(int keyDec);
    void onMacroListHaveChangedSendToDevice(const QString &macroIndex, const QString &macroName);
    void onMouseAcknowledged();

    // The captions of an assigned function, from the page's m_curKeyInfo.
    QString getMacroFunctionText() const;
    QString getCombinationKeyText() const;
    QString getMouseFunctionText() const;
    QString getMultimediaFunctionText() const;

    mouseKeyUploader *uploader() const { return m_uploader; }

private:
    void sendMouseButton();
    void rebuildListIfShown();
    void updateOnboardCaption(int keyDec);

    DDevicePage &m_page;
    mouseKeyUploader *m_uploader;
};
