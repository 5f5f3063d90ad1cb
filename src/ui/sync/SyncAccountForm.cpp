/*
 * Edits the sync account in a modal form. The constructor fills the fields from the settings and
 * asks the password source whether a password is kept; accept() checks the address, then writes
 * the settings and, if one was typed, the password. The note under the fields reports where the
 * password is kept and why an address was refused.
 */
#include "ui/sync/SyncAccountForm.h"

#include "core/log/LogCategories.h"
#include "core/settings/SettingsStore.h"
#include "core/sync/CardDavClient.h"
#include "ui/sync/PasswordSource.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Both references are kept for the life of the form, so the settings and the password source must
// outlive it.
SyncAccountForm::SyncAccountForm(SettingsStore& settings, PasswordSource& passwords, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_passwords(passwords), m_server(new QLineEdit(settings.syncServer)),
      m_user(new QLineEdit(settings.syncUser)), m_password(new QLineEdit), m_minutes(new QSpinBox), m_note(new QLabel) {
    setObjectName(QStringLiteral("syncAccountForm"));
    setWindowTitle(QStringLiteral("CardDAV account"));
    m_server->setObjectName(QStringLiteral("syncServer"));
    m_server->setPlaceholderText(QStringLiteral("dav.example.org or https://dav.example.org/"));
    m_user->setObjectName(QStringLiteral("syncUser"));
    m_password->setObjectName(QStringLiteral("syncPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_minutes->setObjectName(QStringLiteral("syncMinutes"));
    m_minutes->setRange(SettingsStore::kSyncMinutesLimits.lowest, SettingsStore::kSyncMinutesLimits.highest);
    // Shown instead of the number and suffix when the box is at its lowest value.
    m_minutes->setSpecialValueText(QStringLiteral("Off"));
    m_minutes->setSuffix(QStringLiteral(" minutes"));
    m_minutes->setValue(settings.syncMinutes);
    m_note->setObjectName(QStringLiteral("syncNote"));
    m_note->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Server address:"), m_server);
    form->addRow(QStringLiteral("&User name:"), m_user);
    form->addRow(QStringLiteral("&Password:"), m_password);
    form->addRow(QStringLiteral("Sync &every:"), m_minutes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_note);
    layout->addWidget(buttons);
    setTabOrder(m_server, m_user);
    setTabOrder(m_user, m_password);
    setTabOrder(m_password, m_minutes);
    setTabOrder(m_minutes, buttons);
    m_note->setText(QStringLiteral("The server is reached over https (plain http only on this machine)."));
    // Without both server and user there is no account key to ask for. Passing the form as context
    // drops the answer if the form is gone by then.
    if (!settings.syncServer.isEmpty() && !settings.syncUser.isEmpty())
        m_passwords.read(PasswordSource::accountOf(settings.syncServer, settings.syncUser), this,
                         [this](const QString& password) {
                             // The kept password is never put into the field; only the placeholder
                             // tells that there is one. The field stays empty, which accept()
                             // takes as no change.
                             if (!password.isEmpty())
                                 m_password->setPlaceholderText(QStringLiteral("(kept; type to change)"));
                             showStoreState();
                         });
    // A failure can also come while the form is open, for example from another read, and the note
    // then has to change.
    connect(&m_passwords, &PasswordSource::sessionOnly, this, &SyncAccountForm::showStoreState);
    resize(460, sizeHint().height());
}

void SyncAccountForm::showStoreState() {
    QString text = QStringLiteral("The server is reached over https (plain http only on this machine).");
    // Asked afresh on each call, so the same method serves the read's answer and the signal.
    const QString reason = m_passwords.sessionOnlyReason();
    text += reason.isEmpty() ? QStringLiteral(" The password is kept in the desktop's secret store.")
                             : QStringLiteral(" ") + reason;
    m_note->setText(text);
}

void SyncAccountForm::accept() {
    const QString server = m_server->text().trimmed();
    // An empty address passes and clears the server, which turns syncing off. Any other one is
    // checked before anything is stored, so a refusal leaves the settings untouched and the form
    // open.
    if (!server.isEmpty() && !CardDavClient::isSecure(CardDavClient::serviceUrl(server))) {
        m_note->setText(QStringLiteral("This address is not safe for a password: use https (plain http is allowed only "
                                       "to this machine)."));
        m_server->setFocus();
        return;
    }
    m_settings.syncServer = server;
    m_settings.syncUser = m_user->text().trimmed();
    m_settings.syncMinutes = m_minutes->value();
    // A failed write is only logged: the new values stay in memory and the form still closes.
    if (!m_settings.write())
        qCWarning(lcSettings) << "the sync account is not stored:" << m_settings.errorString();
    // The key is built from the trimmed server and user just stored, the same values later reads
    // use. The password itself is not trimmed.
    if (!m_password->text().isEmpty() && !server.isEmpty())
        m_passwords.write(PasswordSource::accountOf(server, m_settings.syncUser), m_password->text());
    QDialog::accept();
}
