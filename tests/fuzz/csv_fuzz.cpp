// Feeds arbitrary bytes to the CSV import as the file imported, every column taken, each value that
// makes an entry with a label column before it: it must end without a crash or hang, and the
// contacts it made must read back from the folder's block.
#include "core/import/CsvImport.h"
#include "core/model/FolderContactBlock.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QList<int> everyTarget() {
    QList<int> tags;
    for (int tag = ImportTarget::Unused + 1; tag < ImportTarget::NextLabel; ++tag) {
        if (*ImportTarget::entryLabel(tag))
            tags << ImportTarget::NextLabel;
        tags << tag;
    }
    return tags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CsvLineReader reader(device);
    static const TargetColumns columns = TargetColumns::fromColumnTags(everyTarget());
    QByteArray block;
    const CsvImport::Result result = CsvImport::appendContacts(reader, columns, 46000, block, {});
    const FolderContactBlock::Unpacked back = FolderContactBlock::unpack(block);
    if (!back.damage.isEmpty() || static_cast<int>(back.contacts.size()) != result.imported)
        std::abort();
    return 0;
}
