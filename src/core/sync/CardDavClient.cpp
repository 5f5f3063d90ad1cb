#include "core/sync/CardDavClient.h"

#include "core/log/LogCategories.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUuid>
#if QT_CONFIG(ssl)
#include <QSslError>
#endif

namespace {

using Headers = QList<std::pair<QByteArray, QByteArray>>;

const QByteArray kPropfind("PROPFIND");
const QByteArray kReport("REPORT");
const QByteArray kXmlType("application/xml; charset=utf-8");
constexpr int kMostRedirects = 5;
constexpr int kMostSyncPages = 1000; // a server that cuts its answers short keeps giving more

QByteArray escaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

QByteArray propfindBody(const QByteArray& properties) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:prop>" +
           properties + "</d:prop></d:propfind>";
}

// The href as its path on the server, percent-encoded the one way, so two spellings compare equal.
QString canonicalHref(const QUrl& base, const QString& href) {
    return base.resolved(QUrl(href)).path(QUrl::FullyEncoded);
}

bool isThisMachine(const QString& host) {
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

DavFailure failure(DavFailure::Kind kind, int status, QString message) {
    return {kind, status, std::move(message)};
}

// What an HTTP error status means for the sync.
DavFailure statusFailure(int status, const QUrl& url, const QByteArray& verb, const QByteArray& body = {}) {
    // RFC 6578: a token the server no longer knows fails the DAV:valid-sync-token precondition.
    if (body.contains("valid-sync-token"))
        return failure(DavFailure::Kind::InvalidToken, status,
                       QStringLiteral("the server no longer knows the sync token of %1").arg(url.path()));
    if (status == 401 || status == 407)
        return failure(DavFailure::Kind::Credentials, status,
                       QStringLiteral("the server %1 refused the user name or password").arg(url.host()));
    if (status == 412)
        return failure(DavFailure::Kind::Precondition, status,
                       QStringLiteral("%1 changed on the server meanwhile").arg(url.path()));
    return failure(DavFailure::Kind::Server, status,
                   QStringLiteral("the server answered %1 %2 with the error %3")
                       .arg(QString::fromLatin1(verb), url.toDisplayString(QUrl::RemoveUserInfo))
                       .arg(status));
}

} // namespace

CardDavClient::CardDavClient(QString user, QString password, Options options)
    : m_user(std::move(user)), m_password(std::move(password)), m_options(options),
      m_network(std::make_unique<QNetworkAccessManager>()) {}

CardDavClient::CardDavClient(QString user, QString password)
    : CardDavClient(std::move(user), std::move(password), Options{}) {}

CardDavClient::~CardDavClient() {
    m_password.fill(QLatin1Char(' '));
}

QUrl CardDavClient::serviceUrl(const QString& hostOrUrl) {
    const QString text = hostOrUrl.trimmed();
    if (text.contains(QLatin1String("://")))
        return QUrl(text);
    QUrl url(QStringLiteral("https://") + text);
    if (isThisMachine(url.host()))
        url.setScheme(QStringLiteral("http"));
    return url;
}

bool CardDavClient::isSecure(const QUrl& url) {
    return url.scheme() == u"https" || isThisMachine(url.host());
}

CardDavClient::Reply CardDavClient::sendOnce(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                                             const Headers& headers) {
    Reply reply;
    reply.url = url;
    if (!isSecure(url)) {
        reply.failure = failure(DavFailure::Kind::Insecure, 0,
                                QStringLiteral("%1 is no https address: the password would cross the network "
                                               "unprotected (plain http is only for this machine)")
                                    .arg(url.toDisplayString(QUrl::RemoveUserInfo)));
        return reply;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_options.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Authorization", "Basic " + (m_user + u':' + m_password).toUtf8().toBase64());
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    m_log << QString::fromLatin1(verb) + u' ' + url.path(QUrl::FullyEncoded);
    std::unique_ptr<QNetworkReply> answer(m_network->sendCustomRequest(request, verb, body));
    QStringList tlsErrors;
#if QT_CONFIG(ssl)
    QObject::connect(answer.get(), &QNetworkReply::sslErrors, [&tlsErrors](const QList<QSslError>& errors) {
        for (const QSslError& e : errors)
            tlsErrors << e.errorString();
    });
#endif
    if (!answer->isFinished()) {
        QEventLoop loop;
        QObject::connect(answer.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    reply.status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer->isOpen()) // an aborted request has nothing to read
        reply.body = answer->readAll();
    reply.etag = answer->rawHeader("ETag");
    const QNetworkReply::NetworkError error = answer->error();
    if (isRedirect(reply.status))
        reply.url = url.resolved(QUrl::fromEncoded(answer->rawHeader("Location")));
    else if (reply.status >= 400)
        reply.failure = statusFailure(reply.status, url, verb, reply.body);
    else if (reply.status == 0 && (!tlsErrors.isEmpty() || error == QNetworkReply::SslHandshakeFailedError))
        reply.failure = failure(
            DavFailure::Kind::Tls, 0,
            QStringLiteral("the secure connection to %1 failed: %2")
                .arg(url.host(), tlsErrors.isEmpty() ? answer->errorString() : tlsErrors.join(QLatin1String("; "))));
    else if (reply.status == 0 && error == QNetworkReply::OperationCanceledError)
        reply.failure = failure(DavFailure::Kind::Timeout, 0,
                                QStringLiteral("the server %1 did not answer within %2 seconds")
                                    .arg(url.host())
                                    .arg(m_options.timeoutMs / 1000.0));
    else if (reply.status == 0)
        reply.failure =
            failure(DavFailure::Kind::Unreachable, 0,
                    QStringLiteral("the server %1 cannot be reached: %2").arg(url.host(), answer->errorString()));
    return reply;
}

CardDavClient::Reply CardDavClient::send(const QByteArray& verb, QUrl url, const QByteArray& body,
                                         const Headers& headers) {
    for (int redirects = 0;; ++redirects) {
        Reply reply;
        for (int attempt = 0;; ++attempt) {
            reply = sendOnce(verb, url, body, headers);
            const bool passing = reply.status == 503 || reply.failure.kind == DavFailure::Kind::Timeout;
            if (!passing || attempt >= m_options.retries)
                break;
            qCWarning(lcSync) << "trying again:" << reply.failure.message;
            QThread::msleep(static_cast<unsigned long>(m_options.firstBackoffMs) << attempt);
        }
        if (!isRedirect(reply.status))
            return reply;
        if (redirects == kMostRedirects || reply.url == url) {
            reply.failure = statusFailure(reply.status, url, verb);
            return reply;
        }
        url = reply.url; // the same method again, to where the server points
    }
}

DavResult<DavMultistatus> CardDavClient::multistatus(const QByteArray& verb, const QUrl& url, int depth,
                                                     const QByteArray& body) {
    const Reply reply = send(verb, url, body, {{"Depth", QByteArray::number(depth)}, {"Content-Type", kXmlType}});
    DavResult<DavMultistatus> result;
    if (!reply.failure.ok()) {
        result.failure = reply.failure;
        return result;
    }
    if (reply.status != 207) {
        result.failure = failure(DavFailure::Kind::Server, reply.status,
                                 QStringLiteral("the server answered %1 %2 with %3 instead of a multistatus")
                                     .arg(QString::fromLatin1(verb), url.toDisplayString(QUrl::RemoveUserInfo))
                                     .arg(reply.status));
        return result;
    }
    result.value = DavMultistatus::parse(reply.body);
    if (!result.value.ok())
        result.failure = failure(DavFailure::Kind::Server, reply.status, result.value.error);
    // The hrefs of the answer as paths on the server, whatever the spelling.
    for (DavResource& resource : result.value.resources)
        resource.href = canonicalHref(reply.url, resource.href);
    return result;
}

DavResult<QString> CardDavClient::findProperty(const QUrl& url, const QByteArray& property, bool home) {
    DavResult<DavMultistatus> answer = multistatus(kPropfind, url, 0, propfindBody(property));
    DavResult<QString> result;
    result.failure = answer.failure;
    if (!answer.ok())
        return result;
    for (const DavResource& resource : answer.value.resources) {
        const QString href = home ? resource.homeSet.value(0) : resource.principal;
        if (!href.isEmpty()) {
            result.value = url.resolved(QUrl(href)).toString();
            return result;
        }
    }
    result.failure = failure(DavFailure::Kind::Server, 207,
                             QStringLiteral("%1 names no %2")
                                 .arg(url.toDisplayString(QUrl::RemoveUserInfo),
                                      home ? QStringLiteral("address book home") : QStringLiteral("user principal")));
    return result;
}

DavResult<QUrl> CardDavClient::discoverHome(const QString& hostOrUrl) {
    const QUrl base = serviceUrl(hostOrUrl);
    QUrl wellKnown = base;
    wellKnown.setPath(QStringLiteral("/.well-known/carddav"));
    QUrl root = base;
    root.setPath(QStringLiteral("/"));
    const bool hasPath = base.path().size() > 1;
    DavResult<QUrl> result;
    DavResult<QString> principal;
    for (const QUrl& start : hasPath ? QList<QUrl>{base, wellKnown} : QList<QUrl>{wellKnown, root}) {
        principal = findProperty(start, "<d:current-user-principal/>", false);
        const DavFailure::Kind kind = principal.failure.kind;
        if (principal.ok() || (kind != DavFailure::Kind::Server))
            break;
    }
    if (!principal.ok()) {
        result.failure = principal.failure;
        return result;
    }
    const DavResult<QString> home = findProperty(QUrl(principal.value), "<c:addressbook-home-set/>", true);
    result.failure = home.failure;
    result.value = QUrl(home.value);
    return result;
}

DavResult<std::vector<DavAddressBook>> CardDavClient::listAddressBooks(const QUrl& home) {
    const DavResult<DavMultistatus> answer =
        multistatus(kPropfind, home, 1, propfindBody("<d:resourcetype/><d:displayname/>"));
    DavResult<std::vector<DavAddressBook>> result;
    result.failure = answer.failure;
    for (const DavResource& resource : answer.value.resources)
        if (resource.isAddressBook)
            result.value.push_back({home.resolved(QUrl(resource.href)), resource.displayName});
    return result;
}

DavResult<QUrl> CardDavClient::createAddressBook(const QUrl& home, const QString& displayName) {
    // A path of letters and digits from the name, made unique by a random part: the name itself
    // may hold anything.
    QString slug;
    for (const QChar c : displayName.toLower())
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            slug += c;
    slug = slug.left(24) + (slug.isEmpty() ? QString() : QStringLiteral("-")) +
           QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<d:mkcol xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\"><d:set><d:prop>"
                            "<d:resourcetype><d:collection/><c:addressbook/></d:resourcetype><d:displayname>" +
                            escaped(displayName) + "</d:displayname></d:prop></d:set></d:mkcol>";
    const QUrl book = home.resolved(QUrl(slug + QLatin1Char('/')));
    const Reply reply = send("MKCOL", book, body, {{"Content-Type", "application/xml; charset=utf-8"}});
    DavResult<QUrl> result;
    result.failure = reply.failure;
    if (result.failure.ok())
        result.value = book;
    return result;
}

DavResult<std::vector<DavCardRef>> CardDavClient::listCards(const QUrl& book) {
    const DavResult<DavMultistatus> answer = multistatus(kPropfind, book, 1, propfindBody("<d:getetag/>"));
    DavResult<std::vector<DavCardRef>> result;
    result.failure = answer.failure;
    for (const DavResource& resource : answer.value.resources)
        if (!resource.href.endsWith(u'/') && !resource.etag.isEmpty())
            result.value.push_back({resource.href, resource.etag});
    return result;
}

DavResult<DavChanges> CardDavClient::syncCollection(const QUrl& book, const QString& token) {
    DavResult<DavChanges> result;
    result.value.complete = token.isEmpty();
    QString from = token;
    for (int page = 0; page < kMostSyncPages; ++page) {
        const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
                                escaped(from) +
                                "</d:sync-token><d:sync-level>1</d:sync-level>"
                                "<d:prop><d:getetag/></d:prop></d:sync-collection>";
        const DavResult<DavMultistatus> answer = multistatus(kReport, book, 0, body);
        if (!answer.ok()) {
            result.failure = answer.failure;
            return result;
        }
        bool truncated = false;
        for (const DavResource& resource : answer.value.resources) {
            if (resource.status == 507)
                truncated = true; // the rest comes with the new token
            else if (resource.href.endsWith(u'/'))
                continue;
            else if (resource.status == 404)
                result.value.removed << resource.href;
            else if (!resource.etag.isEmpty())
                result.value.changed.push_back({resource.href, resource.etag});
        }
        result.value.syncToken = from = answer.value.syncToken;
        if (!truncated)
            return result;
    }
    result.failure =
        failure(DavFailure::Kind::Server, 507, QStringLiteral("the server's list of changes does not end"));
    return result;
}

DavResult<std::vector<DavCard>> CardDavClient::multiget(const QUrl& book, const QStringList& hrefs) {
    DavResult<std::vector<DavCard>> result;
    for (qsizetype from = 0; from < hrefs.size(); from += kMultigetBatch) {
        QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<c:addressbook-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:carddav\">"
                          "<d:prop><d:getetag/><c:address-data/></d:prop>";
        for (const QString& href : hrefs.mid(from, kMultigetBatch))
            body += "<d:href>" + escaped(href) + "</d:href>";
        body += "</c:addressbook-multiget>";
        const DavResult<DavMultistatus> answer = multistatus(kReport, book, 1, body);
        if (!answer.ok()) {
            result.failure = answer.failure;
            return result;
        }
        for (const DavResource& resource : answer.value.resources)
            if (resource.status == 0 && !resource.addressData.isEmpty()) // a card deleted meanwhile has none
                result.value.push_back({resource.href, resource.etag, resource.addressData});
    }
    return result;
}

DavResult<QString> CardDavClient::put(const QUrl& book, const QString& href, const QByteArray& vcard,
                                      const QString& etag) {
    Headers headers{{"Content-Type", "text/vcard; charset=utf-8"}};
    headers.append(etag.isEmpty() ? std::pair{QByteArray("If-None-Match"), QByteArray("*")}
                                  : std::pair{QByteArray("If-Match"), etag.toUtf8()});
    const Reply reply = send("PUT", book.resolved(QUrl(href)), vcard, headers);
    DavResult<QString> result;
    result.failure = reply.failure;
    result.value = QString::fromUtf8(reply.etag);
    return result;
}

DavResult<bool> CardDavClient::remove(const QUrl& book, const QString& href, const QString& etag) {
    Headers headers;
    if (!etag.isEmpty())
        headers.append({"If-Match", etag.toUtf8()});
    const Reply reply = send("DELETE", book.resolved(QUrl(href)), {}, headers);
    DavResult<bool> result;
    result.value = reply.failure.ok() || reply.status == 404; // gone already is gone
    if (!result.value)
        result.failure = reply.failure;
    return result;
}
