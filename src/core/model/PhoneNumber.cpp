#include "core/model/PhoneNumber.h"

namespace PhoneNumber {

QString whole(const QString& country, const QString& area, const QString& number) {
    QString prefix;
    if (!country.isEmpty())
        prefix += (country.startsWith(u'+') ? country : u'+' + country) + u' ';
    if (!area.isEmpty())
        prefix += u'(' + area + QLatin1String(") ");
    return prefix + number;
}

} // namespace PhoneNumber
