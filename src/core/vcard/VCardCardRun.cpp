#include "core/vcard/VCardCardRun.h"

#include "core/model/FolderContactBlock.h"
#include "core/system/LargeBuffer.h"
#include "core/vcard/VCardReader.h"

#include <algorithm>
#include <cstring>

namespace {

// Room for every card at once, so the block is not copied over and over as it grows, and large
// pages, which make the first writes to so many new bytes several times cheaper.
void makeRoom(LargeBuffer& room, const QByteArray& block, qsizetype needed, qsizetype cards) {
    if (needed > block.capacity())
        room.reserve(std::max({needed, 2 * block.capacity(),
                               block.size() + cards * (FolderContactBlock::kEmptyContactSize + 2048)}),
                     needed + cards * FolderContactBlock::kEmptyContactSize);
}

} // namespace

// A card begun twice or never ended is counted all the same, which only makes the room taken for
// the cards a little larger.
qsizetype VCardCardRun::countCards(const QByteArray& data) {
    qsizetype cards = data.startsWith(kCardLine.sliced(1)) ? 1 : 0;
    for (qsizetype at = nextCardLine(data, 0); at >= 0; at = nextCardLine(data, at + 1))
        ++cards;
    return cards;
}

qsizetype VCardCardRun::nextCardLine(const QByteArray& data, qsizetype from) {
    return data.indexOf(kCardLine, from);
}

VCardCardRun VCardCardRun::convert(const QByteArray& stretch, double today, const VCardToContact::PhotoKeeper& keeper,
                                   QByteArray& block, qsizetype cards, const Step& step) {
    VCardCardRun run;
    VCardReader reader(stretch);
    VCardCard card;
    LargeBuffer room(block);
    while (reader.next(card)) {
        const VCardToContact::Result contact = VCardToContact::convert(card, today, keeper);
        makeRoom(room, block, block.size() + FolderContactBlock::packedSize(contact.record), cards - run.imported);
        FolderContactBlock::append(block, contact.record);
        run.unplaced += int(contact.unplaced.size());
        ++run.imported;
        if (step && !step(run.imported, reader.position())) {
            run.stopped = true;
            break;
        }
    }
    run.skippedLines = reader.skippedLines();
    run.endedInsideCard = reader.endedInsideCard();
    return run;
}
