#include "core/import/CsvSeparator.h"

namespace CsvSeparator {

char detect(QByteArrayView firstLine) {
    int counts[std::size(kChoices)] = {};
    bool quoted = false;
    for (const char c : firstLine) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            for (std::size_t i = 0; i < std::size(kChoices); ++i)
                counts[i] += c == kChoices[i];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < std::size(kChoices); ++i)
        if (counts[i] > counts[best])
            best = i;
    return kChoices[best];
}

QString name(char separator) {
    switch (separator) {
    case ';':
        return QStringLiteral("Semicolon");
    case '\t':
        return QStringLiteral("Tab");
    default:
        return QStringLiteral("Comma");
    }
}

char fromName(const QString& name) {
    for (const char c : kChoices)
        if (name.compare(CsvSeparator::name(c), Qt::CaseInsensitive) == 0 || name == QLatin1Char(c))
            return c;
    if (name.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0)
        return '\t';
    return 0;
}

} // namespace CsvSeparator
