#include "core/vcard/VCardProperty.h"

const QString& VCardProperty::parameter(QByteArrayView parameterName) const {
    static const QString missing;
    for (const VCardParameter& p : parameters)
        if (sameName(p.name, parameterName))
            return p.value;
    return missing;
}

bool VCardProperty::hasParameter(QByteArrayView parameterName) const {
    for (const VCardParameter& p : parameters)
        if (sameName(p.name, parameterName))
            return true;
    return false;
}

bool VCardProperty::hasType(QStringView type) const {
    for (const VCardParameter& p : parameters) {
        if (!sameName(p.name, "TYPE"))
            continue;
        for (qsizetype start = 0; start <= p.value.size();) {
            qsizetype comma = p.value.indexOf(u',', start);
            comma = comma < 0 ? p.value.size() : comma;
            if (QStringView(p.value).sliced(start, comma - start).trimmed().compare(type, Qt::CaseInsensitive) == 0)
                return true;
            start = comma + 1;
        }
    }
    return false;
}

const VCardProperty* VCardCard::find(QByteArrayView propertyName) const {
    for (const VCardProperty& p : properties)
        if (sameName(p.name, propertyName))
            return &p;
    return nullptr;
}
