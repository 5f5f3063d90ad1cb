#include "core/import/CsvFields.h"

void CsvFields::split(QByteArrayView record, char separator) {
    using CsvQuoting::State;
    m_text.resize(record.size()); // values never grow: quotes are only dropped
    m_ends.clear();
    char* out = m_text.data();
    const char* const start = out;
    State state = State::FieldStart;
    for (const char c : record) {
        // Most bytes only go on inside a value.
        if ((state == State::Plain && c != separator) || (state == State::Quoted && c != '"')) {
            *out++ = c;
            continue;
        }
        const State after = CsvQuoting::next(state, c, separator);
        if (after == State::FieldStart)
            m_ends.push_back(out - start);
        else if (state == State::QuoteSeen && after == State::Quoted)
            *out++ = '"'; // a doubled quote
        else if (after != State::QuoteSeen && !(state == State::FieldStart && after == State::Quoted))
            *out++ = c;
        state = after;
    }
    const qsizetype lastStart = m_ends.empty() ? 0 : m_ends.back();
    if (out - start > lastStart)
        m_ends.push_back(out - start);
}

QByteArrayView CsvFields::value(int index) const {
    if (index < 0 || index >= count())
        return {};
    const qsizetype from = index == 0 ? 0 : m_ends[static_cast<std::size_t>(index) - 1];
    return QByteArrayView(m_text.constData() + from, m_ends[static_cast<std::size_t>(index)] - from);
}

QList<QByteArray> CsvFields::values() const {
    QList<QByteArray> list;
    list.reserve(count());
    for (int i = 0; i < count(); ++i)
        list << value(i).toByteArray();
    return list;
}

QList<QByteArray> SplitCsvLine(QByteArrayView record, char separator) {
    CsvFields fields;
    fields.split(record, separator);
    return fields.values();
}
