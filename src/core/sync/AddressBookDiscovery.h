#pragma once

#include "core/sync/CardDavClient.h"

#include <QObject>
#include <QString>

#include <vector>

class QThread;

// Finds the address books of a user on a server (its home set, then the books in it) on a thread of
// its own, so the window keeps answering while the server is slow or silent.
class AddressBookDiscovery final : public QObject {
    Q_OBJECT
public:
    explicit AddressBookDiscovery(QObject* parent = nullptr);
    ~AddressBookDiscovery() override; // drops a search still running, its requests cut short

    // False, starting nothing, while a search runs. With `newBook`, an address book of that name is
    // made in the user's home set first, and listed with the others.
    bool start(const QString& server, const QString& user, const QString& password, const QString& newBook = {});

signals:
    void finished(const DavResult<std::vector<DavAddressBook>>& books);

private:
    QThread* m_thread = nullptr;
    DavResult<std::vector<DavAddressBook>> m_result; // written by the thread, read after it ended
};
