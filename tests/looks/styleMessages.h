#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects what Qt's style sheet engine complains about while it is in
// place (a rule it rejects or misreads); every other message goes on to the
// handler that was there before.
class StyleMessages
{
public:
    StyleMessages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&StyleMessages::handle);
    }
    ~StyleMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }

    QStringList take()
    {
        QMutexLocker lock(&m_mutex);
        QStringList out = m_messages;
        m_messages.clear();
        return out;
    }

    static bool isStyleMessage(const QString &text)
    {
        return text.startsWith(QLatin1String("QCssParser")) || text.contains(QLatin1String("parse stylesheet"))
               || text.contains(QLatin1String("QStyleSheetStyle"));
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        StyleMessages *self = s_current;
        if (self && isStyleMessage(text)) {
            QMutexLocker lock(&self->m_mutex);
            self->m_messages << text;
            return;
        }
        if (self && self->m_previous)
            self->m_previous(type, context, text);
    }

    static inline StyleMessages *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QMutex m_mutex;
    QStringList m_messages;
};
