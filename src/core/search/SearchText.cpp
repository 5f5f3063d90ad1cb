#include "core/search/SearchText.h"

#include "core/search/RawScan.h"
#include "core/text/Cp1252.h"

namespace {

// The bytes that map to `upper` through the table; false when there are more than two.
bool bytesFoldingTo(unsigned char upper, std::array<unsigned char, 2>& into) {
    int found = 0;
    for (int c = 0; c < 256; ++c) {
        if (Cp1252::upper(static_cast<unsigned char>(c)) != upper)
            continue;
        if (found == 2)
            return false;
        into[found++] = static_cast<unsigned char>(c);
    }
    if (found == 1)
        into[1] = into[0];
    return true;
}

QByteArray trimmed(const QByteArray& bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<unsigned char>(bytes[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= ' ')
        --end;
    return bytes.mid(begin, end - begin);
}

} // namespace

SearchText SearchText::fromTyped(const QString& typed) { return SearchText(trimmed(Cp1252::fromUnicode(typed))); }

SearchText::SearchText(const QByteArray& bytes) : upper_(Cp1252::upper(bytes)) {
    if (upper_.isEmpty())
        return;
    pairs_ = bytesFoldingTo(static_cast<unsigned char>(upper_.front()), first_) &&
             bytesFoldingTo(static_cast<unsigned char>(upper_.back()), last_);
}

bool SearchText::occursIn(const char* data, qsizetype size) const {
    return !isEmpty() && RawScan::find(*this, data, size) >= 0;
}
