#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <vector>

// How a CSV record is read, as RFC 4180 and the exports of other programs write it: a value that
// starts with a double quote runs to the next lone quote, holding separators and line ends, and a
// doubled quote inside it stands for one; a quote inside an unquoted value is an ordinary character.
namespace CsvQuoting {

enum class State : char { FieldStart, Plain, Quoted, QuoteSeen };

// The state after `c`. Only in Quoted does a line end belong to a value.
inline State next(State state, char c, char separator) {
    switch (state) {
    case State::Quoted:
        return c == '"' ? State::QuoteSeen : State::Quoted;
    case State::QuoteSeen:
        if (c == '"')
            return State::Quoted;
        [[fallthrough]];
    default:
        if (c == separator)
            return State::FieldStart;
        if (c == '"' && state == State::FieldStart)
            return State::Quoted;
        return State::Plain;
    }
}

} // namespace CsvQuoting

// The values of one CSV record (see CsvQuoting). Empty values before a separator count; the last
// value counts only when it is not empty. The values are kept in one reused buffer, so splitting
// many records allocates nothing per value.
class CsvFields {
public:
    void split(QByteArrayView record, char separator = ',');

    int count() const { return static_cast<int>(m_ends.size()); }
    // The value at `index`, empty past the last value; valid until the next split.
    QByteArrayView value(int index) const;
    QList<QByteArray> values() const;

private:
    QByteArray m_text;             // the values back to back, quotes removed
    std::vector<qsizetype> m_ends; // where each value ends in m_text
};

// The values of a record as a list.
QList<QByteArray> SplitCsvLine(QByteArrayView record, char separator = ',');
