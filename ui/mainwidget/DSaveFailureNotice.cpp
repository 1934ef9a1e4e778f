#include "ui/mainwidget/DSaveFailureNotice.h"

#include "config/xmlSaveWatch.h"
#include "widgets/CbLastingNotice.h"
#include "widgets/CbNotice.h"
#include "widgets/DSaveOutcome.h"

#include <QEvent>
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
                self->tellUnfinished();
                self->checkUnclaimed();
            },
            Qt::QueuedConnection);
    });
}

DSaveFailureNotice::~DSaveFailureNotice()
{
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

void DSaveFailureNotice::tellUnfinished()
{
    // Which files wait for the next start, whatever the action's toast
    // said: more than a toast's line holds.
    QString reason;
    const QStringList files = xmlSaveWatch::takeUnfinished(&reason);
    if (!files.isEmpty())
        tellUntilSeen(DSaveOutcome::unfinishedText(files, reason));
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
