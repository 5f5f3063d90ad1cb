#pragma once

#include <QObject>

class QLocalServer;
class QLocalSocket;

// One copy of the program per user: the first copy listens on a local socket named from "QuorvinV160"
// and the user id; a later copy finds it, asks it to come to the front (and to open the file the later
// copy was started with), and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultName();

    // The start's check, as the user set it ("OnlyAllowOneInstance"): with one copy only, as claim();
    // otherwise this copy always goes on and wakes nobody, but takes the channel when no copy holds
    // it, so that a later start finds a running copy once the user allows only one again.
    // `file`, when given, is handed to the copy that is woken.
    bool admit(bool onlyOneCopy, const QString& file = {});
    // True when this is the first copy (it now listens). False when another copy answered: it has been
    // asked to come to the front and to open `file` when one is given.
    bool claim(const QString& file = {});
    bool isListening() const { return m_server != nullptr; }

signals:
    // Another copy was started.
    void secondCopyStarted();
    // A later copy was started with this file (an absolute path).
    void fileHandedOver(const QString& path);

private:
    // Whether a copy holds the channel; it is sent `request` when it does.
    bool reachFirstCopy(const QByteArray& request);
    // Empty when this copy now listens, else why it could not.
    QString listen();
    void readRequests();
    void readLines(QLocalSocket* socket);

    QString m_name;
    QLocalServer* m_server = nullptr;
};
