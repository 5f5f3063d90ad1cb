#pragma once

#include "cli/CardCommand.h"

#include <QStringList>

// quorvin-cli import FILE CSV --folder ID (--columns TAGS | --match): adds one contact per CSV line
// after the header at the end of a folder's contacts, as the import window's OK does, then saves the
// file safely as Save does and prints how many contacts were imported.
namespace ImportCommand {

// `arguments` are the words after "import".
int run(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace ImportCommand
