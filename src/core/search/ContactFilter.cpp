/*
 * Finds the contacts that hold all typed words, and the places to mark in a shown text. The typed
 * text is folded and split into words, each with its digits beside it. Matching searches an index
 * in which the contacts' texts lie end to end, so one search runs over many contacts, and each
 * word then narrows the flags. Marking folds the shown text itself and keeps, for each folded
 * unit, the position it came from.
 */
#include "core/search/ContactFilter.h"

#include "core/search/ContactFilterIndex.h"
#include "core/text/SearchFold.h"

#include <algorithm>

namespace {

// Marks each contact whose part of `haystack` holds `needle`; a hit moves on to the next contact.
template <typename View, typename Start>
void markHolders(View haystack, View needle, int count, Start start, std::vector<char>& hits,
                 const std::stop_token& stop) {
    // Contact and search position only move forward, so the haystack is gone through once.
    int contact = 0;
    qsizetype from = 0;
    while (!stop.stop_requested()) {
        const qsizetype at = haystack.indexOf(needle, from);
        if (at < 0)
            return;
        // With starts 0, 10 and 25, a hit at 12 passes start(1) = 10 but not start(2) = 25, so it
        // belongs to contact 1, and the search goes on from 25.
        while (start(contact + 1) <= at) // a hit lies before the end of the last contact
            ++contact;
        hits[contact] = 1;
        if (++contact >= count)
            return;
        from = start(contact);
    }
}

} // namespace

ContactFilter::ContactFilter(QStringView typed) {
    const QString folded = SearchFold::folded(typed);
    for (const QString& word : folded.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        m_words << word;
        QByteArray digits;
        for (const QChar c : word)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits.append(static_cast<char>(c.unicode()));
        // Added even when empty, so that both lists share one index: "a1b2" gets "12", "anna" gets
        // nothing.
        m_digits.push_back(digits);
    }
}

std::vector<char> ContactFilter::matching(const ContactFilterIndex& index, std::stop_token stop) const {
    const int count = index.count();
    std::vector<char> result(count, 1);
    std::vector<char> hits(count);
    for (qsizetype w = 0; w < m_words.size(); ++w) {
        // The flags hold one word's hits, from the texts or the digits alike; a contact stays in
        // the result only if every word hit it. Without words all flags stay 1.
        std::fill(hits.begin(), hits.end(), 0);
        markHolders(
            index.texts(), QStringView(m_words[w]), count, [&](int c) { return index.textStart(c); }, hits, stop);
        if (!m_digits[w].isEmpty())
            markHolders(
                index.digits(), QByteArrayView(m_digits[w]), count, [&](int c) { return index.digitStart(c); }, hits,
                stop);
        // A stopped search leaves the flags half filled, so they must not reach the result.
        if (stop.stop_requested())
            return {};
        for (int c = 0; c < count; ++c)
            result[c] &= hits[c];
    }
    return result;
}

namespace {

using Range = ContactFilter::Range;

// Each place of `needle` in `haystack`, as a range of the shown text through `origin`, which gives
// the shown text's index of every unit of the haystack and the shown text's size last.
template <typename View>
void addPlaces(View haystack, View needle, const std::vector<qsizetype>& origin, QStringView shown,
               std::vector<Range>& ranges) {
    // An empty needle would be found at every position.
    if (needle.isEmpty())
        return;
    // Going on by one unit also finds overlapping places: "aa" in "aaa" stands at 0 and 1, which
    // are joined later.
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        const qsizetype start = origin[at];
        // The end comes from the last unit's origin, so gaps are covered: the digits 7946 in "79
        // 46" come from 0, 1, 3 and 4 and give start 0, length 5.
        qsizetype end = origin[at + needle.size() - 1] + 1;
        // The origin is the first half of a surrogate pair; the mark must take in the second half
        // too.
        if (end < shown.size() && shown[end].isLowSurrogate())
            ++end;
        ranges.push_back({start, end - start});
    }
}

std::vector<Range> merged(std::vector<Range> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.start < b.start; });
    std::vector<Range> out;
    for (const Range& r : ranges) {
        // Ranges that only touch are joined as well: start 0, length 3 and start 3, length 2
        // become start 0, length 5.
        if (!out.empty() && r.start <= out.back().start + out.back().length)
            out.back().length = std::max(out.back().length, r.start + r.length - out.back().start);
        else
            out.push_back(r);
    }
    return out;
}

} // namespace

std::vector<Range> ContactFilter::marksIn(QStringView text) const {
    if (isEmpty() || text.isEmpty())
        return {};
    // Folded a character at a time, so that each folded unit knows the character it came from.
    QString folded;
    std::vector<qsizetype> foldedOrigin;
    QByteArray digits;
    std::vector<qsizetype> digitOrigin;
    for (qsizetype i = 0; i < text.size();) {
        // Both halves of a surrogate pair are folded together, as neither is a character alone.
        const qsizetype step = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const qsizetype before = folded.size();
        SearchFold::appendFolded(text.mid(i, step), folded);
        foldedOrigin.insert(foldedOrigin.end(), folded.size() - before, i);
        if (text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            digits.append(static_cast<char>(text[i].unicode()));
            digitOrigin.push_back(i);
        }
        i += step;
    }
    std::vector<Range> ranges;
    for (qsizetype w = 0; w < m_words.size(); ++w) {
        addPlaces(QStringView(folded), QStringView(m_words[w]), foldedOrigin, text, ranges);
        addPlaces(QByteArrayView(digits), QByteArrayView(m_digits[w]), digitOrigin, text, ranges);
    }
    return merged(std::move(ranges));
}

bool ContactFilter::matches(const ContactRecord& record) const {
    if (isEmpty())
        return true;
    // Goes through an index of one contact, so a single record is judged by the same rules as a
    // whole folder.
    const std::vector<char> one = matching(ContactFilterIndex::ofContact(record));
    return !one.empty() && one[0];
}
