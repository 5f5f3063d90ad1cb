#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its data. Every data path lives under the data root:
//   1. $QUORVIN_HOME when set (tests, portable use);
//   2. else the program's folder when a writable "Data" folder stands beside the program;
//   3. else $XDG_DATA_HOME/Quorvin (normally ~/.local/share/Quorvin).
// Paths are given without a trailing separator. The root is worked out again at every call, so a
// change of QUORVIN_HOME takes effect at once.
namespace AppPaths {

QString dataRoot();
// The same choice for a given program folder.
QString dataRootFor(const QString& programFolder);
// The running program's folder (also without a QCoreApplication).
QString programFolder();

// A path under the data root; "\" in `relativePath` is taken as "/".
QString path(const QString& relativePath);

QString dataFolder();                    // "Data"
QString contactsFolder();                // "Data/Contacts", the default place of contact files
QString imagesFolder();                  // "Data/Images"
QString themesFolder();                  // "Data/Record Card Themes"
QString helpFolder();                    // "Help"
QString helpTopic(const QString& topic); // a topic path such as "Using quorvin\Settings.htm" under "Help"
QString tipsFile();                      // "Tips.txt"
QString dialingCodesFile();              // "DialingCodes.dob"
QString searchHistoryFile();             // "addressbook_search_history.db"
QString splashPicture();                 // "Quorvin.png"

// True when the data root is on a read-only file system or cannot be written (also when it does
// not exist and cannot be made).
bool dataRootIsReadOnly();

// Makes "Data" and "Data/Contacts" with any missing parents; true when both exist afterwards.
bool createDataFolders();

// The folder of the shipped resources: $QUORVIN_SHARE_DIR when set; else "<program folder>/../share/quorvin"
// for an installed program; else the source tree's "data" folder for a program run from its build
// folder. Empty when none exists.
QString sharedResourcesFolder();

// The shipped entries, relative to the shared folder and to the data root alike.
QStringList sharedResourceEntries();

struct InstallResult {
    int copied = 0;
    QStringList failed; // files that were missing and could not be copied
    bool ok() const { return failed.isEmpty(); }
};
// Copies every shipped file that is missing under the data root; a file already there is never
// overwritten. Copies are made writable by the user.
InstallResult installSharedResources();
InstallResult installSharedResources(const QString& sharedFolder, const QString& root);

// What the program and the command line both do before they use the data root: the shipped
// resources copied where missing, then "Data" and "Data/Contacts" made.
InstallResult prepareDataRoot();

} // namespace AppPaths
