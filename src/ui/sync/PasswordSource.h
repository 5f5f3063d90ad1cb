#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Where the sync account's password is kept: the desktop's secret store, or in tests a fixed one.
// Never the settings file, never a log.
class PasswordSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    using Answer = std::function<void(const QString& password)>;

    // Asks for the account's password; `answer` gets it later (on this thread), empty when none is
    // kept. `context` going away drops the answer.
    virtual void read(const QString& account, QObject* context, Answer answer) = 0;
    virtual void write(const QString& account, const QString& password) = 0;
    // Empty while the secret store answers; else why the password lasts only until the program ends.
    virtual QString sessionOnlyReason() const = 0;

    // "user@https://host/": the account a password belongs to.
    static QString accountOf(const QString& server, const QString& user);

signals:
    // No secret store answered: the password is kept in memory for this session only.
    void sessionOnly(const QString& reason);
};
