#include "core/editor/ContactCurrency.h"

namespace ContactCurrency {

QString text(bool useCustomCurrency, const QString& contactCurrency, const QLocale& locale) {
    return useCustomCurrency ? contactCurrency : locale.currencySymbol(QLocale::CurrencySymbol);
}

QString caption(const QString& caption, const QString& currency) {
    return (caption + QStringLiteral("  ") + currency).trimmed();
}

} // namespace ContactCurrency
