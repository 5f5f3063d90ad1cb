#pragma once

#include <QDialog>

class PasswordSource;
class QLabel;
class QLineEdit;
class QSpinBox;
class SettingsStore;

// Tools > CardDAV account: the server, the user name and how often to sync go to the settings; the
// password only to the secret store (left empty, the kept one stays).
class SyncAccountForm final : public QDialog {
    Q_OBJECT
public:
    SyncAccountForm(SettingsStore& settings, PasswordSource& passwords, QWidget* parent = nullptr);

    void accept() override;

private:
    void showStoreState();

    SettingsStore& m_settings;
    PasswordSource& m_passwords;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QSpinBox* m_minutes;
    QLabel* m_note;
};
