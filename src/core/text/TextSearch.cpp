/*
 * Searches by comparing bytes at each position in turn. The needle is mapped to upper case once,
 * before the scan, while haystack bytes are mapped as they are compared, so no copy of the
 * haystack is made.
 */
#include "core/text/TextSearch.h"

#include "core/text/Cp1252.h"

namespace {

bool matchesAt(const QByteArray& upperNeedle, const char* hay, qsizetype at) {
    for (qsizetype i = 0; i < upperNeedle.size(); ++i)
        if (Cp1252::upper(static_cast<unsigned char>(hay[at + i])) != static_cast<unsigned char>(upperNeedle[i]))
            return false;
    return true;
}

qsizetype findUpper(const QByteArray& upperNeedle, const QByteArray& haystack, qsizetype from) {
    // Negative when the needle is longer than the haystack, so the loop never runs and matchesAt
    // never reads past the end.
    const qsizetype last = haystack.size() - upperNeedle.size();
    for (qsizetype at = from; at <= last; ++at)
        if (matchesAt(upperNeedle, haystack.constData(), at))
            return at;
    return -1;
}

} // namespace

namespace TextSearch {

int find(const QByteArray& needle, const QByteArray& haystack, int start) {
    if (needle.isEmpty() || start < 1 || start > haystack.size())
        return 0;
    const qsizetype at = findUpper(Cp1252::upper(needle), haystack, start - 1);
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

QByteArray replaceAll(const QByteArray& haystack, const QByteArray& needle, const QByteArray& replacement) {
    // An empty needle matches everywhere without moving `from` on, so the loop would not end.
    if (needle.isEmpty())
        return haystack;
    const QByteArray upperNeedle = Cp1252::upper(needle);
    QByteArray out;
    qsizetype from = 0;
    // Resumes behind each match: replacing "aa" by "b" in "aaa" gives "ba".
    for (qsizetype at; (at = findUpper(upperNeedle, haystack, from)) >= 0; from = at + needle.size())
        out.append(haystack.constData() + from, at - from).append(replacement);
    out.append(haystack.constData() + from, haystack.size() - from);
    return out;
}

} // namespace TextSearch
