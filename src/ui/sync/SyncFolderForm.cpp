/*
 * Lets the user tie one folder to an address book on the server, or undo that tie, and keeps the
 * answer for the caller to read once the dialog closes. The constructor takes one of two paths: a
 * bound folder gets a fixed view with an unbind button, while an unbound one starts a discovery
 * whose finished signal fills the list. Making a new book starts the same discovery again with a
 * name, so its outcome arrives in the same slot. The sync state is only read here; the binding
 * itself is left to the caller.
 */
#include "ui/sync/SyncFolderForm.h"

#include "core/sync/AddressBookDiscovery.h"
#include "core/sync/SyncState.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SyncFolderForm::SyncFolderForm(const SyncState& state, qint32 folderId, const QString& folderName,
                               const Account& account, QWidget* parent)
    : QDialog(parent), m_state(state), m_folderId(folderId), m_status(new QLabel), m_books(new QListWidget),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel)), m_account(account), m_folderName(folderName) {
    setObjectName(QStringLiteral("syncFolderForm"));
    setWindowTitle(QStringLiteral("Sync the folder \"%1\"").arg(folderName));
    m_status->setObjectName(QStringLiteral("syncFolderStatus"));
    m_status->setWordWrap(true);
    m_books->setObjectName(QStringLiteral("addressBooks"));
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_books, &QListWidget::itemActivated, this, &SyncFolderForm::choose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_books);
    layout->addWidget(m_buttons);
    resize(480, 300);
    // A folder already bound returns before a discovery is created, so this path asks the server
    // nothing and m_discovery stays null.
    if (const FolderBinding* bound = state.binding(folderId)) {
        showBound(bound->addressBook);
        return;
    }
    m_status->setText(QStringLiteral("Looking for the address books of %1 on %2...").arg(account.user, account.server));
    m_books->setEnabled(false);
    m_discovery = new AddressBookDiscovery(this);
    connect(m_discovery, &AddressBookDiscovery::finished, this, &SyncFolderForm::showBooks);
    m_discovery->start(account.server, account.user, account.password);
}

void SyncFolderForm::showBound(const QUrl& book) {
    m_status->setText(QStringLiteral("This folder is synced with the address book\n%1")
                          .arg(book.toDisplayString(QUrl::RemoveUserInfo)));
    m_books->hide();
    QPushButton* unbind = m_buttons->addButton(QStringLiteral("&Unbind"), QDialogButtonBox::DestructiveRole);
    unbind->setObjectName(QStringLiteral("unbindFolder"));
    // Accepting with m_unbind set leaves m_chosen empty, so a caller must look at unbindAsked() to
    // tell this outcome from a chosen book.
    connect(unbind, &QPushButton::clicked, this, [this] {
        m_unbind = true;
        accept();
    });
    m_buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Close"));
    resize(480, minimumSizeHint().height());
}

// Runs after the first listing and after each attempt to make a book. The buttons are therefore
// added only while their pointers are null; otherwise every run would add another pair.
void SyncFolderForm::showBooks(const DavResult<std::vector<DavAddressBook>>& books) {
    m_books->clear();
    if (!m_create) {
        m_create = m_buttons->addButton(QStringLiteral("&New address book..."), QDialogButtonBox::ActionRole);
        m_create->setObjectName(QStringLiteral("newAddressBook"));
        connect(m_create, &QPushButton::clicked, this, &SyncFolderForm::makeNewBook);
    }
    // Enabled before the failure check, so the user can try another name after a failed attempt.
    // The list stays disabled in that case.
    m_create->setEnabled(true);
    if (!books.ok()) {
        m_status->setText(QStringLiteral("The address books cannot be listed: %1").arg(books.failure.message));
        return;
    }
    m_status->setText(books.value.empty() ? QStringLiteral("The server lists no address book for this user.")
                                          : QStringLiteral("Choose the address book to sync this folder with:"));
    for (const DavAddressBook& book : books.value) {
        QString text = book.displayName.isEmpty() ? book.url.path() : book.displayName;
        text += QStringLiteral("  (%1)").arg(book.url.toDisplayString(QUrl::RemoveUserInfo));
        auto* item = new QListWidgetItem(text, m_books);
        item->setData(Qt::UserRole, book.url);
        // A book bound to another folder stays visible but loses the enabled flag that choose()
        // tests. This folder's own binding does not count.
        for (const FolderBinding& other : m_state.bindings())
            if (other.folderId != m_folderId && other.addressBook == book.url) {
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                item->setText(text + QStringLiteral(" - synced with another folder"));
            }
    }
    m_books->setEnabled(true);
    if (!m_bind) {
        m_bind = m_buttons->addButton(QStringLiteral("&Sync with this one"), QDialogButtonBox::AcceptRole);
        m_bind->setObjectName(QStringLiteral("bindFolder"));
        m_bind->setDefault(true);
        connect(m_bind, &QPushButton::clicked, this, &SyncFolderForm::choose);
    }
    m_books->setCurrentRow(0);
    // Selects the book just made by its name, with the two spaces and the bracket marking where
    // the name ends: "Work" matches a row starting "Work  (" but not "Work 2  (". With no name
    // pending the loop ends at once and row 0 stays current; among several matches the last one
    // wins.
    for (int row = 0; row < m_books->count() && !m_newBook.isEmpty(); ++row)
        if (m_books->item(row)->text().startsWith(m_newBook + QStringLiteral("  (")))
            m_books->setCurrentRow(row);
    m_newBook.clear();
    m_books->setFocus();
}

void SyncFolderForm::makeNewBook() {
    bool given = false;
    const QString name =
        QInputDialog::getText(this, QStringLiteral("New address book"),
                              QStringLiteral("&Name of the new address book on %1:").arg(m_account.server),
                              QLineEdit::Normal, m_folderName, &given)
            .trimmed();
    if (!given || name.isEmpty())
        return;
    // Remembered until the next successful listing, where showBooks selects the row and clears the
    // name.
    m_newBook = name;
    m_create->setEnabled(false);
    m_books->setEnabled(false);
    m_status->setText(QStringLiteral("Making the address book \"%1\" on %2...").arg(name, m_account.server));
    m_discovery->start(m_account.server, m_account.user, m_account.password, name);
}

void SyncFolderForm::choose() {
    // The button can be pressed while the list is empty or its current row is disabled, so both
    // are tested here and the dialog simply stays open.
    const QListWidgetItem* item = m_books->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    m_chosen = item->data(Qt::UserRole).toUrl();
    accept();
}
