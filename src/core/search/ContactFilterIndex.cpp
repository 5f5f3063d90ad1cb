/*
 * Lays out the searchable fields of a block's contacts as one long folded text and one long run of
 * digits, with offsets that tell the contacts apart. The fields are read straight from the packed
 * bytes, without making records. Finished indexes are kept in a shared cache under the version of
 * the contacts they were built from; a folder's index is looked up there first and built only when
 * missing.
 */
#include "core/search/ContactFilterIndex.h"

#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "core/text/SearchFold.h"
#include "core/util/VersionedCache.h"

#include <QtEndian>

#include <utility>

namespace {

const FieldDef& contactField(std::string_view name) {
    return Layouts::contactRecord.field(name);
}

// A text field's stored bytes, without a copy.
QByteArrayView storedText(const char* image, const FieldDef& f) {
    // The first byte is the length, the text follows. It is read as unsigned, or 200 would turn
    // into -56, and held to the field's capacity so that a damaged length cannot lead into the
    // next field.
    const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
    return {image + f.offset + 1, length};
}

// Collects the folded texts and the digits of one block's contacts.
class IndexWriter {
public:
    // Only a first guess that saves some regrowing; the text may become longer.
    explicit IndexWriter(qsizetype blockSize) { m_texts.reserve(blockSize / 32); }

    void addText(QByteArrayView bytes) {
        if (bytes.isEmpty())
            return;
        const qsizetype at = m_texts.size();
        // Folding writes straight into the string, so room is made first: two units per byte and
        // one for the separator, 11 for 5 bytes. The pointer is taken after the resize, which may
        // move the data, and the unused tail is cut off below.
        m_texts.resize(at + 2 * bytes.size() + 1);
        char16_t* start = reinterpret_cast<char16_t*>(m_texts.data());
        char16_t* end = SearchFold::foldUtf8(bytes.data(), bytes.size(), start + at);
        *end++ = ContactFilterIndex::kSeparator;
        m_texts.resize(end - start);
    }
    // The parts of one number run together, so "44", "20" and "7946 0000" become "442079460000"
    // and typed digits may reach across them. The space after it keeps a search from running on
    // into the next number; a number without digits adds nothing.
    void addDigits(std::initializer_list<QByteArrayView> parts) {
        const qsizetype before = m_digits.size();
        for (QByteArrayView part : parts)
            for (const char c : part)
                if (c >= '0' && c <= '9')
                    m_digits.append(c);
        if (m_digits.size() > before)
            m_digits.append(' ');
    }

    QString m_texts;
    QByteArray m_digits;
};

void addEntries(const char* list, qint32 length, const RecordLayout& layout,
                const std::function<void(const char* entry)>& add) {
    // Only whole entries are read; a rest shorter than one entry is passed over.
    for (const char* entry = list; entry + layout.size <= list + length; entry += layout.size)
        add(entry);
}

void addContact(const char* contact, IndexWriter& out) {
    // The fields are looked up by name once and then reused for each contact.
    static const FieldDef* const own[] = {&contactField("Name"), &contactField("Nickname"),
                                          &contactField("DefEMailAddress"), &contactField("CompanyName")};
    for (const FieldDef* f : own)
        out.addText(storedText(contact, *f));
    out.addDigits({storedText(contact, contactField("DefCountryCode")),
                   storedText(contact, contactField("DefAreaCode")),
                   storedText(contact, contactField("DefTelephoneNumber"))});

    static const FieldDef& city = Layouts::addressEntry.field("City");
    static const FieldDef& address = Layouts::emailEntry.field("EMailAddress");
    static const FieldDef& country = Layouts::phoneEntry.field("CountryCode");
    static const FieldDef& area = Layouts::phoneEntry.field("AreaCode");
    static const FieldDef& number = Layouts::phoneEntry.field("TelephoneNumber");
    // The lists follow the fixed part in the order of the slots, each as a 4-byte little-endian
    // length and its entries.
    const char* list = contact + ContactRecord::kImageSize;
    for (const ListSlotInfo& info : allListSlots()) {
        // A negative length counts as 0, so the reading position never moves backwards.
        const qint32 length = std::max<qint32>(qFromLittleEndian<qint32>(list), 0);
        list += 4;
        switch (info.slot) {
        case ListSlot::Home:
        case ListSlot::Work:
            addEntries(list, length, *info.entryLayout, [&](const char* e) { out.addText(storedText(e, city)); });
            break;
        case ListSlot::EMails:
            addEntries(list, length, *info.entryLayout, [&](const char* e) { out.addText(storedText(e, address)); });
            break;
        case ListSlot::Telephone:
            addEntries(list, length, *info.entryLayout, [&](const char* e) {
                out.addDigits({storedText(e, country), storedText(e, area), storedText(e, number)});
            });
            break;
        // Lists that are not searched must still be stepped over by their length, or the next
        // length would be read from the wrong bytes.
        default:
            break;
        }
        list += length;
    }
}

// The indexes kept: about 100 MB of them.
VersionedCache<ContactFilterIndex>& cache() {
    // Sizes are counted in units of two bytes: a text unit is 1, a digit half, and each contact
    // adds 8 for its offsets. The limit of 48 << 20 units is thus 96 MiB.
    static VersionedCache<ContactFilterIndex> kept(48 << 20, [](const ContactFilterIndex& index) {
        return index.texts().size() + index.digits().size() / 2 + index.count() * 8;
    });
    return kept;
}

} // namespace

ContactFilterIndex ContactFilterIndex::build(const QByteArray& block, const std::stop_token& stop) {
    const FolderContactBlock::Pieces pieces = FolderContactBlock::piecesOf(block);
    // A rest at the end is counted as a piece but is no complete contact: five pieces with a rest
    // give four contacts.
    const int complete = pieces.count() - (pieces.restAtEnd ? 1 : 0);
    IndexWriter out(block.size());
    ContactFilterIndex index;
    index.m_textStarts.reserve(complete + 1);
    index.m_digitStarts.reserve(complete + 1);
    for (int piece = 0; piece < complete; ++piece) {
        // Asking once per 4096 contacts keeps the check cheap; a stopped build gives an empty
        // index.
        if (piece % 4096 == 0 && stop.stop_requested())
            return {};
        addContact(block.constData() + pieces.starts[piece], out);
        // The length reached after a contact is its end and the start of the next one, also when
        // the contact added nothing.
        index.m_textStarts.push_back(out.m_texts.size());
        index.m_digitStarts.push_back(out.m_digits.size());
    }
    out.m_texts.squeeze();
    index.m_texts = std::move(out.m_texts);
    index.m_digits = std::move(out.m_digits);
    return index;
}

std::shared_ptr<const ContactFilterIndex> ContactFilterIndex::kept(quint64 version) {
    return cache().find(version);
}

std::shared_ptr<const ContactFilterIndex> ContactFilterIndex::ofBlock(const QByteArray& block, quint64 version,
                                                                      std::stop_token stop) {
    auto made = std::make_shared<const ContactFilterIndex>(build(block, stop));
    // Asked again after the build, because a stopped one comes back empty and must not be kept as
    // the index of this version.
    if (stop.stop_requested())
        return nullptr;
    cache().keep(version, made);
    return made;
}

std::shared_ptr<const ContactFilterIndex> ContactFilterIndex::of(const Folder& folder) {
    if (auto index = kept(folder.contactsVersion()))
        return index;
    const std::optional<QByteArray> block = folder.viewContacts();
    // Without a readable block there is no index, and nothing is kept, so a later call tries
    // again.
    return block ? ofBlock(*block, folder.contactsVersion()) : nullptr;
}

void ContactFilterIndex::keepAlsoAs(quint64 version, quint64 same) {
    // Both versions then share one index without building it anew; if the first is no longer kept,
    // nothing happens.
    if (auto index = kept(version))
        cache().keep(same, std::move(index));
}

ContactFilterIndex ContactFilterIndex::ofContact(const ContactRecord& record) {
    // The record is packed as in a folder's block so that the same build reads it; the result is
    // not put in the cache.
    QByteArray packed;
    FolderContactBlock::append(packed, record);
    return build(packed);
}
