#pragma once

class CommandHost;
class QAction;
struct FileChooser;

// File "Export to vCard..." and "Import from vCard...".
void attachVCard(CommandHost& host, QAction& exportVCard, QAction& importVCard, const FileChooser& chooser);
