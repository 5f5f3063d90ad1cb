#pragma once

#include <QByteArrayView>
#include <QString>

// The character between the values of a CSV file: a comma in most exports, a semicolon where the
// comma is the decimal mark (Outlook and spreadsheets in many languages), a tab in some address
// books.
namespace CsvSeparator {

inline constexpr char kChoices[] = {',', ';', '\t'};

// The separator of a file whose first line is `firstLine`: whichever of comma, semicolon and tab
// stands there most often outside quotes; a comma when none does.
char detect(QByteArrayView firstLine);
// "Comma", "Semicolon", "Tab", as the import window shows them.
QString name(char separator);
// The separator a name of name() or "," ";" "tab" stands for; 0 for none.
char fromName(const QString& name);

} // namespace CsvSeparator
