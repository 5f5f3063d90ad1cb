#pragma once

#include "core/editor/InputType.h"

#include <QChar>
#include <QLocale>

// Which typed characters a page input field takes, by its input type.
namespace InputFilter {

// Control characters (backspace, tab, ...) always pass; the separators are the locale's.
bool accepts(InputType type, QChar ch, const QLocale& locale);

} // namespace InputFilter
