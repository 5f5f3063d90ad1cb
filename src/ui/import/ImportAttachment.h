#pragma once

class CommandHost;
class QAction;
struct FileChooser;

// "Import from CSV..." of the File menu: a CSV file chosen, previewed and imported into the focused
// folder.
void attachImport(CommandHost& host, QAction& importCsv, const FileChooser& chooser);
