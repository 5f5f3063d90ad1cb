#pragma once

#include <QList>
#include <QString>

// The maker's other programs, listed in the maker's settings file (one group per program with
// "Executable" and "DisplayName"), for the Tools menu.
struct ToolProgram {
    QString displayName;
    QString path;
};

namespace ToolsCatalogue {

// "$XDG_CONFIG_HOME/Lorq/Tools.ini".
QString defaultFile();

// The programs to offer, in the order of their group names. A program is left out when its path is this
// program itself (compared without regard to case), when its file does not exist, or when it has
// no "DisplayName". A missing file gives an empty list.
QList<ToolProgram> read(const QString& iniFile, const QString& selfPath);

} // namespace ToolsCatalogue
