/*
 * Makes a PDF file name out of a free-form title, places it in a folder, and words the status line
 * for a finished print.
 */
#include "core/card/PrintOutput.h"

#include <QDir>

namespace {

constexpr qsizetype kMaxFileNameBytes = 255;
const QString kExtension = QStringLiteral(".pdf");

bool refusedInFileName(QChar c) {
    return c == u'/' || c.category() == QChar::Other_Control;
}

// Drops whole characters (never half a surrogate pair) until the UTF-8 form fits.
QString cutToBytes(QString text, qsizetype maxBytes) {
    while (text.toUtf8().size() > maxBytes) {
        // A QString holds UTF-16 units, so removing the second half of a pair leaves the first
        // half at the end, and that has to go as well.
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

} // namespace

namespace PrintOutput {

QString fileName(const QString& title) {
    QString name = title;
    for (QChar& c : name)
        if (refusedInFileName(c))
            c = u'_';
    name = name.trimmed();
    // A leading dot would hide the file on Unix. A title of dots only ends up empty and becomes
    // "Contacts.pdf".
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // Leaves 251 bytes for the name, as ".pdf" takes 4. It is trimmed before the cut because
    // removing dots can expose a blank, and after it because the cut can end on one.
    name = cutToBytes(name.trimmed(), kMaxFileNameBytes - kExtension.size()).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Contacts");
    return name + kExtension;
}

QString suggestedPath(const QString& title, const QString& folder) {
    return QDir(folder).filePath(fileName(title));
}

QString statusText(const QString& outputFile, const QString& printerName) {
    if (!outputFile.isEmpty())
        return QStringLiteral(" Printed to ") + QDir::toNativeSeparators(outputFile);
    return QStringLiteral(" Sent to printer ") + printerName;
}

} // namespace PrintOutput
