#include "ui/shell/SingleInstance.h"

#include "core/log/LogCategories.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

constexpr int kWaitMs = 500;
const char kRaise[] = "raise\n";

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
    return QStringLiteral("QuorvinV160-%1").arg(::getuid());
}

bool SingleInstance::admit(bool onlyOneCopy) {
    if (onlyOneCopy)
        return claim();
    if (!reachFirstCopy({}))
        listen();
    return true;
}

bool SingleInstance::claim() {
    if (reachFirstCopy(kRaise))
        return false;
    const QString error = listen();
    if (error.isEmpty())
        return true;
    if (reachFirstCopy(kRaise))
        return false; // another copy won the race in between
    qCWarning(lcUi).noquote() << "single-instance channel" << m_name << "could not be opened:" << error;
    return true;
}

bool SingleInstance::reachFirstCopy(const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    if (!request.isEmpty()) {
        socket.write(request);
        socket.waitForBytesWritten(kWaitMs);
    }
    socket.disconnectFromServer();
    return true;
}

// Called once nobody answered: a socket file left by a copy that crashed is stale.
QString SingleInstance::listen() {
    QLocalServer::removeServer(m_name);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        const QString error = server->errorString();
        delete server;
        return error;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequests);
    return {};
}

void SingleInstance::readRequests() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains("raise"))
                emit secondCopyStarted();
        });
        if (socket->bytesAvailable() > 0 && socket->readAll().contains("raise"))
            emit secondCopyStarted();
    }
}
