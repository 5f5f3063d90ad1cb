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

    // True when this is the first copy (it now listens). False when another copy answered: it has been
    // asked to come to the front.
    bool claim();

signals:
    // Another copy was started.
    void secondCopyStarted();

private:
    bool tellFirstCopy();
    void readRequests();

    QString m_name;
    QLocalServer* m_server = nullptr;
};
