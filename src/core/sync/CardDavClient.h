#pragma once

#include "core/sync/DavMultistatus.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

class QNetworkAccessManager;

// Why a request to the address book server did not do what it was sent for.
struct DavFailure {
    enum class Kind {
        None,
        Credentials,  // the server refused the user name or password (401)
        Unreachable,  // no connection, a dropped one, an unknown host
        Timeout,      // no answer in time, retries included
        Tls,          // the server's certificate was not trusted: never ignored
        Insecure,     // plain HTTP to a host that is not this machine
        Server,       // an HTTP error status, or an answer that cannot be read
        Precondition, // 412: the card changed on the server (If-Match) or exists already (If-None-Match)
        InvalidToken, // the sync token is no longer valid: a full listing is needed
    };
    Kind kind = Kind::None;
    int httpStatus = 0;
    QString message; // in the system's words, never with the password

    bool ok() const { return kind == Kind::None; }
};

template <typename T> struct DavResult {
    T value{};
    DavFailure failure;
    bool ok() const { return failure.ok(); }
};

// One card of an address book: where it lies (the href as the server spells it) and its ETag.
struct DavCardRef {
    QString href;
    QString etag;
};

struct DavCard {
    QString href;
    QString etag;
    QByteArray vcard;
};

struct DavAddressBook {
    QUrl url;
    QString displayName;
};

// What changed in an address book since a sync token (RFC 6578), or, with `complete`, every card
// it holds (no token, or one the server no longer knew).
struct DavChanges {
    std::vector<DavCardRef> changed;
    QStringList removed;
    QString syncToken;
    bool complete = false;
};

// A CardDAV client (RFC 6352, 6578, 6764) over Qt Network, one request at a time: each call
// returns when its answer is read, the event loop turning meanwhile, so it belongs on the thread
// it was made on. Credentials go with every request as HTTP Basic authentication. Plain HTTP is
// refused except to this machine; certificate errors end the request and are reported.
// A 503 or a timeout is tried again, a few times, each after a longer wait.
class CardDavClient {
public:
    struct Options {
        int timeoutMs = 30000;    // without a byte received
        int retries = 3;          // after the first try, on 503 and timeouts
        int firstBackoffMs = 500; // doubled on each retry
    };
    static constexpr int kMultigetBatch = 100;

    CardDavClient(QString user, QString password, Options options);
    CardDavClient(QString user, QString password);
    ~CardDavClient();
    CardDavClient(const CardDavClient&) = delete;
    CardDavClient& operator=(const CardDavClient&) = delete;

    // The URL a user's entry stands for: a plain host name ("dav.example.org", "127.0.0.1:5232")
    // becomes https, or http for this machine; a URL stays as it is.
    static QUrl serviceUrl(const QString& hostOrUrl);
    // Whether the URL may carry the credentials: https, or http to a loopback address.
    static bool isSecure(const QUrl& url);

    // The address book home set of the user (RFC 6764): /.well-known/carddav, its
    // current-user-principal, then its addressbook-home-set.
    DavResult<QUrl> discoverHome(const QString& hostOrUrl);
    // The address books in a home set.
    DavResult<std::vector<DavAddressBook>> listAddressBooks(const QUrl& home);
    // Makes a new address book in the home set under that display name (extended MKCOL, RFC 5689),
    // at a path of its own; gives its URL.
    DavResult<QUrl> createAddressBook(const QUrl& home, const QString& displayName);
    // Every card of a book with its ETag (PROPFIND, Depth 1).
    DavResult<std::vector<DavCardRef>> listCards(const QUrl& book);
    // The changes since `token` (sync-collection); an empty token asks for every card. A token the
    // server no longer knows is InvalidToken.
    DavResult<DavChanges> syncCollection(const QUrl& book, const QString& token);
    // The cards at these hrefs, in batches of kMultigetBatch (addressbook-multiget).
    DavResult<std::vector<DavCard>> multiget(const QUrl& book, const QStringList& hrefs);
    // Writes a card: a new one (If-None-Match: *) when `etag` is empty, else only over that version
    // (If-Match). Gives the new ETag, empty when the server did not tell it.
    DavResult<QString> put(const QUrl& book, const QString& href, const QByteArray& vcard, const QString& etag);
    // Deletes a card, only when it is still at that version.
    DavResult<bool> remove(const QUrl& book, const QString& href, const QString& etag);

    // The requests sent, "METHOD path" each, retries and redirects included.
    const QStringList& requestLog() const { return m_log; }

private:
    struct Reply {
        int status = 0;
        QByteArray body;
        QByteArray etag;
        QUrl url; // where the answer came from, after redirects
        DavFailure failure;
    };
    Reply send(const QByteArray& verb, QUrl url, const QByteArray& body,
               const QList<std::pair<QByteArray, QByteArray>>& headers);
    Reply sendOnce(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                   const QList<std::pair<QByteArray, QByteArray>>& headers);
    DavResult<DavMultistatus> multistatus(const QByteArray& verb, const QUrl& url, int depth, const QByteArray& body);
    DavResult<QString> findProperty(const QUrl& url, const QByteArray& property, bool home);

    QString m_user;
    QString m_password;
    Options m_options;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QStringList m_log;
};
