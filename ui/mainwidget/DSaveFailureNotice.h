#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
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
// a group save left as they were, each group told once and taken back
// once it is whole.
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
    // group told once is not told again, also when its notice was closed.
    QMap<QString, QString> m_toldGroups;
};
