/*
 * Turns a theme name and page index into HTML: the path is looked up, the file read, and its lines
 * handed to the card engine with the contact's inputs. A page that cannot be found or read is
 * logged and replaced by a message page.
 */
#include "core/card/CardPageRenderer.h"

#include "core/card/CardTexts.h"
#include "core/card/RecordCardEngine.h"
#include "core/card/ThemeCatalogue.h"
#include "core/log/LogCategories.h"

namespace CardPageRenderer {

RenderedCardPage render(const QString& themesFolder, const QString& themeName, int pageIndex,
                        const CardInputs& inputs) {
    const QString path = ThemeCatalogue::pageFilePath(themesFolder, themeName, pageIndex);
    const PageFile file = path.isEmpty() ? PageFile{} : ThemeCatalogue::readPageFile(path);
    if (!file.found) {
        qCWarning(lcCard).noquote() << "card page" << path
                                    << "not shown:" << (path.isEmpty() ? QStringLiteral("no such page") : file.error);
        // The path goes back on failure too, so the caller can tell which file was wanted; it is
        // empty when the page has none.
        return {false, CardTexts::missingPageHtml(), path};
    }
    return {true, RecordCardEngine::renderCardPage(file.lines, inputs), path};
}

} // namespace CardPageRenderer
