#pragma once

#include "cli/CardCommand.h"

#include <QStringList>

// quorvin-cli export-vcard FILE [--folder ID] and export-csv FILE [--folder ID]: print the contacts
// of the whole file, or of the first folder with that id, as a vCard 4.0 file with the pictures
// inline, or as a CSV file in the layout of Google Contacts.
namespace ExportCommand {

// `arguments` are the words after the command's name.
int runVCard(const QStringList& arguments, const CardCommand::FileLoader& load);
int runCsv(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace ExportCommand
