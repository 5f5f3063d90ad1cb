#pragma once

#include "core/vcard/VCardToContact.h"

#include <QByteArray>

#include <functional>

// The cards of one stretch of a vCard file turned into contacts packed at the end of a block: the
// whole file, or one of the two halves an import of a large file reads side by side.
struct VCardCardRun {
    // Told after each card with the cards done and how far the stretch has been read; false stops.
    using Step = std::function<bool(int cards, qsizetype position)>;

    int imported = 0;
    int unplaced = 0;
    int skippedLines = 0;
    bool stopped = false;
    bool endedInsideCard = false; // the stretch ended in the middle of a card

    // `cards` is how many cards the stretch holds about, for the room the block takes at once.
    static VCardCardRun convert(const QByteArray& stretch, double today, const VCardToContact::PhotoKeeper& keeper,
                                QByteArray& block, qsizetype cards, const Step& step);
    // Lines that begin a card, counted for the room a block takes.
    static qsizetype countCards(const QByteArray& data);
    // Where the next line "BEGIN:VCARD" after `from` starts, from the line end before it; -1 when none.
    static qsizetype nextCardLine(const QByteArray& data, qsizetype from);
    static constexpr QByteArrayView kCardLine = "\nBEGIN:VCARD";
};
