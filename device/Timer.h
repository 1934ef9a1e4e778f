#pragma once

#include <QObject>

class QTimer;

// A periodic millisecond timer with the interface of the transport's tick.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

signals:
    void sigTimeout();

public slots:
    void start(int timeInterval);
    void stop();
    bool GetIsCreateFlag();

private:
    QTimer *m_timer = nullptr;
    unsigned m_timerId = 0;
    bool m_isCreated = false;
};
