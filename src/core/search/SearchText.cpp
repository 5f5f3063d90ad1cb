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

} // namespace

QString SearchText::trimmed(const QString& typed) {
    qsizetype begin = 0;
    qsizetype end = typed.size();
    while (begin < end && typed[begin] <= QLatin1Char(' '))
        ++begin;
    while (end > begin && typed[end - 1] <= QLatin1Char(' '))
        --end;
    return typed.mid(begin, end - begin);
}

SearchText SearchText::fromTyped(const QString& typed) {
    return SearchText(Cp1252::fromUnicode(trimmed(typed)));
}

SearchText::SearchText(const QByteArray& bytes) : upper_(Cp1252::upper(bytes)) {
    if (upper_.isEmpty())
        return;
    pairs_ = bytesFoldingTo(static_cast<unsigned char>(upper_.front()), first_) &&
             bytesFoldingTo(static_cast<unsigned char>(upper_.back()), last_);
}

bool SearchText::occursIn(const char* data, qsizetype size) const {
    return !isEmpty() && RawScan::find(*this, data, size) >= 0;
}
