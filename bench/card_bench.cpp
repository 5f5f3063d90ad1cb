// Showing a contact's card page: copying the contact's lists and rendering one page of a theme, for a
// contact with 50 entries in each list. The themes folder comes from QUORVIN_BENCH_THEMES (bench/card-bench
// sets it to the shipped themes); each page of its "Default" theme is one benchmark.
#include "core/card/CardPageRenderer.h"
#include "core/card/CardPages.h"
#include "core/card/ThemeCatalogue.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <cstdlib>

namespace {

constexpr int kEntriesPerList = 50;

// Walks the entry's own layout, so one function serves the entries of different lists; the number
// makes the entries of one list differ.
void fillEntry(ListEntry& entry, int number) {
    for (const FieldDef& field : entry.layout().fields) {
        switch (field.kind) {
        case FieldKind::Text:
            // The text is the field's name and the number, so entry 3 gets the EMailAddress
            // "EMailAddress 3", the value busyContact sets as the default address.
            entry.setText(field.name, QStringLiteral("%1 %2").arg(QLatin1String(field.name)).arg(number));
            break;
        case FieldKind::Date:
            entry.setDate(field.name, 30000 + number * 37);
            break;
        case FieldKind::Money:
            entry.setMoney(field.name, 1000.25L * number);
            break;
        // Fields of other kinds keep what the entry was constructed with.
        default:
            break;
        }
    }
}

ContactRecord busyContact() {
    ContactRecord record;
    record.setText("Name", QStringLiteral("Margaret Ellis-Hart"));
    record.setText("Currency", QStringLiteral("EUR"));
    record.setText("DefEMailAddress", QStringLiteral("EMailAddress 3"));
    record.setDate("DateOfBirth", 29000);
    record.setMoney("Salary", 86500);
    for (const ListSlotInfo& info : allListSlots()) {
        // Slots without an entry layout get no entries here, and the pointer is dereferenced
        // below.
        if (!info.entryLayout)
            continue;
        for (int i = 0; i < kEntriesPerList; ++i) {
            ListEntry entry(*info.entryLayout);
            fillEntry(entry, i);
            record.appendEntry(info.slot, entry);
        }
        record.setInteger(info.countField, kEntriesPerList);
    }
    return record;
}

QString themesFolder() {
    const char* folder = std::getenv("QUORVIN_BENCH_THEMES");
    // getenv returns a null pointer for an unset variable, which becomes a null string here;
    // showCardPage then looks for the page file.
    return folder ? QString::fromLocal8Bit(folder) : QString();
}

void showCardPage(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    const ContactRecord record = busyContact();
    CardSettings settings;
    // The locale is set explicitly so that the machine's own regional settings do not decide it.
    settings.locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    settings.imagesFolder = QStringLiteral("/tmp/Data/Images/");
    const QString themes = themesFolder();
    // Checked once before the timed loop, so a missing page ends in a message instead of a timing.
    if (!QFileInfo(ThemeCatalogue::pageFilePath(themes, ThemeCatalogue::defaultThemeName(), page)).isFile()) {
        state.SkipWithError("no Default theme page: set QUORVIN_BENCH_THEMES to the themes folder");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        // Made anew in each iteration so that load() is timed along with the rendering.
        FocusedContactDetails details;
        details.load(record);
        const RenderedCardPage rendered =
            CardPageRenderer::render(themes, ThemeCatalogue::defaultThemeName(), page, {record, details, settings});
        bytes = rendered.html.size();
        benchmark::DoNotOptimize(rendered.html.constData());
    }
    state.SetLabel(QString::fromLatin1(CardPages::all()[static_cast<std::size_t>(page)].fileName).toStdString());
    state.counters["html-chars"] = static_cast<double>(bytes);
}

// DenseRange includes both its ends, so the last page run is the one before kNotesPage and the
// notes page is left out.
BENCHMARK(showCardPage)->DenseRange(0, CardPages::kNotesPage - 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
