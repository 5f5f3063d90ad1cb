#pragma once

#include <QMutex>
#include <QtGlobal>

#include <functional>
#include <list>
#include <memory>
#include <utility>

// Values made from a folder's block, kept under the block's version, newest last, up to a total
// size: the oldest go first. Safe to use from any thread.
template <typename Value> class VersionedCache {
public:
    using Pointer = std::shared_ptr<const Value>;
    using Size = std::function<qsizetype(const Value&)>;

    VersionedCache(qsizetype most, Size size) : m_most(most), m_size(std::move(size)) {}

    // The newest value kept under the version that `wanted` accepts; it becomes the newest.
    Pointer find(quint64 version, const std::function<bool(const Value&)>& wanted = {}) {
        const QMutexLocker lock(&m_mutex);
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            if (it->first == version && (!wanted || wanted(*it->second))) {
                m_entries.splice(m_entries.end(), m_entries, std::next(it).base());
                return m_entries.back().second;
            }
        return nullptr;
    }
    bool holds(quint64 version) { return find(version) != nullptr; }
    void keep(quint64 version, Pointer value) {
        const QMutexLocker lock(&m_mutex);
        m_total += m_size(*value);
        m_entries.emplace_back(version, std::move(value));
        while (m_total > m_most && m_entries.size() > 1) {
            m_total -= m_size(*m_entries.front().second);
            m_entries.pop_front();
        }
    }

private:
    const qsizetype m_most;
    const Size m_size;
    QMutex m_mutex;
    std::list<std::pair<quint64, Pointer>> m_entries;
    qsizetype m_total = 0;
};
