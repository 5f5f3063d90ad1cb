// A folder switch at 20,000 realistic contacts, the way the main window does it: the navigator's
// focus moves, the folder's block is unpacked into the contact list, sorted by name, shown and its
// first selected row focused; leaving packs the list back into the block. Also one page of
// scrolling through the list. Runs on the offscreen platform unless told otherwise. As a user
// leaves them, two neighbouring contacts of the folder are selected.
#include "BenchContacts.h"

#include "core/contacts/ContactListColumns.h"
#include "core/system/AllocatorPolicy.h"
#include "ui/common/MessagePresenter.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kContacts = 20000;

// The main window's pieces around a tree of a home folder with a large and a small folder.
struct Switcher {
    Switcher() : navigator(tree), focus(tree, list, bulk, MessagePresenter::dialogs()) {
        focus.followNavigator(navigator);
        list.resize(900, 500);
        list.setSortState({ContactListColumns::kName, Qt::AscendingOrder});
        list.show();
        Folder* home = tree.addChild(nullptr);
        large = tree.addChild(home);
        large->record.setFolderId(tree.takeNextFolderId());
        small = tree.addChild(home);
        small->record.setFolderId(tree.takeNextFolderId());
        BenchContacts generate;
        QByteArray block;
        for (int i = 0; i < kContacts; ++i) {
            ContactRecord contact = generate.contact(i);
            contact.setSelected(i == kContacts / 3 || i == kContacts / 3 + 1);
            FolderContactBlock::append(block, contact);
        }
        large->setContacts(block);
        small->setContacts(FolderContactBlock::pack(std::vector<ContactRecord>{generate.contact(0)}));
        tree.setFocused(small);
    }

    void focus_(Folder* folder) {
        tree.setFocused(folder);
        QApplication::processEvents(); // lays out and paints the list
    }

    FolderTree tree;
    FolderTreeModel navigator;
    BulkUpdateFlag bulk;
    ContactListView list;
    FolderFocusController focus;
    Folder* large = nullptr;
    Folder* small = nullptr;
};

// Made at first use and gone before the application object.
std::unique_ptr<Switcher> shared;

Switcher& switcher() {
    if (!shared)
        shared = std::make_unique<Switcher>();
    return *shared;
}

void BM_FocusLargeFolder(benchmark::State& state) {
    Switcher& s = switcher();
    for (auto _ : state) {
        s.focus_(s.large);
        state.PauseTiming();
        s.focus_(s.small);
        state.ResumeTiming();
    }
}

void BM_LeaveLargeFolder(benchmark::State& state) {
    Switcher& s = switcher();
    for (auto _ : state) {
        state.PauseTiming();
        s.focus_(s.large);
        state.ResumeTiming();
        s.focus_(s.small);
    }
}

void BM_ScrollOnePage(benchmark::State& state) {
    Switcher& s = switcher();
    s.focus_(s.large);
    QScrollBar* bar = s.list.verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        s.list.viewport()->repaint();
    }
    s.focus_(s.small);
}

BENCHMARK(BM_FocusLargeFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_LeaveLargeFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AllocatorPolicy::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return 0;
}
