#include "core/vcard/VCardProperty.h"

QString VCardProperty::parameter(QByteArrayView parameterName) const {
    for (const VCardParameter& p : parameters)
        if (p.name == parameterName)
            return p.value;
    return {};
}

bool VCardProperty::hasParameter(QByteArrayView parameterName) const {
    for (const VCardParameter& p : parameters)
        if (p.name == parameterName)
            return true;
    return false;
}

bool VCardProperty::hasType(QStringView type) const {
    for (const VCardParameter& p : parameters) {
        if (p.name != "TYPE")
            continue;
        for (QStringView one : QStringView(p.value).split(u','))
            if (one.trimmed().compare(type, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

QString VCardProperty::asText() const {
    QString line = group.isEmpty() ? QString() : QString::fromLatin1(group) + u'.';
    line += QString::fromLatin1(name);
    for (const VCardParameter& p : parameters)
        line += u';' + QString::fromLatin1(p.name) + u'=' + p.value;
    line += u':';
    line += isBinary ? QString::fromLatin1(binary.toBase64()) : value;
    return line;
}

const VCardProperty* VCardCard::find(QByteArrayView propertyName) const {
    for (const VCardProperty& p : properties)
        if (p.name == propertyName)
            return &p;
    return nullptr;
}
