#include "core/vcard/VCardImport.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/vcard/VCardReader.h"
#include "core/vcard/VCardToContact.h"
#include "core/vcard/VCardValue.h"

#include <QFile>

namespace VCardImport {

namespace {

QString cardName(const VCardCard& card) {
    if (const VCardProperty* fn = card.find("FN"); fn && !fn->value.isEmpty())
        return VCardValue::unescape(fn->value);
    const VCardProperty* n = card.find("N");
    return n ? VCardValue::split(n->value, u';').join(u' ').simplified() : QString();
}

} // namespace

Preview preview(const QByteArray& data, int names) {
    Preview result;
    VCardReader reader(data);
    VCardCard card;
    while (reader.next(card)) {
        if (result.firstNames.size() < names)
            result.firstNames << cardName(card);
        ++result.count;
    }
    return result;
}

Result importInto(ContactDocument& document, Folder& folder, const QByteArray& data, double today,
                  const Progress& progress) {
    Result result;
    result.error = document.addContacts(folder, [&](QByteArray& block) {
        VCardReader reader(data);
        VCardCard card;
        while (reader.next(card)) {
            VCardToContact::Result contact = VCardToContact::convert(card, today);
            FolderContactBlock::append(block, contact.record);
            result.unplaced += int(contact.unplaced.size());
            ++result.imported;
            if (progress && result.imported % kProgressStep == 0 &&
                !progress(result.imported, reader.position(), reader.size())) {
                result.cancelled = true;
                break;
            }
        }
        result.skippedLines = reader.skippedLines();
        return result.imported;
    });
    return result;
}

QByteArray readFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        *error = file.errorString();
    return bytes;
}

} // namespace VCardImport
