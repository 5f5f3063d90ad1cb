#include "core/model/SpecialDate.h"

namespace SpecialDate {

ListEntry entry(QStringView label, double day) {
    ListEntry e(Layouts::specialDateEntry);
    e.setText("LabelName", label);
    e.setDate("Date", day);
    return e;
}

} // namespace SpecialDate
