/*
 * Lists the coming dates of one contact file as tab-separated lines. parse fills a Request over
 * its defaults, the loader fills the document, and UpcomingDates gives both the dates it found and
 * the damaged parts. Damage does not hold back the dates: they are printed first, and the exit
 * code then tells that the list may be incomplete.
 */
#include "cli/UpcomingCommand.h"

#include "cli/CliCommands.h"
#include "cli/CliSupport.h"
#include "core/document/ContactDocument.h"
#include "core/reminders/UpcomingDates.h"

#include <QTextStream>

namespace UpcomingCommand {

namespace {

struct Request {
    QString file;
    QDate today = QDate::currentDate();
    int days = 14;
};

using CliSupport::fail;

// Gives the error text, or an empty string when request is complete. An option given twice keeps
// its last value.
QString parse(const QStringList& words, Request& request) {
    QStringList plain;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word != QLatin1String("--today") && word != QLatin1String("--days")) {
            // An unknown option lands here too, so "--week book" makes two plain words and is
            // refused by the count below.
            plain << word;
            continue;
        }
        if (i + 1 >= words.size())
            return QStringLiteral("%1 needs a value (see --help)").arg(word);
        const QString value = words[++i];
        if (word == QLatin1String("--today")) {
            request.today = QDate::fromString(value, Qt::ISODate);
            if (!request.today.isValid())
                return QStringLiteral("--today needs a date as YYYY-MM-DD, not \"%1\"").arg(value);
        } else {
            bool ok = false;
            request.days = value.toInt(&ok);
            // Both ends are allowed: 0 asks for today alone, and 3661 is refused. Text that is no
            // number fails through ok.
            if (!ok || request.days < 0 || request.days > 3660)
                return QStringLiteral("--days needs a number of days from 0 to 3660, not \"%1\"").arg(value);
        }
    }
    if (plain.size() != 1)
        return QStringLiteral("upcoming needs one contact file (see --help)");
    request.file = plain[0];
    return {};
}

} // namespace

int run(const QStringList& arguments, const CardCommand::FileLoader& load) {
    Request request;
    if (const QString wrong = parse(arguments, request); !wrong.isEmpty())
        return fail(CliCommands::Usage, wrong);
    ContactDocument document;
    int code = CliCommands::Ok;
    if (!load(request.file, document, &code))
        return code;
    const UpcomingDates::Result found = UpcomingDates::between(document.tree(), request.today, request.days);
    QTextStream out(stdout);
    for (const UpcomingDates::Date& date : found.dates)
        out << date.day.toString(Qt::ISODate) << '\t' << (date.years ? QString::number(*date.years) : QString()) << '\t'
            << date.name << '\t' << date.what << '\n';
    // Flushed before the damage message, so that the dates already written leave the buffer first.
    out.flush();
    if (!found.damaged.isEmpty())
        return fail(CliCommands::Unreadable, CliSupport::damagedText(request.file, found.damaged));
    return CliCommands::Ok;
}

} // namespace UpcomingCommand
