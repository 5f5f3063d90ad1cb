#include "core/model/MeasureUnits.h"

using namespace Qt::StringLiterals;

namespace MeasureUnits {

const QStringList& heightUnits() {
    static const QStringList list{u"inches"_s, u"cm"_s};
    return list;
}

const QStringList& weightUnits() {
    static const QStringList list{u"kg"_s, u"pounds"_s, u"stone"_s};
    return list;
}

QString name(const QStringList& units, qint32 code) {
    return code >= 1 && code <= units.size() ? units[code - 1] : QString();
}

} // namespace MeasureUnits
