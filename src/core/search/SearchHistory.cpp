/*
 * Keeps the list of searched texts and moves it to and from a text file. Texts searched only in
 * protected files stand in a second list as well, which serialize() consults to leave them out.
 * Reading parses the whole file at once, and writing hands the finished bytes to the safe writer.
 */
#include "core/search/SearchHistory.h"

#include "core/card/ThemeCatalogue.h"
#include "core/search/SearchText.h"
#include "core/storage/SafeFileWriter.h"
#include <QFile>
#include <QRegularExpression>

bool SearchHistory::record(const QString& typed, bool inProtectedFile) {
    if (SearchText::fromTyped(typed).isEmpty())
        return false;
    // Asked before the lists change, because the steps below depend on whether the text was there
    // already.
    const bool known = contains(typed);
    const auto sameText = [&typed](const QString& item) { return item.compare(typed, Qt::CaseInsensitive) == 0; };
    // Only a new text is marked unsaved: one already in the history from an ordinary search stays
    // saved when it is searched again in a protected file. An ordinary search removes the mark in
    // any letter case, so the next write includes the text.
    if (inProtectedFile && !known)
        unsaved_.prepend(typed);
    else if (!inProtectedFile)
        unsaved_.removeIf(sameText);
    if (!known)
        items_.prepend(typed);
    return true;
}

bool SearchHistory::contains(const QString& text) const {
    for (const QString& item : items_)
        if (item.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

} // namespace

// Written in UTF-8 behind a byte-order mark; a file without one is from before, in Windows-1252.
QStringList SearchHistory::parse(const QByteArray& bytes) {
    if (!bytes.startsWith(kUtf8Mark))
        return ThemeCatalogue::splitLines(bytes);
    // CR LF stands first in the pattern so that it counts as one break; otherwise each line end
    // would add an empty item.
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // The break after the last line leaves an empty piece: "a\r\nb\r\n" splits into "a", "b" and
    // "", and the last is dropped.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray SearchHistory::serialize() const {
    QByteArray bytes = kUtf8Mark;
    // An exact comparison is enough, as record() puts the same spelling in both lists.
    for (const QString& item : items_)
        if (!unsaved_.contains(item))
            bytes += item.toUtf8() + "\r\n";
    return bytes;
}

bool SearchHistory::read(const QString& path, QString* error) {
    QFile file(path);
    // A missing file counts as success, as on a first run; a file that cannot be opened leaves the
    // items as they were.
    if (!file.exists()) {
        items_.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    items_ = parse(file.readAll());
    return true;
}

bool SearchHistory::write(const QString& path, QString* error) const {
    const QByteArray bytes = serialize();
    // Fewer bytes written than given counts as a failure, so a cut-off history is not reported as
    // saved.
    const SafeFileWriter::Result result = SafeFileWriter::write(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, false);
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}
