/*
 * Links the picture sources in a card's HTML to the contact's stored pictures. numbered gives each
 * line its number, shifted moves the numbers when pages are joined, and indexOf and shownFile lead
 * from a source back to a file. Numbers in the HTML start at 1, list indexes at 0.
 */
#include "core/card/CardContactPictures.h"

#include "core/contacts/PictureStaging.h"

#include <QRegularExpression>

namespace CardContactPictures {

// Only lines with an unnumbered source advance the count: if the first and third of three lines
// have one, they get 1 and 2. The split is at CR LF alone, so lines ending in a bare LF count as
// one line.
QString numbered(const QString& html) {
    // A source that has its number already (a printout of several contacts numbers each page
    // before it joins them) keeps it.
    static const QRegularExpression unnumbered(QStringLiteral("contact-picture:(?!\\d)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList lines = html.split(QStringLiteral("\r\n"));
    int number = 0;
    for (QString& line : lines) {
        if (!line.contains(unnumbered))
            continue;
        line.replace(unnumbered, kScheme + QString::number(++number));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// With offset 3, source 2 becomes 5. A page without numbered sources comes back unchanged and sets
// usedNumbers to 0.
QString shifted(const QString& html, int offset, int* usedNumbers) {
    static const QRegularExpression numberedSource(QStringLiteral("contact-picture:(\\d+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype copied = 0;
    *usedNumbers = 0;
    for (const QRegularExpressionMatch& match : numberedSource.globalMatch(html)) {
        const int number = match.captured(1).toInt();
        *usedNumbers = std::max(*usedNumbers, number);
        // The text between matches is copied from the original, so a number already shifted is not
        // matched again.
        out += QStringView(html).mid(copied, match.capturedStart() - copied);
        out += kScheme + QString::number(number + offset);
        copied = match.capturedEnd();
    }
    out += QStringView(html).mid(copied);
    return out;
}

std::optional<int> indexOf(const QString& source) {
    const QString text = source.trimmed();
    if (!text.startsWith(kScheme, Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    // The whole rest must be a number: "contact-picture:3" gives 2, while an empty rest, "3x" and
    // 0 give nullopt.
    const int number = text.mid(kScheme.size()).toInt(&ok);
    if (!ok || number < 1)
        return std::nullopt;
    return number - 1;
}

QString shownFile(const QString& folder, const QStringList& storedNames, int index) {
    if (index < 0 || index >= storedNames.size())
        return {};
    return PictureStaging::shownFile(folder, storedNames[index]);
}

} // namespace CardContactPictures
