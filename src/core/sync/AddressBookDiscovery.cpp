#include "core/sync/AddressBookDiscovery.h"

#include <QThread>

AddressBookDiscovery::AddressBookDiscovery(QObject* parent) : QObject(parent) {}

AddressBookDiscovery::~AddressBookDiscovery() {
    if (m_thread) {
        // Ends the worker's waits for the server at once (its requests fail, nothing is applied):
        // a window closing never waits for a silent server's timeouts.
        m_thread->exit();
        m_thread->wait();
        delete m_thread;
    }
}

bool AddressBookDiscovery::start(const QString& server, const QString& user, const QString& password,
                                 const QString& newBook) {
    if (m_thread)
        return false;
    m_thread = QThread::create([this, server, user, password, newBook] {
        CardDavClient client(user, password);
        const DavResult<QUrl> home = client.discoverHome(server);
        const DavResult<QUrl> made =
            home.ok() && !newBook.isEmpty() ? client.createAddressBook(home.value, newBook) : DavResult<QUrl>{};
        if (!home.ok())
            m_result = {{}, home.failure};
        else if (!made.ok())
            m_result = {{}, made.failure};
        else
            m_result = client.listAddressBooks(home.value);
    });
    connect(m_thread, &QThread::finished, this, [this] {
        m_thread->deleteLater();
        m_thread = nullptr;
        emit finished(m_result);
    });
    m_thread->start();
    return true;
}
