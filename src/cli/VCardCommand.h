#pragma once

#include "cli/CardCommand.h"

#include <QStringList>

// quorvin-cli import-vcard FILE VCF --folder ID: adds every card of a vCard file at the end of the
// folder's contacts with the mapping the window uses, saves the file safely as Save does and
// prints how many contacts were imported.
namespace VCardCommand {

// `arguments` are the words after the command's name.
int runImport(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace VCardCommand
