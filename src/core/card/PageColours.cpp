/*
 * Finds a page's background and text colours by matching its first body tag with regular
 * expressions, not by parsing the page. The tag's colour attributes are taken first and the style
 * declarations are laid over them. A theme is judged by page 0 alone. Where no tag, file or
 * readable colour is found, the colour stays invalid.
 */
#include "core/card/PageColours.h"

#include "core/card/ThemeCatalogue.h"

#include <QRegularExpression>

namespace {

QColor colourOf(QStringView text) {
    const QColor colour = QColor::fromString(text.trimmed());
    return colour.isValid() ? colour : QColor();
}

// The first word of a background value that names a colour ("#222 url(x.png)" gives #222).
QColor backgroundOf(QStringView value) {
    for (const QStringView word : value.split(u' ', Qt::SkipEmptyParts))
        if (const QColor colour = colourOf(word); colour.isValid())
            return colour;
    return {};
}

// Declarations apply in order, so a later one replaces an earlier one. A value that names no
// colour changes nothing: "color:red;color:bogus" leaves red.
void applyStyle(const QString& style, PageColours& colours) {
    for (const QString& declaration : style.split(u';', Qt::SkipEmptyParts)) {
        // The first colon alone separates name and value, so the value may contain colons itself.
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toLower();
        const QStringView value = QStringView(declaration).mid(colon + 1).trimmed();
        if (property == u"color") {
            if (const QColor colour = colourOf(value); colour.isValid())
                colours.text = colour;
        } else if (property == u"background-color" || property == u"background") {
            if (const QColor colour = backgroundOf(value); colour.isValid())
                colours.background = colour;
        }
    }
}

} // namespace

PageColours PageColours::ofPage(const QString& html) {
    static const QRegularExpression body(QStringLiteral(R"(<body\b([^>]*)>)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // A value may stand in double quotes, in single quotes or bare, and each form has its own
    // capture group.
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([\w-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    PageColours colours;
    const QRegularExpressionMatch tag = body.match(html);
    if (!tag.hasMatch())
        return colours;
    // Held back until all attributes are read, so that the style wins even when it stands before
    // bgcolor in the tag.
    QString style;
    for (auto it = attribute.globalMatch(tag.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch a = it.next();
        const QString name = a.captured(1).toLower();
        // Just one of the three groups can match and the others are empty, so joining them gives
        // the value whatever its quoting.
        const QString value = a.captured(2) + a.captured(3) + a.captured(4);
        if (name == u"bgcolor")
            colours.background = colourOf(value);
        else if (name == u"text")
            colours.text = colourOf(value);
        else if (name == u"style")
            style = value;
    }
    applyStyle(style, colours);
    return colours;
}

PageColours PageColours::ofTheme(const QString& themesFolder, const QString& themeName) {
    const PageFile page = ThemeCatalogue::readPageFile(ThemeCatalogue::pageFilePath(themesFolder, themeName, 0));
    // The lines are joined again because a body tag may run over several of them, which the
    // pattern allows.
    return page.found ? ofPage(page.lines.join(u'\n')) : PageColours{};
}
