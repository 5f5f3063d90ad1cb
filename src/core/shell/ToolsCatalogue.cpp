#include "core/shell/ToolsCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace ToolsCatalogue {

QString defaultFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Lorq/Tools.ini"));
}

QList<ToolProgram> read(const QString& iniFile, const QString& selfPath) {
    QList<ToolProgram> tools;
    if (!QFileInfo::exists(iniFile))
        return tools;
    QSettings ini(iniFile, QSettings::IniFormat);
    const QString self = QFileInfo(selfPath).absoluteFilePath();
    for (const QString& group : ini.childGroups()) {
        ini.beginGroup(group);
        const QString path = ini.value(QStringLiteral("Executable")).toString();
        const QString name = ini.value(QStringLiteral("DisplayName")).toString();
        const bool hasName = ini.contains(QStringLiteral("DisplayName"));
        ini.endGroup();
        if (path.isEmpty() || QFileInfo(path).absoluteFilePath().compare(self, Qt::CaseInsensitive) == 0)
            continue;
        if (!QFileInfo::exists(path) || !hasName)
            continue;
        tools.append({name, path});
    }
    return tools;
}

} // namespace ToolsCatalogue
