#pragma once

#include <QString>
#include <QStringList>

// The units of a contact's height and weight. The record keeps a unit as its code: the unit's
// position in its list counted from 1, and 0 for no unit. The editor offers the lists in this order
// and the record card names the unit after the number, so the order must never change.
namespace MeasureUnits {

// "inches", "cm"
const QStringList& heightUnits();
// "kg", "pounds", "stone"
const QStringList& weightUnits();

// The unit's name; empty for no unit and for a code the list does not have.
QString name(const QStringList& units, qint32 code);

} // namespace MeasureUnits
