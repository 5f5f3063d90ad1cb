#include "core/editor/NumberInput.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace NumberInput {

namespace {

bool isAsciiDigit(QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

bool isSign(QChar ch) {
    return ch == QLatin1Char('+') || ch == QLatin1Char('-');
}

// The kept characters of the text, the decimal separator (if any) turned into ".".
std::string numberCharacters(const QString& text, QChar decimalSeparator) {
    std::string kept;
    for (const QChar ch : text) {
        if (isAsciiDigit(ch) || isSign(ch))
            kept += static_cast<char>(ch.toLatin1());
        else if (ch == decimalSeparator)
            kept += '.';
    }
    return kept;
}

} // namespace

long double readDecimal(const QString& text, const QLocale& locale) {
    const QString point = locale.decimalPoint();
    const std::string kept = numberCharacters(text, point.isEmpty() ? QLatin1Char('.') : point.front());
    // The classic locale reads the full extended precision whatever the process locale is.
    std::istringstream in(kept);
    in.imbue(std::locale::classic());
    long double value = 0;
    if (!(in >> value) || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value))
        return 0;
    return value;
}

qint64 readInteger(const QString& text) {
    QString kept;
    for (const QChar ch : text)
        if (isAsciiDigit(ch) || isSign(ch))
            kept += ch;
    bool ok = false;
    const qint64 value = kept.toLongLong(&ok);
    return ok ? value : 0;
}

QString writeDecimal(long double value, int decimals, const QLocale& locale) {
    return locale.toString(static_cast<double>(value), 'f', decimals);
}

QString writeInteger(qint64 value) {
    return QString::number(value);
}

} // namespace NumberInput
