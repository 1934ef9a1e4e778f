#pragma once

#include <QWidget>

// What every key-function page of the key menu has in common: the profile
// it edits and the three signals the device page listens to. The pages are
// still empty: none of them edits or saves an assignment yet, so none of
// them emits anything.
class DKeyFunctionPageBase : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyFunctionPageBase(QWidget *parent = nullptr);

    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    int getProfileIndex() const { return m_profileIndex; }
    // Shows the page's assignment of the current key in its profile; the
    // pages read none yet.
    virtual void loadKeyFunction() {}

    // Nothing of the page is styled or captioned yet.
    virtual void applyTheme() {}
    virtual void retranslate() {}

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

private:
    int m_profileIndex = 1;
};
