#include "core/editor/ContactCurrency.h"

#include "core/editor/NumberInput.h"

namespace ContactCurrency {

QString text(bool useCustomCurrency, const QString& contactCurrency, const QLocale& locale) {
    return useCustomCurrency ? contactCurrency : locale.currencySymbol(QLocale::CurrencySymbol);
}

QString caption(const QString& caption, const QString& currency) {
    return (caption + QStringLiteral("  ") + currency).trimmed();
}

QString amount(long double value, const QString& currency, const QLocale& locale) {
    // Written as the amount fields write it, so a cell and a field show a value alike.
    return (currency + QLatin1Char(' ') + NumberInput::writeDecimal(value, 2, locale)).trimmed();
}

} // namespace ContactCurrency
