#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A WebDAV multistatus answer (RFC 4918) as the address book sync reads it: per resource its href,
// the status it was given on its own (a member removed since a sync token) and the properties its
// successful propstats carry. Properties a propstat refused (404) are left out.
struct DavResource {
    QString href;
    int status = 0; // the response's own status; 0 when it answered with propstats
    QString etag;
    QByteArray addressData; // the vCard, UTF-8
    QString displayName;
    bool isCollection = false;
    bool isAddressBook = false;
    QString principal;   // current-user-principal
    QStringList homeSet; // addressbook-home-set
};

struct DavMultistatus {
    std::vector<DavResource> resources;
    QString syncToken; // the new token of a sync-collection report
    QString error;     // not a multistatus, or cut short: nothing of it is to be trusted

    bool ok() const { return error.isEmpty(); }
    // Reads the body of a 207 answer.
    static DavMultistatus parse(const QByteArray& body);
    // The number of "HTTP/1.1 404 Not Found"; 0 when the line is no status line.
    static int statusOf(QStringView line);
};
