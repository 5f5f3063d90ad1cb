#pragma once

#include <QString>
#include <QStringList>

// The recent-files list: full paths, most recent first, never the same file twice, at most
// `capacity()` entries.
class RecentFiles {
public:
    static constexpr int kDefaultCapacity = 20;

    int capacity() const { return m_capacity; }
    // A smaller capacity cuts the list at once; a negative one counts as 0.
    void setCapacity(int capacity);

    const QStringList& files() const { return m_files; }
    int count() const { return int(m_files.size()); }
    bool isEmpty() const { return m_files.isEmpty(); }
    void clear() { m_files.clear(); }

    // Makes the name a full path; an entry already naming that file moves to the top, otherwise the
    // name goes on top; entries beyond the capacity fall off the end.
    void add(const QString& fileName);

    // The menu caption of entry `index`: "&1 " .. "&9 ", "&A " .. "&Z ", then no prefix; the full
    // path, or only the file name without folder and extension while `hidePathExtension` is on.
    QString caption(int index, bool hidePathExtension) const;

    bool operator==(const RecentFiles&) const = default;

private:
    int m_capacity = kDefaultCapacity;
    QStringList m_files;
};
