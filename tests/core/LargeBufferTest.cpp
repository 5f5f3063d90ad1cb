#include "core/system/LargeBuffer.h"

#include <gtest/gtest.h>

namespace {

void fill(QByteArray& buffer, qsizetype to) {
    for (qsizetype i = buffer.size(); i < to; ++i)
        buffer.append(static_cast<char>(i * 7 % 251));
}

bool holdsPattern(const QByteArray& buffer) {
    for (qsizetype i = 0; i < buffer.size(); ++i)
        if (buffer[i] != static_cast<char>(i * 7 % 251))
            return false;
    return true;
}

} // namespace

// The pages are made ready on another thread while the buffer is written and moved: nothing the
// filling thread wrote may change, whether the preparing is ahead, behind or stopped by a move.
TEST(LargeBuffer, WhatIsWrittenWhilePagesAreMadeReadyStaysAsWritten) {
    constexpr qsizetype kMegabyte = 1024 * 1024;
    QByteArray buffer;
    {
        LargeBuffer room(buffer);
        room.reserve(48 * kMegabyte, 40 * kMegabyte);
        fill(buffer, 20 * kMegabyte);
        room.reserve(96 * kMegabyte, 90 * kMegabyte); // moves the buffer while pages are being made ready
        fill(buffer, 60 * kMegabyte);
        room.reserve(32 * kMegabyte, 32 * kMegabyte); // less than there is: nothing changes
    }
    EXPECT_EQ(buffer.size(), 60 * kMegabyte);
    EXPECT_GE(buffer.capacity(), 96 * kMegabyte);
    EXPECT_TRUE(holdsPattern(buffer));
}
