#pragma once

#include "cli/CardCommand.h"

// quorvin-cli upcoming FILE [--today YYYY-MM-DD] [--days N]: one line per birthday or special date
// falling from today to today + N days (default 14), both included, by date then name:
// "YYYY-MM-DD<TAB>YEARS<TAB>NAME<TAB>WHAT", YEARS empty for a date stored without its year.
namespace UpcomingCommand {

// `arguments` are the words after "upcoming".
int run(const QStringList& arguments, const CardCommand::FileLoader& load);

} // namespace UpcomingCommand
