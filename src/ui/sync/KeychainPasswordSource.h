#pragma once

#include "ui/sync/PasswordSource.h"

#include <QHash>

// The desktop's secret store through QtKeychain. Where none answers (no session bus, no secret
// service), the password is kept in memory for the session only and the user is told so.
class KeychainPasswordSource final : public PasswordSource {
    Q_OBJECT
public:
    using PasswordSource::PasswordSource;

    void read(const QString& account, QObject* context, Answer answer) override;
    void write(const QString& account, const QString& password) override;
    QString sessionOnlyReason() const override { return m_sessionOnly; }

private:
    void storeMissing(const QString& why);

    QHash<QString, QString> m_session; // what this session was told, secret store or not
    QString m_sessionOnly;
};
