/*
 * Joins user name and service URL into one account key.
 */
#include "ui/sync/PasswordSource.h"

#include "core/sync/CardDavClient.h"

QString PasswordSource::accountOf(const QString& server, const QString& user) {
    return user + u'@' + CardDavClient::serviceUrl(server).toString();
}
