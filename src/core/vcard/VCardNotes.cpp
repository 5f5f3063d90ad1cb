#include "core/vcard/VCardNotes.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

namespace VCardNotes {

namespace {

constexpr char kMagic[] = "QRVNOTES";
constexpr qsizetype kHeaderSize = 8 + 3 * 4;

void appendU32(QByteArray& buffer, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    buffer.append(bytes, 4);
}

QString decodeEntities(QString text) {
    static const QRegularExpression number(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString out;
    qsizetype at = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(at, m.capturedStart() - at);
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        out += ok ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1) : m.captured();
        at = m.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

QByteArray fromPlainText(const QString& text) {
    QString html = QStringLiteral("<html><body>");
    for (const QString& line : text.split(u'\n'))
        html += QLatin1String("<p>") + line.toHtmlEscaped() + QLatin1String("</p>");
    html += QLatin1String("</body></html>");
    const QByteArray body = html.toUtf8();
    QByteArray buffer(kMagic, 8);
    appendU32(buffer, 1);
    appendU32(buffer, 0);
    appendU32(buffer, quint32(body.size()));
    return buffer + body;
}

QString toPlainText(const QByteArray& notes) {
    if (notes.size() < kHeaderSize || !notes.startsWith(QByteArrayView(kMagic, 8)))
        return {};
    QString html = QString::fromUtf8(notes.mid(kHeaderSize));
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression breaks(QStringLiteral("</p>|<br\\s*/?>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    html.remove(head).remove(u'\n').replace(breaks, QStringLiteral("\n")).remove(tags);
    return decodeEntities(html).trimmed();
}

int measure(const QString& text) {
    int total = 0;
    for (QStringView line : QStringView(text).split(u'\n'))
        total += int(line.trimmed().size());
    return total;
}

} // namespace VCardNotes
