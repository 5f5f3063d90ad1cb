/*
 * Moves a date or number field by one key press. step() reads the text by its input type, applies
 * the key's amount and writes the result back as text, while steps() tells which types take part.
 * Nothing is kept between calls, so the field's text is the only state.
 */
#include "core/editor/FieldStepping.h"

#include "core/editor/DateInput.h"
#include "core/editor/NumberInput.h"

namespace FieldStepping {

namespace {

int numberStep(StepKey key) {
    switch (key) {
    case StepKey::PageUp:
    case StepKey::YearUp:
        return 50;
    case StepKey::PageDown:
    case StepKey::YearDown:
        return -50;
    case StepKey::Up:
        return 1;
    case StepKey::Down:
        return -1;
    }
    return 0;
}

QDate stepDate(const QDate& date, StepKey key) {
    switch (key) {
    case StepKey::PageUp:
        // The day is kept where the month allows: 31 January goes to the last day of February, and
        // stepping back from there does not return to the 31st.
        return date.addMonths(1);
    case StepKey::PageDown:
        return date.addMonths(-1);
    case StepKey::YearUp:
        return date.addMonths(12);
    case StepKey::YearDown:
        return date.addMonths(-12);
    case StepKey::Up:
        return date.addDays(1);
    case StepKey::Down:
        return date.addDays(-1);
    }
    return date;
}

} // namespace

bool steps(InputType type) {
    return type == InputType::Date || type == InputType::Decimal || type == InputType::Integer;
}

QString step(InputType type, const QString& text, StepKey key, int decimals, const QLocale& locale,
             const QDate& today) {
    switch (type) {
    case InputType::Date: {
        const QDate date = DateInput::read(text, locale, today);
        // Today is the starting point, not the result: Up in an empty field gives tomorrow.
        return DateInput::write(stepDate(date.isValid() ? date : today, key), locale);
    }
    case InputType::Decimal:
        return NumberInput::writeDecimal(NumberInput::readDecimal(text, locale) + numberStep(key), decimals, locale);
    case InputType::Integer:
        return NumberInput::writeInteger(NumberInput::readInteger(text) + numberStep(key));
    default:
        return text;
    }
}

} // namespace FieldStepping
