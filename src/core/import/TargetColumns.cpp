#include "core/import/TargetColumns.h"

TargetColumns TargetColumns::fromColumnTags(const QList<int>& columnTags) {
    TargetColumns result;
    result.m_columns.fill(-1);
    result.m_labelColumns.fill(-1);
    result.m_familyNameFirst = ImportTarget::familyNameFirst();
    for (int column = static_cast<int>(columnTags.size()) - 1; column >= 0; --column) {
        const int tag = columnTags[column];
        if (tag <= ImportTarget::Unused || tag >= ImportTarget::kCount)
            continue;
        const auto at = static_cast<std::size_t>(tag); // leftmost written last
        result.m_columns[at] = column;
        result.m_labelColumns[at] = column > 0 && columnTags[column - 1] == ImportTarget::NextLabel ? column - 1 : -1;
    }
    return result;
}

bool TargetColumns::any() const {
    for (int tag = ImportTarget::Unused + 1; tag < ImportTarget::kCount; ++tag)
        if (column(tag) >= 0)
            return true;
    return false;
}
