#pragma once

#include "cli/CardCommand.h"

#include <QStringList>

// quorvin-cli sync FILE --folder ID --url BOOK --user NAME --server-password-stdin: one two-way sync of
// a folder with a CardDAV address book (binding the folder to it on first use), then a safe save of
// the file and its sync state. The server's password comes from standard input, one line, and is
// never written anywhere. A refused password is exit code 3; a server that cannot be reached or
// answers with an error is 1; either way the file stays as it was.
namespace SyncCommand {

// `arguments` are the words after "sync".
int run(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace SyncCommand
