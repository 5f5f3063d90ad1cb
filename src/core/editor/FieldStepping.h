#pragma once

#include "core/editor/InputType.h"

#include <QDate>
#include <QLocale>
#include <QString>

// The stepping keys and buttons of a date, decimal or integer field.
enum class StepKey {
    PageUp, // a month, or 50
    PageDown,
    YearUp, // Ctrl+Page Up: twelve months, or 50
    YearDown,
    Up, // a day, or 1 (also the up spin button)
    Down,
};

namespace FieldStepping {

bool steps(InputType type);
// The field's new text after the step: the text is read by type, stepped and written back. A date
// field without a readable date steps from today. Other types give the text unchanged.
QString step(InputType type, const QString& text, StepKey key, int decimals, const QLocale& locale, const QDate& today);

} // namespace FieldStepping
