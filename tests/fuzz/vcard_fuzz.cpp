// Feeds arbitrary bytes to the vCard reader and the contact mapping: reading must end without a
// crash, and every contact read must come back the same through an export and an import.
#include "core/vcard/ContactToVCard.h"
#include "core/vcard/VCardReader.h"
#include "core/vcard/VCardToContact.h"
#include "core/vcard/VCardWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Names what differs, so a crash report says where to look.
void reportDifference(const ContactRecord& before, const ContactRecord& after) {
    for (const FieldDef& f : Layouts::contactRecord.fields)
        if (std::memcmp(before.image() + f.offset, after.image() + f.offset, static_cast<size_t>(f.size)) != 0)
            std::fprintf(stderr, "field %.*s differs\n", static_cast<int>(f.name.size()), f.name.data());
    for (int slot = 0; slot < kListSlotCount; ++slot)
        if (before.list(static_cast<ListSlot>(slot)) != after.list(static_cast<ListSlot>(slot)))
            std::fprintf(stderr, "list %d differs\n", slot);
    if (before.extension() != after.extension())
        std::fprintf(stderr, "extension area differs\n");
}

void checkRoundTrip(const ContactRecord& record) {
    VCardWriter writer;
    writer.writeCard(ContactToVCard::convert(record, QStringLiteral("Folder")));
    VCardReader reader(writer.bytes());
    VCardCard card;
    if (!reader.next(card))
        std::abort();
    const ContactRecord back = VCardToContact::convert(card, record.date("DateEntered")).record;
    if (!(back == record)) {
        std::fprintf(stderr, "a contact changed on its way out and in:\n%s\n", writer.bytes().constData());
        reportDifference(record, back);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VCardReader reader(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    VCardCard card;
    for (int cards = 0; cards < 64 && reader.next(card); ++cards)
        checkRoundTrip(VCardToContact::convert(card, 46000).record);
    return 0;
}
