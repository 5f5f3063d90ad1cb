#pragma once

#include <QString>

namespace ProgramLauncher {

// Starts the program file with no arguments and does not wait for it; no shell reads the path.
// False when it could not be started.
bool run(const QString& programPath);

} // namespace ProgramLauncher
