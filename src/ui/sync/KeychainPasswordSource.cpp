/*
 * Looks passwords up in a session cache first and in the desktop's keychain second, with each
 * keychain job reporting back through its finished signal. A real keychain failure switches the
 * object to session-only mode, after which neither read() nor write() starts a job.
 */
#include "ui/sync/KeychainPasswordSource.h"

#include "core/log/LogCategories.h"

#include <qt6keychain/keychain.h>

#include <QPointer>

namespace {
const QString kService = QStringLiteral("Quorvin CardDAV");
} // namespace

void KeychainPasswordSource::read(const QString& account, QObject* context, Answer answer) {
    // In session-only mode an unknown account is answered with an empty password.
    if (m_session.contains(account) || !m_sessionOnly.isEmpty()) {
        const QString known = m_session.value(account);
        // Queued so that the answer comes after read() has returned, as it does from the keychain.
        QMetaObject::invokeMethod(
            context, [answer, known] { answer(known); }, Qt::QueuedConnection);
        return;
    }
    auto* job = new QKeychain::ReadPasswordJob(kService, this);
    job->setKey(account);
    QPointer<QObject> guard(context);
    connect(job, &QKeychain::Job::finished, this, [this, job, account, guard, answer] {
        QString password;
        // A missing entry is a normal empty answer and does not count as a failing store.
        if (job->error() == QKeychain::NoError)
            password = job->textData();
        else if (job->error() != QKeychain::EntryNotFound)
            storeMissing(job->errorString());
        if (!password.isEmpty())
            m_session.insert(account, password);
        if (guard)
            answer(password);
    });
    job->start();
}

void KeychainPasswordSource::write(const QString& account, const QString& password) {
    // Cached first, so a read() right after this finds the new password.
    m_session.insert(account, password);
    if (!m_sessionOnly.isEmpty())
        return;
    auto* job = new QKeychain::WritePasswordJob(kService, this);
    job->setKey(account);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (job->error() != QKeychain::NoError)
            storeMissing(job->errorString());
    });
    job->start();
}

void KeychainPasswordSource::storeMissing(const QString& why) {
    qCWarning(lcSync) << "no secret store:" << why;
    m_sessionOnly = QStringLiteral("No secret store answers on this desktop (%1): the password is kept only until "
                                   "Quorvin closes.")
                        .arg(why);
    emit sessionOnly(m_sessionOnly);
}
