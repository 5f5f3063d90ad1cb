#pragma once

class CommandHost;

// "Import from CSV..." of the File menu: a CSV file chosen, previewed and imported into the focused
// folder.
void attachImport(CommandHost& host);
