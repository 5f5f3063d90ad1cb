#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The names under which chosen pictures and logos are kept in the images folder. A stored name is
// also the file's name, so it is made to survive the entry's 128 bytes of text unchanged: a longer
// name is shortened before its extension, between characters.
namespace StoredNames {

constexpr int kCapacity = 128;
constexpr int kLastNumber = 500;

// `name` as an entry can hold it.
QString storable(const QString& name);

// The chosen name when no file of that name is in any of `folders`, else the first free of
// "2 " + name to "500 " + name; none when all are taken.
std::optional<QString> pick(const QString& name, const QStringList& folders);

// A logo's name: the chosen file's name with the extension ".bmp".
QString logoName(const QString& chosenName);

} // namespace StoredNames
