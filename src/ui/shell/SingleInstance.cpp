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

bool SingleInstance::claim() {
    if (tellFirstCopy())
        return false;
    // Nobody answered: a socket file left by a copy that crashed is stale.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        if (tellFirstCopy())
            return false; // another copy won the race in between
        qCWarning(lcUi).noquote() << "single-instance channel" << m_name
                                  << "could not be opened:" << m_server->errorString();
        return true;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequests);
    return true;
}

bool SingleInstance::tellFirstCopy() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return true;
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
