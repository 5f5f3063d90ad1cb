#pragma once

#include <QString>

// A telephone entry's number as one text.
namespace PhoneNumber {

// "+44 (113) 7946 0000": the number with its country and area codes before it, as dialled from abroad.
QString whole(const QString& country, const QString& area, const QString& number);

} // namespace PhoneNumber
