#include "core/util/ProgramLauncher.h"

#include "core/log/LogCategories.h"

#include <QProcess>

namespace ProgramLauncher {

bool run(const QString& programPath) {
    if (programPath.isEmpty())
        return false;
    if (QProcess::startDetached(programPath, {}))
        return true;
    // The caller's notice cannot tell a program that will not start from one that is gone.
    qCWarning(lcUi).noquote() << "program" << programPath << "could not be started";
    return false;
}

} // namespace ProgramLauncher
