#include "core/editor/UrlCellRule.h"

#include "core/util/WebAddress.h"

namespace UrlCellRule {

bool commit(ListEntry&, QVariant& value) {
    const QString typed = value.toString();
    if (typed.isEmpty())
        return false;
    value = WebAddress::normalise(typed);
    return true;
}

} // namespace UrlCellRule
