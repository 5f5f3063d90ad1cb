#pragma once

#include "core/sync/CardDavClient.h"

#include <QDialog>
#include <QUrl>

class AddressBookDiscovery;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;
class SyncState;

// "Sync this folder with...": the account's address books, found on the server, one to bind the
// folder to; a folder bound already shows its address book and can be unbound instead. Books bound
// to another folder are listed but cannot be chosen (one folder per address book). A new address
// book can be made on the server for the folder.
class SyncFolderForm final : public QDialog {
    Q_OBJECT
public:
    struct Account {
        QString server;
        QString user;
        QString password;
    };
    SyncFolderForm(const SyncState& state, qint32 folderId, const QString& folderName, const Account& account,
                   QWidget* parent = nullptr);

    QUrl chosenBook() const { return m_chosen; }
    bool unbindAsked() const { return m_unbind; }

private:
    void showBound(const QUrl& book);
    void showBooks(const DavResult<std::vector<DavAddressBook>>& books);
    void choose();
    void makeNewBook();

    const SyncState& m_state;
    qint32 m_folderId;
    QLabel* m_status;
    QListWidget* m_books;
    QDialogButtonBox* m_buttons;
    AddressBookDiscovery* m_discovery = nullptr;
    Account m_account;
    QString m_folderName;
    QString m_newBook;             // the name of the book just made, chosen once listed
    QPushButton* m_bind = nullptr; // made once the books are listed
    QPushButton* m_create = nullptr;
    QUrl m_chosen;
    bool m_unbind = false;
};
