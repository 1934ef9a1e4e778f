#pragma once

#include <QMap>
#include <QString>

class DMacroPage;
class QEvent;
class QObject;

// Recording of key and mouse-button events into the selected macro, and the
// routing of every hook event of the program: to the recording, to the
// page's key edits, or on to the device page while the page is not shown.
class DMacroRecorder
{
public:
    enum DelayMode { RecordedDelay = 0, NoDelay = 1, DefaultDelay = 2 };
    static constexpr int maxDelay = 65535;

    explicit DMacroRecorder(DMacroPage &page);

    void startOrStop();
    void saveRecordedEvents();
    void filterEvent(QObject *watched, QEvent *event);
    void onKeyboardEvent(int keyCode, int flag, int hookFlag);
    void onMouseEvent(int message);
    void loadKeyboardInfo();
    void parseKeyboardInfo(const char *json);

    void recordKeyDown(const QString &name, int keyCode);
    void recordKeyUp();
    void recordMouseDown(const QString &name, int keyCode);
    void recordMouseUp(const QString &name, int keyCode);
    void addEventItem(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                      const QString &operateExplain);

private:
    void start();
    void stop();
    void showRecordLook(bool recording);
    // Whether one more down fits beside its future up and the ups pending.
    bool downFits() const;
    void measureDelay();

    DMacroPage &page;
    // Mouse-button down message -> mark of its press, while its release is pending.
    QMap<int, QString> pendingMouseMarks;
};
