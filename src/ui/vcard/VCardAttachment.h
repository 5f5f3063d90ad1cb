#pragma once

class CommandHost;

// File "Export to vCard..." and "Import from vCard...".
void attachVCard(CommandHost& host);
