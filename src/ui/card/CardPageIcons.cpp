#include "ui/card/CardPageIcons.h"

#include "ui/resources/Icons.h"

#include <array>

namespace CardPageIcons {

namespace {

// The picture look of each page; the notes page shows the Notes command's picture.
constexpr std::array<const char*, 12> kPageLooks = {"home",    "work",    "work",   "work",     "contact",   "contact",
                                                    "profile", "profile", "family", "holidays", "financial", nullptr};

} // namespace

QIcon icon(int page) {
    if (page < 0 || page >= static_cast<int>(kPageLooks.size()))
        return {};
    const char* look = kPageLooks[static_cast<std::size_t>(page)];
    return look ? Icons::cardPage(QLatin1StringView(look)) : Icons::icon(Icons::Name::Notes);
}

} // namespace CardPageIcons
