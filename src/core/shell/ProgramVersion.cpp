#include "core/shell/ProgramVersion.h"

#ifndef QUORVIN_VERSION
#error "the build defines QUORVIN_VERSION"
#endif

namespace ProgramVersion {

QString number() {
    return QStringLiteral(QUORVIN_VERSION);
}

QString productLine() {
    return QStringLiteral("Quorvin ") + number();
}

} // namespace ProgramVersion
