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

} // namespace ContactCurrency
