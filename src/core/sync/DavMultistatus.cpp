/*
 * Turns a WebDAV multistatus body into DavResource values in one forward pass over the XML.
 * parse() checks the root and hands each response to readResponse(), which passes propstats to
 * readPropstat(), which gathers properties through the recursive readProperties(). Each reader
 * starts on an element just opened and must leave it at its end tag, or its caller's loop loses
 * its place. XML errors are not looked at on the way: the loops simply end, and parse() asks once
 * at the end.
 */
#include "core/sync/DavMultistatus.h"

#include <QXmlStreamReader>

namespace {

// Elements are matched by namespace URI, since a server may choose whatever prefixes it likes.
const QLatin1StringView kDav("DAV:");
const QLatin1StringView kCardDav("urn:ietf:params:xml:ns:carddav");

bool isDav(const QXmlStreamReader& xml, QLatin1StringView name) {
    return xml.namespaceUri() == kDav && xml.name() == name;
}

// Reads the properties inside the element just opened, whose name is `parent`, and below.
void readProperties(QXmlStreamReader& xml, QStringView parent, DavResource& found) {
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const bool dav = xml.namespaceUri() == kDav;
        const bool cardDav = xml.namespaceUri() == kCardDav;
        if (dav && name == u"getetag")
            found.etag = xml.readElementText().trimmed();
        else if (dav && name == u"displayname")
            found.displayName = xml.readElementText();
        else if (cardDav && name == u"address-data")
            found.addressData = xml.readElementText().toUtf8();
        else if (dav && name == u"href" && parent == u"current-user-principal")
            found.principal = xml.readElementText().trimmed();
        else if (dav && name == u"href" && parent == u"addressbook-home-set")
            found.homeSet << xml.readElementText().trimmed();
        else if (parent == u"resourcetype") {
            // The kinds are sibling elements, so each one is added to what was found before:
            // <collection/> followed by <addressbook/> leaves both flags set.
            found.isCollection = found.isCollection || (dav && name == u"collection");
            found.isAddressBook = found.isAddressBook || (cardDav && name == u"addressbook");
            xml.skipCurrentElement();
        } else
            readProperties(xml, name, found);
    }
}

// Reads one <propstat>: its properties go to `into` only when its status is a success.
void readPropstat(QXmlStreamReader& xml, DavResource& into) {
    // The status may come after the properties, so they wait here until the whole propstat is
    // read. A missing or unreadable status stays 0 and counts as refused.
    DavResource found;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (isDav(xml, QLatin1StringView("status")))
            status = DavMultistatus::statusOf(xml.readElementText());
        else if (isDav(xml, QLatin1StringView("prop")))
            readProperties(xml, u"prop", found);
        else
            xml.skipCurrentElement();
    }
    if (status < 200 || status >= 300)
        return;
    // The move below replaces all of `into`, so the response's href and own status must be carried
    // over first.
    found.href = into.href;
    found.status = into.status;
    // A second successful propstat adds to the first.
    if (found.etag.isEmpty())
        found.etag = into.etag;
    if (found.addressData.isEmpty())
        found.addressData = into.addressData;
    into = std::move(found);
}

DavResource readResponse(QXmlStreamReader& xml) {
    DavResource resource;
    while (xml.readNextStartElement()) {
        if (isDav(xml, QLatin1StringView("href")))
            resource.href = xml.readElementText().trimmed();
        else if (isDav(xml, QLatin1StringView("status")))
            resource.status = DavMultistatus::statusOf(xml.readElementText());
        else if (isDav(xml, QLatin1StringView("propstat")))
            readPropstat(xml, resource);
        else
            xml.skipCurrentElement();
    }
    return resource;
}

} // namespace

int DavMultistatus::statusOf(QStringView line) {
    const QList<QStringView> words = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    return words.size() >= 2 && words[0].startsWith(u"HTTP/") ? words[1].toInt() : 0;
}

DavMultistatus DavMultistatus::parse(const QByteArray& body) {
    DavMultistatus result;
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || !isDav(xml, QLatin1StringView("multistatus"))) {
        result.error = QStringLiteral("the server's answer is no WebDAV multistatus");
        return result;
    }
    while (xml.readNextStartElement()) {
        if (isDav(xml, QLatin1StringView("response")))
            result.resources.push_back(readResponse(xml));
        else if (isDav(xml, QLatin1StringView("sync-token")))
            result.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    // A body cut short ends the loop above just as a complete one does; only this check tells them
    // apart. Resources read before the error stay in the result, so callers must ask ok() first.
    if (xml.hasError())
        result.error = QStringLiteral("the server's answer cannot be read: %1").arg(xml.errorString());
    return result;
}
