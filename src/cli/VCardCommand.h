#pragma once

#include "cli/CardCommand.h"

#include <QStringList>

// quorvin-cli export-vcard FILE [--folder ID]: prints the contacts of the whole file, or of the
// folder with that id, as a vCard 4.0 file.
// quorvin-cli import-vcard FILE VCF --folder ID: adds every card of a vCard file at the end of the
// folder's contacts with the mapping the window uses, saves the file safely as Save does and
// prints how many contacts were imported.
namespace VCardCommand {

// `arguments` are the words after the command's name.
int runExport(const QStringList& arguments, const CardCommand::FileLoader& load);
int runImport(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace VCardCommand
