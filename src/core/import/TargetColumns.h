#pragma once

#include "core/import/ImportTarget.h"

#include <QList>

#include <array>

// Which column each target takes its value from, and the column its entry's label comes from. When
// several columns carry the same target, the leftmost one is used.
class TargetColumns {
public:
    // `columnTags`: the target tag of each column from the first.
    static TargetColumns fromColumnTags(const QList<int>& columnTags);

    // The column of a target, -1 when no column carries it.
    int column(int tag) const { return m_columns[static_cast<std::size_t>(tag)]; }
    // The "Label of the Next Column" column right before the target's column; -1 when there is none.
    int labelColumn(int tag) const { return m_labelColumns[static_cast<std::size_t>(tag)]; }
    // Whether any column has a target other than "Unused".
    bool any() const;
    // The order name parts are joined in: the user's language's (ImportTarget::familyNameFirst).
    bool familyNameFirst() const { return m_familyNameFirst; }

private:
    std::array<int, ImportTarget::kCount> m_columns{};
    std::array<int, ImportTarget::kCount> m_labelColumns{};
    bool m_familyNameFirst = false;
};
