#pragma once

#include <QStringList>

// The fixed choices of the profile pages' drop-downs. The unit lists are the record's own
// (MeasureUnits), since the stored unit code is a position in them.
namespace ProfileChoices {

const QStringList& genders();
const QStringList& maritalStatuses();
const QStringList& complexions();
const QStringList& eyeColours();
// "January" to "December": the birthday's month list, in calendar order.
const QStringList& months();
// The birthday's year list offers only these; any other year is typed.
const QStringList& years();

} // namespace ProfileChoices
