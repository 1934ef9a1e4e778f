#include "ui/mainwidget/DSaveFailureNotice.h"

#include "config/xmlSaveWatch.h"
#include "platform/AtomicFileWriter.h"
#include "platform/BlockingFolder.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QEvent>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <algorithm>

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

void DSaveFailureNotice::tellWhileOwed(const QString &text, const QString &file)
{
    for (const AtomicFileWriter::OwedGroup &group : AtomicFileWriter::owedGroups()) {
        if (group.files.contains(file)) {
            m_whileOwed.insert(text, {group.journal, file});
            tellUntilSeen(text);
            return;
        }
    }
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
    struct Told
    {
        QString folder;
        QString reason;
        QStringList files;
    };
    QList<Told> told;
    for (const xmlSaveWatch::Failure &failure : xmlSaveWatch::takeFailures()) {
        const QString folder = QFileInfo(failure.path).path();
        auto same = std::find_if(told.begin(), told.end(), [&](const Told &one) {
            return one.folder == folder && one.reason == failure.reason;
        });
        if (same == told.end())
            same = told.insert(told.end(), {folder, failure.reason, {}});
        if (!same->files.contains(failure.path))
            same->files << failure.path;
    }
    for (const Told &one : qAsConst(told)) {
        // A folder whose permissions refused is the one to set right; told
        // as the start tells a file it could not write there.
        const QString blocking = BlockingFolder::of(one.folder);
        if (blocking.isEmpty()) {
            tellUntilSeen(DSaveOutcome::notSavedText(one.files, one.reason));
            continue;
        }
        for (const QString &file : one.files)
            tellUntilSeen(DSaveOutcome::notSavedText(file, one.reason, blocking));
    }
}

void DSaveFailureNotice::followOwedGroups()
{
    // Which files wait, whatever the action's toast said: more than a
    // toast's line holds. A group that waits only behind an older one is
    // told with that one.
    QMap<QString, QStringList> owed;
    for (const AtomicFileWriter::OwedGroup &group : AtomicFileWriter::owedGroups()) {
        owed.insert(group.journal, group.files);
        if (group.reason.isEmpty() || group.files.isEmpty())
            continue;
        const QString text = group.cause == AtomicFileWriter::OwedGroup::Cause::Start
                                 ? DSaveOutcome::unfinishedAtStartText(group.files, group.reason)
                                 : DSaveOutcome::unfinishedText(group.files, group.reason);
        const QString before = m_toldGroups.value(group.journal);
        if (text == before)
            continue;
        // A retry renamed part of it, or failed for another reason: the
        // text told of it is no longer true. It changes where it is still
        // shown, and is told anew where the user closed it, as news.
        m_toldGroups.insert(group.journal, text);
        m_lasting->replaceText(before, text);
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
    // Nor is what an action refused for a rename that is made since.
    for (auto told = m_whileOwed.begin(); told != m_whileOwed.end();) {
        if (owed.value(told->journal).contains(told->file)) {
            ++told;
            continue;
        }
        m_lasting->removeText(told.key());
        told = m_whileOwed.erase(told);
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
