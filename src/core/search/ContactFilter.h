#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stop_token>
#include <vector>

class ContactFilterIndex;
class ContactRecord;

// What the user typed into the list's filter box: the contacts whose name, nickname, e-mail
// addresses, telephone numbers, company or city hold every typed word, ignoring case and accents
// as the search does. A word with digits in it also finds a telephone number holding its digits,
// however the number is spaced ("7946" finds "+44 20 7946 0000").
class ContactFilter {
public:
    ContactFilter() = default;
    explicit ContactFilter(QStringView typed);

    bool isEmpty() const { return m_words.isEmpty(); }
    bool operator==(const ContactFilter& other) const { return m_words == other.m_words; }

    // Where the typed words (and the digits of those with digits) stand in a text as it is shown:
    // each range as its start and length, in order, none overlapping.
    struct Range {
        qsizetype start;
        qsizetype length;
        bool operator==(const Range&) const = default;
    };
    std::vector<Range> marksIn(QStringView text) const;

    // Whether one contact matches.
    bool matches(const ContactRecord& record) const;
    // One flag per contact of the index, in its order; empty when asked to stop first.
    std::vector<char> matching(const ContactFilterIndex& index, std::stop_token stop = {}) const;

private:
    QStringList m_words;              // folded
    std::vector<QByteArray> m_digits; // per word: its digits, empty when it has none
};
