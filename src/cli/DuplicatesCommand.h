#pragma once

#include "cli/CardCommand.h"

// quorvin-cli duplicates FILE: one line per group of likely duplicates, in the order of their first
// members, each member as FOLDERID:PLACE (its place from 1 in its folder), separated by blanks.
namespace DuplicatesCommand {

// `arguments` are the words after "duplicates".
int run(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace DuplicatesCommand
