#pragma once

#include <QObject>

// Reports the machine going to sleep and waking up, from logind's
// PrepareForSleep signal on the system bus (when there is one).
class PowerEventMonitor : public QObject
{
    Q_OBJECT
public:
    explicit PowerEventMonitor(QObject *parent = nullptr);

    // False when no system bus or logind is reachable.
    bool start();

signals:
    void sleeping();
    void resumed();

private slots:
    void onPrepareForSleep(bool start);
};
