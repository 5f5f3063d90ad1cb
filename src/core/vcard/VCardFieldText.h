#pragma once

#include "core/model/FieldTable.h"

#include <QString>
#include <QStringView>

// Exact text forms of stored fields for the program's own vCard properties: a text as escaped vCard
// text, a number in decimal, a date or money value in the shortest decimal that reads back to the
// same value. A value that none of these brings back unchanged (a text with control characters, a
// money image that is no normal number) is written as "hex:" and its stored bytes.
namespace VCardFieldText {

QString format(const char* image, const FieldDef& field);
// Sets the field from a text `format` wrote (still escaped); false, leaving the field as it was,
// when the text is no value of the field's kind.
bool parse(QStringView text, char* image, const FieldDef& field);

// Every named field of an entry, ";" between them, in the layout's order.
QString formatEntry(const char* image, const RecordLayout& layout);
// Fills the fields of an entry from such a text; missing fields stay as they are.
void parseEntry(QStringView text, char* image, const RecordLayout& layout);

// The bytes a field's value takes: a text's length byte and its characters, the whole of any other field.
QByteArrayView significantBytes(const char* image, const FieldDef& field);
bool isEmpty(const char* image, const FieldDef& field);

} // namespace VCardFieldText
