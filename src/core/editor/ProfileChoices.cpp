#include "core/editor/ProfileChoices.h"

using namespace Qt::StringLiterals;

namespace ProfileChoices {

const QStringList& genders() {
    static const QStringList list{u"Female"_s, u"Male"_s};
    return list;
}

const QStringList& maritalStatuses() {
    static const QStringList list{u"Single"_s, u"Married"_s, u"Divorced"_s, u"Seperated"_s};
    return list;
}

const QStringList& complexions() {
    static const QStringList list{u"Fair"_s, u"Medium"_s, u"Dark"_s, u"Brunette"_s};
    return list;
}

const QStringList& eyeColours() {
    static const QStringList list{u"Blue"_s, u"Brown"_s, u"Green"_s, u"Black"_s};
    return list;
}

const QStringList& months() {
    static const QStringList list{u"January"_s,   u"February"_s, u"March"_s,    u"April"_s,
                                  u"May"_s,       u"June"_s,     u"July"_s,     u"August"_s,
                                  u"September"_s, u"October"_s,  u"November"_s, u"December"_s};
    return list;
}

const QStringList& years() {
    static const QStringList list{u"1900"_s, u"1901"_s};
    return list;
}

} // namespace ProfileChoices
