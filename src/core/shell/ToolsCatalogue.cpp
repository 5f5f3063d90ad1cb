#include "core/shell/ToolsCatalogue.h"

#include "core/log/LogCategories.h"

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
        if (!path.isEmpty() && QFileInfo(path).absoluteFilePath().compare(self, Qt::CaseInsensitive) == 0)
            continue;
        // A tool left out of the menu without a word: the log says which entry and why.
        const char* fault = path.isEmpty()             ? "has no Executable"
                            : !hasName                 ? "has no DisplayName"
                            : !QFileInfo::exists(path) ? "names a program that does not exist"
                                                       : nullptr;
        if (fault) {
            qCWarning(lcSettings).noquote() << "tool" << group << "in" << iniFile << fault;
            continue;
        }
        tools.append({name, path});
    }
    return tools;
}

} // namespace ToolsCatalogue
