#pragma once

#include <QByteArray>

#include <atomic>
#include <thread>

// A byte buffer about to be filled with hundreds of megabytes (a folder's block during an import).
// Room is reserved ahead, backed by huge pages where the system offers them, and while the buffer
// is filled from the front another thread has the system make the pages further on ready, so
// the filling thread seldom stops at a page fault: on a machine with a spare core the system's
// clearing of new memory costs no time.
class LargeBuffer {
public:
    explicit LargeBuffer(QByteArray& buffer) : m_buffer(buffer) {}
    ~LargeBuffer() { stopPreparing(); }
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    // Room for `capacity` bytes in all, the pages up to `expectedSize` made ready ahead (never
    // more, so a generous reservation costs no memory it does not use). The buffer may move, so
    // no pointer into it stays valid.
    void reserve(qsizetype capacity, qsizetype expectedSize);

private:
    void stopPreparing();

    QByteArray& m_buffer;
    std::thread m_preparer;
    std::atomic<bool> m_stop{false};
};
