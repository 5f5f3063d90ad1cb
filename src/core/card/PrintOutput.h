#pragma once

#include <QString>

// Where a printout goes and what the status bar says of it. A printout written to a PDF file is named
// after what it shows: the contact of a card, or the folder of a list.
namespace PrintOutput {

// "<title>.pdf", the title made a file name: "/" and control characters become "_", blanks around it
// and leading dots go, and it is cut to fit a Linux file name (255 bytes). An empty title gives
// "Contacts.pdf".
QString fileName(const QString& title);
// The file `title` suggests inside `folder`.
QString suggestedPath(const QString& title, const QString& folder);

// " Printed to <file>" for a file, " Sent to printer <name>" otherwise.
QString statusText(const QString& outputFile, const QString& printerName);

} // namespace PrintOutput
