#include "ui/mainwidget/DSaveFailureNotice.h"

#include "config/xmlSaveWatch.h"
#include "platform/AtomicFileWriter.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

DSaveFailureNotice::DSaveFailureNotice(QWidget *window)
    : QObject(window), m_window(window), m_notice(new CbNotice(window)), m_lasting(new CbLastingNotice(window))
{
    window->installEventFilter(this);
    QPointer<DSaveFailureNotice> self(this);
    xmlSaveWatch::setListener([self](const QString &) {
        // On the failing thread, under the store's lock: only post.
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (!self)
                    return;
                self->tellFailures();
                self->checkUnclaimed();
            },
            Qt::QueuedConnection);
    });
    AtomicFileWriter::setOwedListener([self] {
        // On the thread that kept or finished a group: only post.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self)
                    self->followOwedGroups();
            },
            Qt::QueuedConnection);
    });
    // What the start could not finish, before there was a window.
    followOwedGroups();
}

DSaveFailureNotice::~DSaveFailureNotice()
{
    AtomicFileWriter::setOwedListener({});
    xmlSaveWatch::setListener({});
}

void DSaveFailureNotice::tell(const QString &text)
{
    if (!m_window->isVisible()) {
        m_waiting = text;
        return;
    }
    m_notice->raise();
    m_notice->showNotice(text, m_window->rect().center());
}

void DSaveFailureNotice::tellUntilSeen(const QString &text)
{
    m_lasting->addText(text);
}

void DSaveFailureNotice::checkUnclaimed()
{
    const QString failure = DSaveOutcome::text(QString());
    if (!failure.isEmpty())
        tell(failure);
}

void DSaveFailureNotice::tellFailures()
{
    // Why, whatever the action's toast said: more than its line holds.
    // The files of one folder that failed for one reason in one text.
    QList<QPair<QString, QStringList>> told; // "folder reason" and its files
    QStringList reasons;
    for (const xmlSaveWatch::Failure &failure : xmlSaveWatch::takeFailures()) {
        const QString key = QFileInfo(failure.path).path() + QLatin1Char('\n') + failure.reason;
        int at = 0;
        while (at < told.size() && told.at(at).first != key)
            ++at;
        if (at == told.size()) {
            told.append({key, {}});
            reasons << failure.reason;
        }
        if (!told[at].second.contains(failure.path))
            told[at].second << failure.path;
    }
    for (int n = 0; n < told.size(); ++n)
        tellUntilSeen(DSaveOutcome::notSavedText(told.at(n).second, reasons.at(n)));
}

void DSaveFailureNotice::followOwedGroups()
{
    // Which files wait, whatever the action's toast said: more than a
    // toast's line holds. A group that waits only behind an older one is
    // told with that one.
    QSet<QString> owed;
    for (const AtomicFileWriter::OwedGroup &group : AtomicFileWriter::owedGroups()) {
        owed.insert(group.journal);
        if (group.reason.isEmpty() || group.files.isEmpty() || m_toldGroups.contains(group.journal))
            continue;
        const QString text = group.cause == AtomicFileWriter::OwedGroup::Cause::Start
                                 ? DSaveOutcome::unfinishedAtStartText(group.files, group.reason)
                                 : DSaveOutcome::unfinishedText(group.files, group.reason);
        m_toldGroups.insert(group.journal, text);
        tellUntilSeen(text);
    }
    // A group made whole since: what was told of it is no longer true.
    for (auto told = m_toldGroups.begin(); told != m_toldGroups.end();) {
        if (owed.contains(told.key())) {
            ++told;
            continue;
        }
        m_lasting->removeText(told.value());
        told = m_toldGroups.erase(told);
    }
}

bool DSaveFailureNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_waiting.isEmpty()) {
        const QString text = m_waiting;
        m_waiting.clear();
        QMetaObject::invokeMethod(this, [this, text] { tell(text); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
