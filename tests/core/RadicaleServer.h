#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

// Tests of the CardDAV client, which waits for its answers in an event loop: they start an
// application unless the program has one, and end it after them (other tests want a GUI one).
class NetworkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance())
            return;
        static int argc = 1;
        static char name[] = "core_tests";
        static char* argv[] = {name, nullptr};
        app = new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }

    static inline QCoreApplication* app = nullptr;
};

// A real CardDAV server for the sync tests: Radicale on 127.0.0.1 on a free port, its storage and
// settings in `folder`, one throwaway user (htpasswd, plain) who may reach only their own
// collections, and an address book "book" of theirs. Stopped when it goes.
class RadicaleServer {
public:
    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "secret";

    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("radicale")).isEmpty(); }

    // With `tls`, the server speaks https only, with a self-signed certificate made for it (openssl).
    explicit RadicaleServer(const QString& folder, bool tls = false) : m_folder(folder), m_tls(tls) {}
    ~RadicaleServer() { stop(); }

    // Starts the server (again, on the same port and storage) and waits until it answers.
    bool start() {
        if (m_port == 0 && !prepare())
            return false;
        m_process.setProgram(QStringLiteral("radicale"));
        m_process.setArguments({QStringLiteral("--config"), m_dir.filePath(QStringLiteral("config"))});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return fail(QStringLiteral("radicale did not start: ") + m_process.errorString());
        for (int waited = 0; waited < 10000; waited += 50) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, m_port);
            if (probe.waitForConnected(200))
                return true;
            if (m_process.state() != QProcess::Running)
                return fail(QStringLiteral("radicale stopped: ") + QString::fromUtf8(m_process.readAll()));
            QThread::msleep(50);
        }
        return fail(QStringLiteral("radicale did not answer within 10 seconds"));
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        resume();
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    // Holds the server still: connections are taken by the system but never answered.
    void pause() { ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP); }
    void resume() {
        if (m_process.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
    }

    quint16 port() const { return m_port; }
    QString hostAndPort() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    QUrl bookUrl() const {
        return QUrl(
            QStringLiteral("%1://%2/%3/book/")
                .arg(m_tls ? QLatin1String("https") : QLatin1String("http"), hostAndPort(), QLatin1String(kUser)));
    }
    // The address book's folder in the server's storage: one .vcf file per card.
    QString bookFolder() const {
        return m_dir.filePath(QStringLiteral("storage/collection-root/%1/book").arg(QLatin1String(kUser)));
    }
    const QString& error() const { return m_error; }

private:
    bool fail(const QString& why) {
        m_error = why;
        return false;
    }
    bool prepare() {
        QTcpServer probe; // the system's choice of a free port
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return fail(QStringLiteral("no free port"));
        m_port = probe.serverPort();
        probe.close();
        m_dir = QDir(m_folder);
        if (!m_dir.mkpath(QStringLiteral(".")) || !QDir().mkpath(bookFolder()))
            return fail(QStringLiteral("the server's folders cannot be made in ") + m_folder);
        write(bookFolder() + QStringLiteral("/.Radicale.props"), R"({"tag": "VADDRESSBOOK", "D:displayname": "Book"})");
        write(m_dir.filePath(QStringLiteral("users")), QByteArray(kUser) + ':' + kPassword + '\n');
        const QByteArray config =
            QStringLiteral("[auth]\ntype = htpasswd\nhtpasswd_filename = %1\n"
                           "htpasswd_encryption = plain\ndelay = 0\n"
                           "[rights]\ntype = owner_only\n"
                           "[storage]\nfilesystem_folder = %2\n"
                           "[logging]\nlevel = warning\n")
                .arg(m_dir.filePath(QStringLiteral("users")), m_dir.filePath(QStringLiteral("storage")))
                .toUtf8();
        write(m_dir.filePath(QStringLiteral("config")), "[server]\nhosts = 127.0.0.1:" + QByteArray::number(m_port) +
                                                            '\n' + (m_tls ? tlsSettings() : QByteArray()) + config);
        return true;
    }
    // The server's settings of https; the certificate is made on the way.
    QByteArray tlsSettings() {
        const QString certificate = m_dir.filePath(QStringLiteral("cert.pem")),
                      key = m_dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                       QStringLiteral("-out"), certificate, QStringLiteral("-days"), QStringLiteral("1"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            m_error = QStringLiteral("openssl made no certificate");
        return "ssl = True\ncertificate = " + certificate.toUtf8() + "\nkey = " + key.toUtf8() + '\n';
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QString m_folder;
    bool m_tls = false;
    QDir m_dir;
    quint16 m_port = 0;
    QProcess m_process;
    QString m_error;
};
