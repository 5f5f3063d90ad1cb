#include "core/util/ProgramLauncher.h"

#include <QProcess>

namespace ProgramLauncher {

bool run(const QString& programPath) {
    if (programPath.isEmpty())
        return false;
    return QProcess::startDetached(programPath, {});
}

} // namespace ProgramLauncher
