#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstring>

// One property of a vCard as read from a file or about to be written: the value is text with the
// transfer encodings and the character set already undone, but still escaped as vCard text is
// (VCardValue splits and unescapes it), or the decoded bytes of an inline binary value.
// Equal names, their lengths compared first: most names differ there, and a full comparison
// costs a call for every line of a file.
// (GCC 12 takes the empty array's one byte for every name and warns of a read it never makes.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
inline bool sameName(const QByteArray& name, QByteArrayView other) {
    return name.size() == other.size() && std::memcmp(name.constData(), other.data(), size_t(other.size())) == 0;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

struct VCardParameter {
    QByteArray name; // upper case; a 2.1 parameter without "=" is a TYPE
    QString value;
};

struct VCardProperty {
    static VCardProperty make(QByteArray name, QString value = {}) {
        VCardProperty p;
        p.name = std::move(name);
        p.value = std::move(value);
        return p;
    }

    QByteArray group; // empty when the property has none
    QByteArray name;  // upper case
    QList<VCardParameter> parameters;
    QString value;
    QByteArray binary; // the bytes of a base64 value
    bool isBinary = false;
    QList<VCardParameter> spareParameters; // room of parameters a reused property had, for the reader

    // The first value of a parameter; empty when it is missing.
    const QString& parameter(QByteArrayView parameterName) const;
    bool hasParameter(QByteArrayView parameterName) const;
    // True when a TYPE value (comma lists included) equals `type`, ignoring case.
    bool hasType(QStringView type) const;
    void addParameter(QByteArray parameterName, QString parameterValue) {
        parameters.append({std::move(parameterName), std::move(parameterValue)});
    }
};

struct VCardCard {
    QByteArray version; // "2.1", "3.0", "4.0", or empty when the card names none
    QList<VCardProperty> properties;

    const VCardProperty* find(QByteArrayView name) const;
};
