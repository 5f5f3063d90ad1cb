#pragma once

#include <QObject>

class QLocalServer;

// One copy of the program per user: the first copy listens on a local socket named from "QuorvinV160"
// and the user id; a later copy finds it, asks it to come to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultName();

    // The start's check, as the user set it ("OnlyAllowOneInstance"): with one copy only, as claim();
    // otherwise this copy always goes on and wakes nobody, but takes the channel when no copy holds
    // it, so that a later start finds a running copy once the user allows only one again.
    bool admit(bool onlyOneCopy);
    // True when this is the first copy (it now listens). False when another copy answered: it has been
    // asked to come to the front.
    bool claim();
    bool isListening() const { return m_server != nullptr; }

signals:
    // Another copy was started.
    void secondCopyStarted();

private:
    // Whether a copy holds the channel; it is sent `request` when it does.
    bool reachFirstCopy(const QByteArray& request);
    // Empty when this copy now listens, else why it could not.
    QString listen();
    void readRequests();

    QString m_name;
    QLocalServer* m_server = nullptr;
};
