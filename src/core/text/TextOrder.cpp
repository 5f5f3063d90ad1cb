#include "core/text/TextOrder.h"

#include "core/text/Cp1252.h"
#include "core/text/StoredText.h"

#include <QCollator>
#include <QLocale>

namespace {

// One collator per thread: making one loads the language's rules.
const QCollator& languageCollator() {
    thread_local QCollator collator = [] {
        // Without a language (the C locale) the common rules of all languages serve; the C locale's
        // own collation compares code points and ignores case-insensitivity.
        QLocale language;
        if (language.language() == QLocale::C)
            language = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator made{language};
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return collator;
}

} // namespace

TextSortKey::TextSortKey(const QByteArray& stored, TextOrder order) {
    if (order == TextOrder::CharacterCodes)
        m_codes = Cp1252::foldAsciiLetters(stored);
    else
        m_language = languageCollator().sortKey(StoredText::decode(stored));
}

bool TextSortKey::operator<(const TextSortKey& other) const {
    if (m_language && other.m_language)
        return m_language->compare(*other.m_language) < 0;
    return m_codes < other.m_codes;
}

bool TextOrdering::less(const QByteArray& storedA, const QByteArray& storedB, TextOrder order) {
    return TextSortKey(storedA, order) < TextSortKey(storedB, order);
}
