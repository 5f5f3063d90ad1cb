#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ContactDocument;

// quorvin-cli card FILE --folder ID --contact N --page PAGE [--theme NAME]: prints one record card page
// of a contact as UTF-8 HTML, rendered with the data root, the settings and the regional settings the
// program would use.
namespace CardCommand {

// Reads a contact file; false when it cannot be read, with the reason printed and the exit code set.
using FileLoader = std::function<bool(const QString& path, ContactDocument& document, int* exitCode)>;

// `arguments` are the words after "card".
int run(const QStringList& arguments, const FileLoader& load);

} // namespace CardCommand
