#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class CbLastingNotice;
class CbNotice;
class QWidget;

// Tells the user of a store save that failed where the action behind it
// said nothing of its own (a switch without a toast, a change the page
// makes in passing): once the event that caused it has been handled, so
// that an action's own failure text comes first. Also carries notices that
// must wait until the window is shown, and the notices the user must not
// miss, which stay until the user closes them: a file of theirs set aside,
// a setting that could not take effect, why a save failed, and the files
// a group save left as they were: each group told once, told again only
// where what it still owes or why has changed, and taken back once it is
// whole.
class DSaveFailureNotice : public QObject
{
    Q_OBJECT
public:
    explicit DSaveFailureNotice(QWidget *window);
    ~DSaveFailureNotice() override;

    CbLastingNotice *lastingNotice() const { return m_lasting; }

public slots:
    // Shows text now, or when the window is next shown.
    void tell(const QString &text);
    // Shows text until the user closes it; with the window when it is
    // hidden still.
    void tellUntilSeen(const QString &text);
    // The same for a text that holds only while file waits for a rename a
    // group owes (an action refused for it): taken back once that rename
    // is made. Not shown where it is made already.
    void tellWhileOwed(const QString &text, const QString &file);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkUnclaimed();
    void tellFailures();
    void followOwedGroups();

    QWidget *m_window;
    CbNotice *m_notice;
    CbLastingNotice *m_lasting;
    QString m_waiting;
    // The groups told, by journal, with the text each was told with; a
    // group told once is not told again, also when its notice was closed,
    // unless that text changes.
    QMap<QString, QString> m_toldGroups;
    // Texts told with tellWhileOwed, with the group (journal) and file
    // whose owed rename they wait for.
    struct OwedRename
    {
        QString journal;
        QString file;
    };
    QMap<QString, OwedRename> m_whileOwed;
};
