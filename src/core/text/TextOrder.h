#pragma once

#include <QByteArray>
#include <QCollatorSortKey>

#include <optional>
#include <vector>

// How names and other texts are put in order when sorted.
enum class TextOrder {
    Language,       // the user's language rules, case-insensitive: "Çelik" with the Cs, "Ñico" with the Ns
    CharacterCodes, // the stored bytes (code point order) with only a..z folded to A..Z ("Sort by character codes")
};

// Sort keys for texts as they are stored (UTF-8 bytes), made once per text so that sorting many
// rows compares keys only.
class TextSortKey {
public:
    TextSortKey(const QByteArray& stored, TextOrder order);
    // Ascending order; texts that compare equal keep their order in a stable sort.
    bool operator<(const TextSortKey& other) const;

private:
    QByteArray m_codes;
    std::optional<QCollatorSortKey> m_language;
};

namespace TextOrdering {

bool less(const QByteArray& storedA, const QByteArray& storedB, TextOrder order);

} // namespace TextOrdering
