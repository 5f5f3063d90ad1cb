#include "ui/shell/SingleInstance.h"

#include "core/log/LogCategories.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>

#include <unistd.h>

namespace {

constexpr int kWaitMs = 500;
// One request a line: "raise", then "open " and the file's absolute path, percent-encoded so that no
// byte of a name can end the line, when one is given.
const QByteArray kRaise = QByteArrayLiteral("raise");
const QByteArray kOpen = QByteArrayLiteral("open ");

QByteArray wakeRequest(const QString& file) {
    QByteArray request = kRaise + '\n';
    if (!file.isEmpty())
        request += kOpen + QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath()) + '\n';
    return request;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
    return QStringLiteral("QuorvinV160-%1").arg(::getuid());
}

bool SingleInstance::admit(bool onlyOneCopy, const QString& file) {
    if (onlyOneCopy)
        return claim(file);
    if (!reachFirstCopy({}))
        listen();
    return true;
}

bool SingleInstance::claim(const QString& file) {
    const QByteArray request = wakeRequest(file);
    if (reachFirstCopy(request))
        return false;
    const QString error = listen();
    if (error.isEmpty())
        return true;
    if (reachFirstCopy(request))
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
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLines(socket); });
        readLines(socket);
    }
}

// Only whole lines are taken; the rest waits for the next delivery. The requests are answered once
// this delivery is over: opening a file may ask for its password, and the socket may be gone by the
// time that question is answered.
void SingleInstance::readLines(QLocalSocket* socket) {
    QList<QByteArray> lines;
    while (socket->canReadLine())
        lines << socket->readLine().chopped(1);
    for (const QByteArray& line : lines) {
        if (line == kRaise) {
            QMetaObject::invokeMethod(this, &SingleInstance::secondCopyStarted, Qt::QueuedConnection);
        } else if (line.startsWith(kOpen) && line.size() > kOpen.size()) {
            const QString path = QUrl::fromPercentEncoding(line.mid(kOpen.size()));
            QMetaObject::invokeMethod(
                this, [this, path] { emit fileHandedOver(path); }, Qt::QueuedConnection);
        }
    }
}
