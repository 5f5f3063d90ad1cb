#pragma once

#include <QString>

// The program's version as the build gives it (the project version of the build files).
namespace ProgramVersion {

QString number();      // "1.70"
QString productLine(); // "Quorvin 1.70"

} // namespace ProgramVersion
