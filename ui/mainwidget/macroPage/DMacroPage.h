/*
 * Declares the macro page widget and the private state that its four friend collaborators read and
 * write directly. The recorder and the theme are shown holding a reference to the page. Keyboard
 * and mouse hook events enter through the two hook slots. The recorder pairs each press with its
 * release through the pending-mark maps, then appends to m_recordedItems and m_eventRows. On stop,
 * the recorded items are written through m_xml under the selected macro's index. Saving is skipped
 * while m_xml is null or nothing was recorded.
 */
#pragma once

#include "platform/WindowsHookInterface.h"
#include "config/macroItemInfo.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <list>
#include <memory>
#include <string>

namespace Ui {
class DMacroPage;
}
class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroEventEditor;
class DMacroExchange;
class DMacroFileDialogs;
class DMacroListItem;
class DMacroPageTheme;
class DMacroRecorder;
class QButtonGroup;
class QVBoxLayout;
class xmlInterface;

// The MACRO page: the named macros of the macro file, recording of key and
// mouse-button events, editing of a macro's events, and import and export
// of single macros. Each concern lives in its own collaborator; the page
// holds the shared state and the members the main window and the form call.
class DMacroPage : public QWidget
{
    Q_OBJECT
    friend class DMacroEventEditor;
    friend class DMacroExchange;
    friend class DMacroPageTheme;
    friend class DMacroRecorder;

public:
    // The most events one macro holds.
    static constexpr int maxEventRows = 40;

    explicit DMacroPage(QWidget *parent = nullptr);
    // The destructor is declared here because the four unique_ptr members hold types that are only
    // forward-declared in this header. They can only be destroyed where those types are complete.
    ~DMacroPage() override;

    void setMacroFile(const QString &macroFilePath, xmlInterface *xml);
    // While this is false, the recorder forwards keyboard hook events through
    // sigHookKeyboardRecviveStream instead of recording them or filling the key edits.
    void setCurrentPage(bool current) { m_isCurrentPage = current; }
    bool isPageCurrent() const { return m_isCurrentPage; }
    bool isRecording() const { return m_isRecording; }
    void startOrStopRecord();
    void loadKeyboardInfo();
    void parseKeyboardInfo(const char *json);
    void loadMacroList();
    void initToolTipsAndChecks();
    void retranslate();
    void applyTheme();
    void emitMacroListChanged();
    void saveRecordedEvents();
    void clearMacroListRows();
    void clearEventRows();
    void insertEventItemAt(const QString &mark, int delay, const QString &type, int keyCode,
                           const QString &codeName, const QString &operateExplain, int position);
    // 16 lower-case hexadecimal digits of a new random UUID.
    static QString createEventMark();

    // The dialogs of import and export; the page owns the one handed in.
    void setFileDialogs(DMacroFileDialogs *dialogs);

    // Read-only views for the main window, the tests and the collaborators.
    QString selectedMacroIndex() const { return m_selectedMacroIndex; }
    QString selectedMacroName() const { return m_selectedMacroName; }
    QList<DMacroListItem *> macroRows() const { return m_macroItems; }
    QList<DCatchKeyAndMouseItem *> eventRowsInOrder() const;
    const std::list<macroItemInfo> &recordedItems() const { return m_recordedItems; }
    int totalDelay() const { return m_totalDelay; }
    // The result is the usage code that recordings store, not the virtual key. Keys missing from
    // the parsed layout give -1.
    int vkUsage(int virtualKey) const { return m_vkUsageMap.value(virtualKey, -1); }
    QString vkName(int virtualKey) const { return m_vkNameMap.value(virtualKey); }
    WindowsHookInterface *hook() { return &m_hook; }

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    // The recorder emits this with dataFrom 0 and the key's usage code, which is -1 for an
    // unmapped key.
    void sigHookKeyboardRecviveStream(int dataFrom, int keyCode, int flag);

public slots:
    void onKeyboardRecviveStream(int keyCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onDeleteKeyAndMouseEvent();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onScrollSheetSet();
    void onScrollAreaValueChanged(int value);
    void onSliderReleased();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_radioButton_Delay_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Selects the macro: `row` is the row that asked, or null.
    void selectMacro(const QString &index, const QString &name, DMacroListItem *row);
    DCatchKeyAndMouseItem *createEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                          const QString &codeName, const QString &operateExplain);
    void showTotalDelay();
    void showToast(const QString &text);
    std::string macroPath() const;
    // This is the Latin-1 form of the selected index, passed as the key under which recorded
    // events are added to the macro file.
    QByteArray selectedIndexKey() const { return m_selectedMacroIndex.toLatin1(); }

    Ui::DMacroPage *ui;
    QString m_importDir;
    QVBoxLayout *m_macroListLayout = nullptr;
    QVBoxLayout *m_eventListLayout = nullptr;
    // This is set only after the record hook installs. While it is true, a focus-out of a key edit
    // leaves the hook installed.
    bool m_isRecording = false;
    CbNotice *m_notice = nullptr;
    QString m_macroFilePath;
    xmlInterface *m_xml = nullptr;
    WindowsHookInterface m_hook;
    // Maps a key's usage code to the mark of its press while the release is pending. A release
    // finds its mark here by the same code; a release with no entry is not recorded. The map is
    // cleared each time a recording starts.
    QMap<int, QString> m_pendingDownMarks;
    // The name and usage maps are filled together from the keyboard layout. Once the usage map
    // holds entries, loadKeyboardInfo does not read the layout again.
    QMap<int, QString> m_vkNameMap;
    QMap<int, int> m_vkUsageMap;
    // Holds the events of the running recording in arrival order. It is written to the macro file
    // and then cleared when the recording stops.
    std::list<macroItemInfo> m_recordedItems;
    // Holds the ticks between the last two recorded events, capped at 65535. It stays 0 for a
    // recording's first event.
    int m_lastDelay = 0;
    // A value of 0 means no event has been timed since the recording started.
    unsigned int m_lastEventTick = 0;
    QString m_lastKeyName;
    int m_lastKeyCode = -1;
    // Sums the delays as stored, after the delay mode and the clamp have been applied, not the raw
    // measured ones.
    int m_totalDelay = 0;
    QList<DCatchKeyAndMouseItem *> m_eventRows;
    // Is true while the pointer is over the record frame or a key edit has taken focus. Mouse hook
    // events are dropped while it is set.
    bool m_ignoreMouseHook = false;
    DMacroListItem *m_selectedMacroItem = nullptr;
    QList<DMacroListItem *> m_macroItems;
    QString m_selectedMacroIndex;
    QString m_selectedMacroName;
    bool m_selectFirstRow = false;
    bool m_eventSelected = false;
    int m_selectedEventPos = 0;
    QString m_enteredKeyName;
    int m_enteredKeyCode = -1;
    // Holds the mark of the event being added. A press and its release share one mark.
    QString m_currentMark;
    bool m_isCurrentPage = false;
    // The theme fills this with the scroll bar sheet each time it is applied.
    QString m_scrollBarStyle;
    DCatchKeyAndMouseItem *m_selectedEventRow = nullptr;
    QString m_selectedEventMark;
    QString m_selectedEventAction;
    int m_selectedEventIsUp = -1;
    // The theme sets this to font 0 at 11 pt. The recorder sets it on the caption again after each
    // restyle.
    QFont m_recordCaptionFont;
    // Its checked id is compared with the recorder's DelayMode values: 0 keeps the measured delay,
    // 1 stores none, and 2 stores the default delay edit's value.
    QButtonGroup *m_delayModeGroup = nullptr;

    std::unique_ptr<DMacroRecorder> m_recorder;
    std::unique_ptr<DMacroEventEditor> m_editor;
    std::unique_ptr<DMacroExchange> m_exchange;
    std::unique_ptr<DMacroPageTheme> m_theme;
};
