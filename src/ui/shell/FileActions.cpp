/*
 * Creates the File menu's actions and the recent-files submenu with their texts, pictures and
 * shortcuts. The pointers are null until create() has run, so it must come before anything
 * connects to them.
 */
#include "ui/shell/FileActions.h"

#include "ui/common/ActionMaking.h"

#include <QAction>
#include <QMenu>

using namespace ActionMaking;
using Icons::Name;

void FileActions::create(QWidget* o) {
    // The standard key follows the platform, while the other shortcuts here are fixed.
    newFile = make(o, "actionNewFile", QStringLiteral("&New Quorvin file"), Name::NewFile,
                   QStringLiteral("New Quorvin file"), QKeySequence::New);
    openFile = make(o, "actionOpenFile", QStringLiteral("&Open Quorvin file.."), Name::OpenFile,
                    QStringLiteral("Open Quorvin file"), QKeySequence(QStringLiteral("Ctrl+O")));
    // The submenu's entries are put in by FileCommands each time it is about to open.
    reopenMenu = makeMenu(o, "reopenMenu", QStringLiteral("&Reopen..."), Name::OpenFile);
    reopen = make(o, "actionReopen", QStringLiteral("Reopen"), Name::OpenFile, QStringLiteral("Reopen"));
    save = make(o, "actionSave", QStringLiteral("&Save"), Name::Save, QStringLiteral("Save Quorvin file"),
                QKeySequence(QStringLiteral("Ctrl+S")));
    saveAs = make(o, "actionSaveAs", QStringLiteral("Save &as..."), Name::SaveAs, {},
                  QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    importCsv = make(o, "actionImportCsv", QStringLiteral("&Import from CSV..."), Name::Import);
    // The mnemonic letters differ from item to item: "d" is used here because "a" belongs to Save
    // as.
    exportCsv = makePlain(o, "actionExportCsv", QStringLiteral("Export to CSV for a&ddress books..."));
    exportVCard = makePlain(o, "actionExportVCard", QStringLiteral("Export to &vCard..."));
    importVCard = makePlain(o, "actionImportVCard", QStringLiteral("I&mport from vCard..."));
    setPassword = make(o, "actionSetPassword", QStringLiteral("Set or change &password for this file"), Name::Password);
    exit = make(o, "actionExit", QStringLiteral("E&xit"), Name::Exit, {}, QKeySequence(QStringLiteral("Ctrl+Q")));
}
