/*
 * Derives the data paths from one root and fills that root from the shipped resources.
 * `dataRootFor` picks the root, `path` puts relative names under it, and the folder and file
 * functions only supply those names. `prepareDataRoot` ties the rest together: the shared folder
 * is found, its missing entries are copied, and then the data folders are made.
 */
#include "core/settings/AppPaths.h"

#include "core/log/LogCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

namespace {

QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

void copyMissing(const QString& from, const QString& to, AppPaths::InstallResult& result) {
    // A file already there counts neither as copied nor as failed.
    if (QFileInfo::exists(to))
        return;
    // `QFile::copy` makes no folders, so the parent of the target comes first.
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to)) {
        // The program runs on without it; what the user misses later shows here.
        qCWarning(lcSettings).noquote() << "shipped resource" << from << "could not be copied to" << to;
        result.failed.append(to);
        return;
    }
    // Installed resources are often read-only; the user's copy must be editable.
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    ++result.copied;
}

} // namespace

namespace AppPaths {

QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object the link `/proc/self/exe` gives the program's file, whose
    // folder is taken.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString dataRootFor(const QString& programFolder) {
    const QString home = environment("QUORVIN_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    const QFileInfo besideProgram(QDir(programFolder).filePath(QStringLiteral("Data")));
    // An empty folder name would stand for the current directory in `QDir`, so a "Data" folder
    // found there does not count.
    if (!programFolder.isEmpty() && besideProgram.isDir() && besideProgram.isWritable())
        return QDir::cleanPath(QDir(programFolder).absolutePath());
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quorvin");
}

QString dataRoot() {
    return dataRootFor(programFolder());
}

QString path(const QString& relativePath) {
    QString relative = relativePath;
    relative.replace(u'\\', u'/');
    return QDir::cleanPath(dataRoot() + u'/' + relative);
}

QString dataFolder() {
    return path(QStringLiteral("Data"));
}
QString contactsFolder() {
    return path(QStringLiteral("Data/Contacts"));
}
QString imagesFolder() {
    return path(QStringLiteral("Data/Images"));
}
QString themesFolder() {
    return path(QStringLiteral("Data/Record Card Themes"));
}
QString helpFolder() {
    return path(QStringLiteral("Help"));
}
QString helpTopic(const QString& topic) {
    return path(QStringLiteral("Help/") + topic);
}
QString tipsFile() {
    return path(QStringLiteral("Tips.txt"));
}
QString dialingCodesFile() {
    return path(QStringLiteral("DialingCodes.dob"));
}
QString searchHistoryFile() {
    return path(QStringLiteral("addressbook_search_history.db"));
}
QString splashPicture() {
    return path(QStringLiteral("Quorvin.png"));
}

bool dataRootIsReadOnly() {
    const QString root = dataRoot();
    // A missing root is made here as a side effect of asking.
    if (!QDir().mkpath(root))
        return true;
    if (QStorageInfo(root).isReadOnly())
        return true;
    // Permission bits alone do not settle whether a file can be made, so one is made;
    // `QTemporaryFile` fills in the X's for an unused name and removes the file when `probe` goes
    // out of scope.
    QTemporaryFile probe(root + QStringLiteral("/.quorvin-write-check-XXXXXX"));
    return !probe.open();
}

bool createDataFolders() {
    // `mkpath` also succeeds for a folder that exists, so a repeated call returns true again.
    for (const QString& folder : {dataFolder(), contactsFolder()})
        if (!QDir().mkpath(folder)) {
            qCWarning(lcSettings).noquote() << "data folder" << folder << "could not be made";
            return false;
        }
    return true;
}

QString sharedResourcesFolder() {
    const QString fromEnvironment = environment("QUORVIN_SHARE_DIR");
    if (!fromEnvironment.isEmpty()) {
        if (QFileInfo(fromEnvironment).isDir())
            return QDir::cleanPath(fromEnvironment);
        // A variable that is set but names no folder ends the search; the installed and source
        // folders are not tried.
        qCWarning(lcSettings).noquote() << "QUORVIN_SHARE_DIR" << fromEnvironment << "is no folder";
        return {};
    }
    const QString installed = QDir::cleanPath(programFolder() + QStringLiteral("/../share/quorvin"));
    if (QFileInfo(installed).isDir())
        return installed;
#ifdef QUORVIN_SOURCE_DATA_DIR
    const QString source = QStringLiteral(QUORVIN_SOURCE_DATA_DIR);
    if (QFileInfo(source).isDir())
        return QDir::cleanPath(source);
#endif
    return {};
}

QStringList sharedResourceEntries() {
    return {QStringLiteral("Data/Record Card Themes"), QStringLiteral("Help"), QStringLiteral("Tips.txt"),
            QStringLiteral("DialingCodes.dob"), QStringLiteral("Quorvin.png")};
}

InstallResult installSharedResources() {
    return installSharedResources(sharedResourcesFolder(), dataRoot());
}

InstallResult installSharedResources(const QString& sharedFolder, const QString& root) {
    InstallResult result;
    if (sharedFolder.isEmpty()) {
        qCWarning(lcSettings) << "no folder of shipped resources was found; none is copied";
        // Nothing is listed as failed, so `ok()` is true although no resource was copied.
        return result;
    }
    const QDir shared(sharedFolder);
    for (const QString& entry : sharedResourceEntries()) {
        const QFileInfo source(shared.filePath(entry));
        if (source.isFile()) {
            copyMissing(source.filePath(), root + u'/' + entry, result);
            continue;
        }
        // An entry the shared folder lacks is passed over without being listed as failed.
        if (!source.isDir())
            continue;
        // Only files are listed, so an empty shipped folder is not made under the root; the hidden
        // flag brings in names that start with a dot.
        QDirIterator files(source.filePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            // The name relative to the shared folder keeps the layout: a file "Help/a.htm" there
            // lands in "Help/a.htm" under the root.
            copyMissing(file, root + u'/' + shared.relativeFilePath(file), result);
        }
    }
    return result;
}

InstallResult prepareDataRoot() {
    InstallResult result = installSharedResources();
    // The contacts folder lies inside "Data", so its name stands for a failure of either folder.
    if (!createDataFolders())
        result.failed << contactsFolder();
    return result;
}

} // namespace AppPaths
