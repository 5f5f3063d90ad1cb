#pragma once

#include <QStringList>

// The fixed choices of the editor's drop-downs. Every drop-down accepts free text as well.
namespace EditorChoices {

// The country drop-down of both address pages, in the order shown.
const QStringList& countries();
// The labels an address page offers before any of the contact's own.
const QStringList& homeAddressLabels();
const QStringList& workAddressLabels();
const QStringList& companyTypes();
const QStringList& stockMarkets();
// The currencies offered for a contact and as the default of new contacts.
const QStringList& currencies();

} // namespace EditorChoices
