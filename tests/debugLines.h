#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Debug lines of every thread, collected while it lives. QtTest's list of
// expected messages is not safe against a line that the transport thread
// logs while the test thread adds to it (a test crashed now and then), so
// the lines are collected under a lock of our own.
class DebugLines
{
public:
    DebugLines()
    {
        QMutexLocker locker(&mutex());
        lineList().clear();
        m_previous = qInstallMessageHandler(&DebugLines::collect);
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    QStringList lines() const
    {
        QMutexLocker locker(&mutex());
        return lineList();
    }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        QMutexLocker locker(&mutex());
        lineList().append(text);
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &lineList()
    {
        static QStringList l;
        return l;
    }
    QtMessageHandler m_previous = nullptr;
};
