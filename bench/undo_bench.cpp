// The undo history on a file of 100,000 contacts in one folder: what recording a step, undoing and
// redoing it take, and ("undo_bench memory") the memory a 100,000-contact import costs the history
// when it is recorded, undone and redone.
#include "BenchContacts.h"

#include "core/document/ContactDocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kContacts = 100000;

QByteArray contactsBlock(int count) {
    BenchContacts make;
    QByteArray block;
    for (int i = 0; i < count; ++i)
        FolderContactBlock::append(block, make.contact(i));
    return block;
}

// Built on the first call and kept. The benchmarks reach it through fillDocument before their
// timed loops, so generating the contacts is not measured.
const QByteArray& bigBlock() {
    static const QByteArray block = contactsBlock(kContacts);
    return block;
}

// The block without its contact at `place`.
QByteArray withoutContact(const QByteArray& block, int place) {
    // The pieces say where each contact's bytes start; place counts from 0 and must be below the
    // number of contacts. The caller's block stays whole.
    const FolderContactBlock::Pieces pieces = FolderContactBlock::piecesOf(block);
    QByteArray cut = block;
    cut.remove(pieces.starts[place], pieces.length(place));
    return cut;
}

// A document whose only contact folder holds the 100,000 contacts.
Folder* fillDocument(ContactDocument& document) {
    // setContacts takes packed bytes alone, so the count in the folder's record is set beside it.
    // Recording the fill keeps it a step apart from the delete.
    document.reset();
    Folder* folder = document.tree().firstChild(document.tree().first());
    folder->setContacts(bigBlock());
    folder->record.setContactCount(kContacts);
    document.recordChange(QStringLiteral("Import"));
    return folder;
}

// One contact deleted in the middle of the folder, as the list packs it, recorded as a step.
void BM_RecordDeleteOf1In100000(benchmark::State& state) {
    ContactDocument document;
    Folder* folder = fillDocument(document);
    // Cut before the loop, so the time covers handing over the shorter block and recording it, not
    // building it.
    const QByteArray cut = withoutContact(bigBlock(), kContacts / 2);
    for (auto _ : state) {
        folder->setContacts(cut);
        folder->record.setContactCount(kContacts - 1);
        document.recordChange(QStringLiteral("Delete contact"));
        state.PauseTiming();
        // Untimed: the contact comes back as a recorded step, so the next pass again starts from a
        // recorded state of 100,000 contacts.
        folder->setContacts(bigBlock());
        folder->record.setContactCount(kContacts);
        document.recordChange(QStringLiteral("Add contact"));
        state.ResumeTiming();
    }
}

// One pass is an undo and the redo after it, timed together; it ends with the contact deleted
// again, as it began. When the undo fails, the redo is not tried.
void BM_UndoAndRedoDeleteOf1In100000(benchmark::State& state) {
    ContactDocument document;
    Folder* folder = fillDocument(document);
    folder->setContacts(withoutContact(bigBlock(), kContacts / 2));
    folder->record.setContactCount(kContacts - 1);
    document.recordChange(QStringLiteral("Delete contact"));
    for (auto _ : state) {
        if (!document.undo().ok || !document.redo().ok)
            state.SkipWithError("undo failed");
    }
}

// Finds the line that starts with the field, colon included, and reads the first word after it:
// "VmRSS:   204800 kB" gives 204800. Without the line or the file it gives -1, which the callers'
// whole-number division by 1024 prints as 0 MB.
long statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(std::strlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

void report(const char* when, const ContactDocument& document) {
    std::printf("%-44s rss %5ld MB, history %8.1f MB in %d steps\n", when, statusKilobytes("VmRSS:") / 1024,
                document.history().memoryBytes() / 1048576.0, document.history().stepCount());
}

int memory() {
    ContactDocument document;
    document.reset();
    QByteArray block = contactsBlock(kContacts);
    std::printf("100,000 contacts: %.0f MB in their folder's block\n", block.size() / 1048576.0);
    report("before the import", document);
    Folder* folder = document.tree().firstChild(document.tree().first());
    OperationResult added = document.addContacts(*folder, [&block](QByteArray& into) {
        into += block;
        return kContacts;
    });
    // Dropped before the next report, so the memory shown is not held up by this function's own
    // reference to the bytes.
    block = QByteArray();
    if (!added.ok())
        return 1;
    document.recordChange(QStringLiteral("Import CSV"));
    report("imported and recorded", document);
    folder->setContacts(withoutContact(*folder->readContacts(), 5));
    folder->record.setContactCount(kContacts - 1);
    document.recordChange(QStringLiteral("Delete contact"));
    report("one contact deleted after it", document);
    QElapsedTimer clock;
    clock.start();
    // Steps come back newest first: the delete, then the import. restart() returns the
    // milliseconds so far and begins anew; the extra call after the report keeps printing out of
    // the redo's time.
    document.undo();
    std::printf("undo of the delete: %lld ms\n", clock.restart());
    document.undo();
    std::printf("undo of the import: %lld ms\n", clock.restart());
    report("both undone (the import's contacts kept)", document);
    clock.restart();
    document.redo();
    std::printf("redo of the import: %lld ms\n", clock.restart());
    report("import redone", document);
    std::printf("peak rss %ld MB\n", statusKilobytes("VmHWM:") / 1024);
    return 0;
}

} // namespace

BENCHMARK(BM_RecordDeleteOf1In100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_UndoAndRedoDeleteOf1In100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "memory") == 0)
        return memory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
