// The phone page over a contact with 500 telephone numbers: opening the page (the list loaded, the
// grid shown and painted once), scrolling one page of the grid, and closing it (the rows stored back
// into the contact). Runs on the offscreen platform unless told otherwise.
#include "core/contacts/ContactWorkCopy.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/MessagePresenter.h"
#include "ui/editor/ContactTelForm.h"
#include "ui/editor/ListGrid.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kEntries = 500;

struct Contact {
    Contact() : context{copy, MessagePresenter::dialogs(), settings, logo} {
        for (int i = 0; i < kEntries; ++i) {
            ListEntry entry(Layouts::phoneEntry);
            entry.setText("LabelName", i % 3 ? QStringLiteral("Mobile") : QStringLiteral("Office %1").arg(i));
            entry.setText("CountryCode", QStringLiteral("44"));
            entry.setText("AreaCode", QString::number(20 + i % 80));
            entry.setText("TelephoneNumber", QStringLiteral("7946 %1").arg(i, 4, 10, QLatin1Char('0')));
            copy.entries(ListSlot::Telephone).push_back(entry);
        }
        copy.setText("DefTelephoneNumber", QStringLiteral("7946 0042"));
    }
    std::unique_ptr<ContactTelForm> openPage() {
        auto page = std::make_unique<ContactTelForm>(context, nullptr);
        page->resize(440, 330);
        page->show();
        // The view lays out its rows when events run, as it does on the screen.
        QCoreApplication::processEvents();
        page->repaint();
        return page;
    }

    ContactWorkCopy copy;
    SettingsStore settings;
    QImage logo;
    EditorPageContext context;
};

void BM_OpenPhonePage(benchmark::State& state) {
    Contact contact;
    for (auto _ : state) {
        auto page = contact.openPage();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

void BM_ScrollOnePage(benchmark::State& state) {
    Contact contact;
    auto page = contact.openPage();
    QTreeView* view = page->telephones()->view();
    QScrollBar* bar = view->verticalScrollBar();
    if (bar->maximum() == 0)
        state.SkipWithError("the grid does not scroll");
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        view->viewport()->repaint();
    }
}

void BM_StorePhonePage(benchmark::State& state) {
    Contact contact;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = contact.openPage();
        state.ResumeTiming();
        page->store();
        page.reset();
    }
}

BENCHMARK(BM_OpenPhonePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StorePhonePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
