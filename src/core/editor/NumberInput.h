#pragma once

#include <QLocale>
#include <QString>

// Numbers as an input field shows and reads them. Reading never fails: what cannot be read is 0.
namespace NumberInput {

// Every character but the digits, "+", "-" and the locale's decimal separator is dropped first, so
// "1,234.50" reads 1234.5 and "-" reads 0.
long double readDecimal(const QString& text, const QLocale& locale);
// Every character but the digits, "+" and "-" is dropped first.
qint64 readInteger(const QString& text);

// With the locale's thousands separators and the given number of decimals.
QString writeDecimal(long double value, int decimals, const QLocale& locale);
QString writeInteger(qint64 value);

} // namespace NumberInput
