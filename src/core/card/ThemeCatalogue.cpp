/*
 * Finds the themes on disk, arranges them as menu data and reads their page files. menu builds on
 * themeChoices, which turns the sorted folders from themeFolders into captions without duplicates.
 * pageFilePath only puts a path together; whether the file exists shows when readPageFile opens it
 * and passes its bytes to splitLines. Nothing is cached, so each call looks at the disk again.
 */
#include "core/card/ThemeCatalogue.h"

#include "core/card/CardPages.h"
#include "core/log/LogCategories.h"
#include "core/text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ThemeCatalogue {

namespace {

const QLatin1String kThemeMarkerFile("Theme.def");

// Cuts at the last dot: "Blue.v2.theme" gives "Blue.v2". A folder named ".theme" gives an empty
// caption, which themeChoices leaves out.
QString captionOf(const QString& folderName) {
    const qsizetype dot = folderName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? folderName : folderName.left(dot);
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// When captions clash, the first folder in sorted order wins: of "Blue" and "blue.old" only "Blue"
// is offered.
std::vector<ThemeChoice> themeChoices(const QString& themesFolder, const QString& currentTheme) {
    std::vector<ThemeChoice> choices;
    for (const QString& folder : themeFolders(themesFolder)) {
        const QString caption = captionOf(folder);
        const bool offered = std::any_of(choices.begin(), choices.end(),
                                         [&](const ThemeChoice& c) { return sameName(c.caption, caption); });
        if (!caption.isEmpty() && !offered)
            choices.push_back({caption, sameName(caption, currentTheme)});
    }
    return choices;
}

} // namespace

QString defaultThemeName() {
    return QStringLiteral("Default");
}

QStringList themeFolders(const QString& themesFolder) {
    const QDir dir(themesFolder);
    QStringList kept;
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Default has its own place in the menu, so it is skipped here before the marker file is
        // looked for, and no warning is logged for it.
        if (sameName(entry, defaultThemeName()))
            continue;
        if (QFileInfo(dir.filePath(entry + u'/' + kThemeMarkerFile)).isFile())
            kept << entry;
        else
            qCWarning(lcCard).noquote() << "theme folder" << dir.filePath(entry) << "left out: it has no"
                                        << kThemeMarkerFile;
    }
    std::sort(kept.begin(), kept.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b; // names equal but for letter case: capitals first, always
    });
    return kept;
}

// Fifty themes give levels of 23, 24 and 3. Without other themes, levels stays empty and only the
// default item is left.
ThemeMenu menu(const QString& themesFolder, const QString& currentTheme) {
    ThemeMenu menu;
    menu.defaultTheme = {defaultThemeName(), sameName(currentTheme, defaultThemeName())};
    std::vector<ThemeChoice> choices = themeChoices(themesFolder, currentTheme);
    std::size_t next = 0;
    while (next < choices.size()) {
        // levels is empty only on the first turn, so just that one gets the first-level size.
        const std::size_t room = menu.levels.empty() ? ThemeMenu::kFirstLevelThemes : ThemeMenu::kMoreLevelThemes;
        const std::size_t end = std::min(choices.size(), next + room);
        menu.levels.emplace_back(choices.begin() + static_cast<std::ptrdiff_t>(next),
                                 choices.begin() + static_cast<std::ptrdiff_t>(end));
        next = end;
    }
    return menu;
}

QString pageFilePath(const QString& themesFolder, const QString& themeName, int pageIndex) {
    const QString file = CardPages::fileName(pageIndex);
    if (file.isEmpty())
        return {};
    return QDir(themesFolder).filePath(themeName + u'/' + file);
}

PageFile readPageFile(const QString& path) {
    QFile file(path);
    // Checked before opening to give a missing file its own message; a folder at that path counts
    // as missing too.
    if (!QFileInfo(path).isFile())
        return {false, {}, QStringLiteral("%1 does not exist").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString())};
    return {true, splitLines(file.readAll()), {}};
}

// Cuts the raw bytes first and decodes each piece, which works because Windows-1252 has one byte
// per character. "A\r\n\r\nB\r" gives "A", "" and "B".
QStringList splitLines(const QByteArray& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines << Cp1252::toUnicode(text.constData() + start, i - start);
        // Skips the LF of a CR LF pair, which would otherwise add an empty line after each line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Adds a last line that has no line break; after a closing break start equals the size and
    // nothing is added.
    if (start < text.size())
        lines << Cp1252::toUnicode(text.constData() + start, text.size() - start);
    return lines;
}

} // namespace ThemeCatalogue
