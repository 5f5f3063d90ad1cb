#include "core/import/CsvFields.h"

void CsvFields::split(QByteArrayView line, char separator) {
    m_text.resize(line.size()); // values never grow: quotes are only dropped
    m_ends.clear();
    char* out = m_text.data();
    const char* const start = out;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            m_ends.push_back(out - start);
        else
            *out++ = c;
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

QList<QByteArray> SplitCsvLine(QByteArrayView line, char separator) {
    CsvFields fields;
    fields.split(line, separator);
    return fields.values();
}
