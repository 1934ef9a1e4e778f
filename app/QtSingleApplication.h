#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

class QLocalServer;

// A widgets application that knows its peers by an application id: the first
// instance listens on a per-user local socket named after the id; later ones
// can send it a message, which raises its activation window.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString &id, int &argc, char **argv);
    ~QtSingleApplication() override;

    QString id() const { return appId; }
    bool isRunning() const { return !server; }
    bool sendMessage(const QString &message, int timeoutMs = 5000);

    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return actWin; }

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    void onNewConnection();
    QString socketName() const;

    QString appId;
    QLocalServer *server = nullptr;
    QPointer<QWidget> actWin;
    bool activateOnMessage = false;
};
