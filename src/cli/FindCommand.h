#pragma once

#include "cli/CardCommand.h"

// quorvin-cli find FILE TEXT [--from FOLDER_ID]: one line per folder the search would visit, in the
// navigator's order from the first folder (or the first with that id) to the last, without wrapping:
// the folder id, a colon, then the stored places (from 1) of its contacts that hold the text, each
// after a blank. The text is trimmed as the search box's is; an empty one prints nothing.
namespace FindCommand {

// `arguments` are the words after "find".
int run(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace FindCommand
