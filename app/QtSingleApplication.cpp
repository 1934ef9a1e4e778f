/*
 * Decides at construction whether this process is the first instance: a peer answering on the
 * per-user socket within 200 ms makes it a secondary, otherwise it listens there. The server
 * pointer is the only record of which it is, read by isRunning and sendMessage. Messages arrive
 * one per line and, when setActivationWindow asked for it, each one raises the activation window.
 */
#include "app/QtSingleApplication.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv), appId(id)
{
    QLocalSocket probe;
    probe.connectToServer(socketName());
    if (probe.waitForConnected(200))
        return; // another instance answers: we are the secondary one

    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by an instance that was killed answers nobody.
    QLocalServer::removeServer(socketName());
    // When listening fails, server stays null and isRunning then reports another instance too.
    if (!server->listen(socketName())) {
        delete server;
        server = nullptr;
        return;
    }
    connect(server, &QLocalServer::newConnection, this, &QtSingleApplication::onNewConnection);
}

QtSingleApplication::~QtSingleApplication() = default;

QString QtSingleApplication::socketName() const
{
    // The user id keeps each user's instances apart: an id of app under uid 1000 gives app-1000.
    return QStringLiteral("%1-%2").arg(appId).arg(::getuid());
}

bool QtSingleApplication::sendMessage(const QString &message, int timeoutMs)
{
    // Only an instance without a server, a secondary, sends.
    if (server)
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(message.toUtf8());
    // The newline ends the message; the receiver reads whole lines.
    socket.write("\n");
    return socket.waitForBytesWritten(timeoutMs);
}

void QtSingleApplication::onNewConnection()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QString msg = QString::fromUtf8(socket->readLine(4096)).trimmed();
                emit messageReceived(msg);
                if (activateOnMessage)
                    activateWindow();
            }
        });
        // Each socket frees itself once its peer disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activate)
{
    actWin = window;
    activateOnMessage = activate;
}

void QtSingleApplication::activateWindow()
{
    // actWin is a QPointer: a window deleted since reads as null, and nothing happens.
    if (!actWin)
        return;
    actWin->setWindowState(actWin->windowState() & ~Qt::WindowMinimized);
    actWin->raise();
    actWin->activateWindow();
}
