#pragma once

#include <QLocale>
#include <QString>

// How the editor names the currency of a contact's money: the contact's own currency when the
// settings ask for it, else the system's symbol.
namespace ContactCurrency {

QString text(bool useCustomCurrency, const QString& contactCurrency, const QLocale& locale);

// A field caption with the currency after two blanks, trimmed: "Annual salary  EUR", or just
// "Annual salary" without a currency.
QString caption(const QString& caption, const QString& currency);

// A money cell: the currency, one blank, then the amount with thousands separators and two
// decimals ("EUR 1,234.50"); trimmed when there is no currency.
QString amount(long double value, const QString& currency, const QLocale& locale);

} // namespace ContactCurrency
