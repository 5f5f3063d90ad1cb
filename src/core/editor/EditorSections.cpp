/*
 * Looks up a section's button caption and page title by page number, with a bounds check guarding
 * the table.
 */
#include "core/editor/EditorSections.h"

#include <array>

namespace {

constexpr std::array<const char*, EditorSections::kCount> kCaptions{
    "Home",           "Work - Address",        "Work - Job",
    "Work - Company", "Contact - Phone / ICQ", "Contact - E-mail / URLs",
    "Profile - Main", "Profile - Details",     "Family Members",
    "Holidays",       "Financial Info",        "General Notes",
};

} // namespace

QString EditorSections::caption(int page) {
    return isSection(page) ? QString::fromLatin1(kCaptions[page]) : QString();
}

QString EditorSections::title(int page) {
    // Page 0 gives " Home", while -1 or 12 fails the check and gives " General".
    return isSection(page) ? QLatin1Char(' ') + caption(page) : QStringLiteral(" General");
}
