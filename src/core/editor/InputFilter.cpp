/*
 * Judges one typed character by the field's type and locale. It knows neither the text already
 * there nor the position, so a sign passes anywhere in a number field, not only in front.
 */
#include "core/editor/InputFilter.h"

#include "core/editor/DateInput.h"

namespace InputFilter {

namespace {

bool isAsciiDigit(QChar ch) {
    // A plain range test, because QChar::isDigit() would also take the digits of other scripts.
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

bool isSign(QChar ch) {
    return ch == QLatin1Char('+') || ch == QLatin1Char('-');
}

bool isFirstOf(QChar ch, const QString& text) {
    // The separator comes as a string: an empty one matches nothing, and of a longer one only the
    // first character counts.
    return !text.isEmpty() && ch == text.front();
}

} // namespace

bool accepts(InputType type, QChar ch, const QLocale& locale) {
    if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
        return true;
    switch (type) {
    case InputType::Text:
    case InputType::EMail:
        return true;
    case InputType::Url:
        return ch != QLatin1Char(' ');
    case InputType::Date:
        return isAsciiDigit(ch) || ch == DateInput::separator(locale);
    case InputType::Decimal:
        return isAsciiDigit(ch) || isSign(ch) || isFirstOf(ch, locale.groupSeparator()) ||
               isFirstOf(ch, locale.decimalPoint());
    case InputType::Integer:
        return isAsciiDigit(ch) || isSign(ch);
    }
    return false;
}

} // namespace InputFilter
