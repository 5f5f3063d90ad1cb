#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <vector>

// The values of one CSV line. A double quote switches a quoted run on and the next one switches it
// off; inside a run the separator is part of the value, and quote characters never become part of
// a value. Empty values before a separator count; the last value counts only when it is not empty.
// The values are kept in one reused buffer, so splitting many lines allocates nothing per value.
class CsvFields {
public:
    void split(QByteArrayView line, char separator = ',');

    int count() const { return static_cast<int>(m_ends.size()); }
    // The value at `index`, empty past the last value; valid until the next split.
    QByteArrayView value(int index) const;
    QList<QByteArray> values() const;

private:
    QByteArray m_text;              // the values back to back, quotes removed
    std::vector<qsizetype> m_ends;  // where each value ends in m_text
};

// The values of a line as a list.
QList<QByteArray> SplitCsvLine(QByteArrayView line, char separator = ',');
