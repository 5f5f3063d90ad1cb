#pragma once

class CommandHost;
class QAction;
struct FileChooser;

// "Export to CSV for address books..." of the File menu: the focused folder's contacts (every
// contact of the file when a home folder is focused) written to a CSV file of the user's choice in
// the layout of Google Contacts.
void attachCsvExport(CommandHost& host, QAction& exportCsv, const FileChooser& chooser);
