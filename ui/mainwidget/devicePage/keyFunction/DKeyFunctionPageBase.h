#pragma once

#include "config/customKeyInfo.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class MainHidInterFace;
class xmlInterface;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What every key page shares: the key being assigned, the store and files
// it edits, the profile (or on-board configuration) whose items it reads and
// writes, and the one way an assignment is saved. The device page drives the
// pages only through these operations.
class DKeyFunctionPageBase : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyFunctionPageBase(QWidget *parent = nullptr);

    virtual void setDeviceAndStore(MainHidInterFace *hid, xmlInterface *xml);
    virtual void setKeyInfo(int keyDec, const QString &keyCharacter);
    void setXmlFiles(const QString &macroXmlPath, const QString &profileXmlPath);
    void setProfileIndex(int profileIndex) { m_profileIndex = profileIndex; }
    // Shows the key's stored function when it is this page's kind, else
    // the page's default choice. Loading never saves.
    virtual void loadKeyFunction() {}
    // 1: the OK/Cancel frame is hidden and every choice is saved at once.
    virtual void setOnboardMode(int onboard);

    virtual void applyTheme() {}
    virtual void retranslate() {}

    int getProfileIndex() const { return m_profileIndex; }
    int getKeyDec() const { return m_keyDec; }
    QString getKeyCharacter() const { return m_keyCharacter; }
    MainHidInterFace *getHid() const { return m_hid; }
    xmlInterface *getXml() const { return m_xml; }
    QString getMacroXmlPath() const { return m_macroXmlPath; }
    QString getProfileXmlPath() const { return m_profileXmlPath; }
    int getOnboardMode() const { return m_onboardMode; }

    // How a save of the key's item reaches the disk. The scope makes the
    // edit and writes what it changed, in one go; it returns false when it
    // leaves the save to the page, which then writes its own file once. The
    // on-board editor widens a save to both layers of a configuration, so
    // that what must change in the other layer changes in the same write.
    using SaveScope = std::function<bool(const DKeyFunctionPageBase &page, const std::function<void()> &edit)>;
    void setSaveScope(SaveScope scope) { m_saveScope = std::move(scope); }

    // The sheet of the OK and Cancel buttons that every key page shares;
    // other push buttons of a form take it with their own corner radius.
    static QString buttonFrameSheet(int cornerRadius = 8);
    // Labels and text boxes of the pages that edit a text.
    static QString textBoxPageSheet();

signals:
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigClickedCancel();

protected:
    // True when the item read is a function of this kind.
    static bool holdsKind(const customKeyInfo &item, int operateType);
    // A raised panel appended to column, its own column of widgets spaced
    // 9 apart without margins; returns that inner column.
    QVBoxLayout *addPanel(QVBoxLayout *column, const char *frameName, const char *layoutName);
    // The key's item of the current profile; keyCode reads "-1" when the
    // key has none (or there is no store or file).
    customKeyInfo readKeyItem() const;
    // Replaces the key's item with one of this kind, in one write of the
    // profile, and announces it: sigShoudUpdateKeyboard, then
    // sigCustomKeyInfoSaveSuccessful.
    void saveKeyItem(int operateType, const QString &value, int repeatNum = 1, int mode = 1);
    // For a page that stores more with the key's item: edit made and
    // written as one save (the page's file, or the scope's files), then
    // announced as saveKeyItem does; the announcement comes once the
    // write is over, so what it shows follows the disk.
    void saveAndAnnounce(const std::function<void()> &edit);
    // The key's item replaced by one of this kind; within saveAndAnnounce.
    void replaceKeyItem(int operateType, const QString &value, int repeatNum, int mode);
    // The profile text and store path every store call gets.
    QByteArray profileText() const { return QByteArray::number(m_profileIndex); }
    std::string profilePath() const { return m_profileXmlPath.toLocal8Bit().toStdString(); }
    std::string macroPath() const { return m_macroXmlPath.toLocal8Bit().toStdString(); }
    // A raised, styled panel of the page's form.
    static QFrame *createPanelFrame(QWidget *parent, const char *objectName);
    // The page's own column: "verticalLayout", spacing 9.
    QVBoxLayout *createPageColumn();
    // The OK/Cancel frame of the page's form, hidden in on-board mode.
    QFrame *createButtonFrame(QPushButton **ok, QPushButton **cancel);
    QFrame *m_buttonFrame = nullptr;
    // The confirmation form of the default and disable pages: a title, the
    // key's caption in a box (kept up to date by setKeyInfo), OK and Cancel,
    // a spacer.
    void buildCaptionForm(int spacerHeight);
    // Its texts in the current language; the caption box shows the
    // placeholder until the next key is handed in.
    void retranslateCaptionForm(const QString &title, const QString &placeholder);
    void applyCaptionFormTheme();
    QLabel *m_title = nullptr;
    QLabel *m_keyCharLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;

    int m_keyDec = -1;
    QString m_keyCharacter;
    MainHidInterFace *m_hid = nullptr;
    xmlInterface *m_xml = nullptr;
    QString m_macroXmlPath;
    QString m_profileXmlPath;
    int m_profileIndex = 1;
    int m_onboardMode = 0;

private:
    void announceKeySaved();

    SaveScope m_saveScope;
};
