/*
 * Builds the HTML of two kinds of printout by joining strings. For a folder list, rowOf takes the
 * shown fields from a record and folderList sets the rows into a table, escaping the folder name
 * and every cell. For a run of cards, cardRun has piecesOf cut each finished page into style
 * sheets, body style and body, then puts the pieces into one document. Card bodies are HTML
 * already and go in as they stand.
 */
#include "core/card/PrintSheets.h"

#include "core/model/ContactRecord.h"

#include <QRegularExpression>

namespace {

const QString kListStyle =
    QStringLiteral("body { font-family: 'DejaVu Sans', Verdana, Arial, sans-serif; font-size: 9pt; color: #000000; }"
                   "p.title { font-size: 14pt; font-weight: bold; margin-bottom: 2px; }"
                   "p.count { color: #444444; margin-top: 0px; margin-bottom: 8px; }"
                   "th { text-align: left; background-color: #e4e9ef; border-bottom: 1px solid #808080; }"
                   "td { border-bottom: 1px solid #d0d0d0; }");

// Only the text is escaped, the tag goes in as given: a name "A<B" in a "td" becomes
// "<td>A&lt;B</td>".
QString cell(const QString& tag, const QString& text) {
    return u'<' + tag + u'>' + text.toHtmlEscaped() + QStringLiteral("</") + tag + u'>';
}

QString headerRow() {
    QString row = QStringLiteral("<tr>");
    for (const char* caption : {"Name", "E-mail", "Telephone", "City"})
        row += cell(QStringLiteral("th"), QString::fromLatin1(caption));
    return row + QStringLiteral("</tr>");
}

QString bodyRow(const PrintSheets::ListRow& r) {
    const QString td = QStringLiteral("td");
    return QStringLiteral("<tr>") + cell(td, r.name) + cell(td, r.email) + cell(td, r.telephone) + cell(td, r.city) +
           QStringLiteral("</tr>");
}

QString countText(std::size_t count) {
    return count == 1 ? QStringLiteral("1 contact") : QStringLiteral("%1 contacts").arg(count);
}

// The parts of one card page that go into the run.
struct PagePieces {
    QStringList styles;
    QString bodyStyle; // the body's own style attribute: its font and text colour
    QString body;
};

// Cuts a page by pattern matching, not by a parser. From <body bgcolor="#000000" style="color:
// red">Hi</body> it takes the body style "color: red" and the body "Hi"; bgcolor is lost because
// only the style attribute is read.
PagePieces piecesOf(const QString& page) {
    // The lazy group stops at the nearest end tag, so two style blocks give two captures, and the
    // dot option lets a block run over several lines.
    static const QRegularExpression styleBlock(QStringLiteral(R"(<style\b[^>]*>(.*?)</style\s*>)"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bodyTag(QStringLiteral(R"(<body\b([^>]*)>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bodyEnd(QStringLiteral(R"(</body\s*>)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleAttribute(QStringLiteral(R"re(\bstyle\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
                                                   QRegularExpression::CaseInsensitiveOption);
    PagePieces pieces;
    for (auto it = styleBlock.globalMatch(page); it.hasNext();)
        pieces.styles << it.next().captured(1);
    const QRegularExpressionMatch tag = bodyTag.match(page);
    if (!tag.hasMatch()) {
        // Without a body tag the whole page counts as body. The style blocks are taken out because
        // they are already in the pieces and would otherwise appear twice.
        pieces.body = QString(page).remove(styleBlock);
        return pieces;
    }
    const QRegularExpressionMatch style = styleAttribute.match(tag.captured(1));
    // The two groups stand for double and single quotes. At most one of them captures, so joining
    // them gives the value in either case, and an empty string when there is no style attribute.
    pieces.bodyStyle = style.captured(1) + style.captured(2);
    const qsizetype start = tag.capturedEnd();
    // The search runs from the back and gives -1 when there is no end tag. That is less than
    // start, so mid gets the length -1 and takes everything up to the end of the page.
    const qsizetype end = page.lastIndexOf(bodyEnd);
    pieces.body = page.mid(start, end < start ? -1 : end - start);
    return pieces;
}

} // namespace

namespace PrintSheets {

// The city stays empty for a contact without a home address; further home addresses are not looked
// at.
ListRow rowOf(const ContactRecord& record) {
    ListRow row{record.text("Name"), record.text("DefEMailAddress"), record.text("DefTelephoneNumber"), {}};
    const std::vector<ListEntry> homes = record.entries(ListSlot::Home);
    if (!homes.empty())
        row.city = homes.front().text("City");
    return row;
}

QString folderList(const QString& folderName, const std::vector<ListRow>& rows) {
    QString html = QStringLiteral("<html><head><style>") + kListStyle + QStringLiteral("</style></head><body>");
    html += QStringLiteral("<p class=\"title\">") + folderName.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<p class=\"count\">") + countText(rows.size()) + QStringLiteral("</p>");
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><thead>") + headerRow() +
            QStringLiteral("</thead><tbody>");
    for (const ListRow& row : rows)
        html += bodyRow(row);
    return html + QStringLiteral("</tbody></table></body></html>");
}

// Three pages give two break paragraphs, as the first page needs none; an empty list gives a
// document with an empty body. Style sheets count as the same only when their text is identical,
// and they keep the order in which they first appear.
QString cardRun(const QStringList& pages) {
    QStringList styles;
    QString bodies;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PagePieces pieces = piecesOf(pages[i]);
        for (const QString& style : pieces.styles)
            if (!styles.contains(style))
                styles << style;
        // A paragraph of its own carries the break: given to a card that opens with a table, the break
        // would move the table's first row but leave a sliver of the table's frame on the page before.
        if (i > 0)
            bodies += QStringLiteral("<p style=\"page-break-before: always; margin: 0px; font-size: 1px;\">&nbsp;</p>");
        // The joined document has a single body, so each card's body style moves to a div around
        // that card. Escaping matters for a style that stood in single quotes: a double quote
        // within it would end the attribute early.
        bodies += QStringLiteral("<div style=\"") + pieces.bodyStyle.toHtmlEscaped() + QStringLiteral("\">") +
                  pieces.body + QStringLiteral("</div>");
    }
    return QStringLiteral("<html><head><style type=\"text/css\">") + styles.join(u'\n') +
           QStringLiteral("</style></head><body>") + bodies + QStringLiteral("</body></html>");
}

} // namespace PrintSheets
