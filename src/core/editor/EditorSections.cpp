#include "core/editor/EditorSections.h"

#include <array>

namespace {

// Accelerators avoid the header's F, K, D, U and the window's S and C.
constexpr std::array<const char*, EditorSections::kCount> kButtonTexts{
    "&Home",           "&Work - Address",   "Work - &Job",         "Work - C&ompany",
    "Contact - &Phone / ICQ", "Contact - &E-mail / URLs", "P&rofile - Main", "Profile - De&tails",
    "Fa&mily Members", "Holida&ys",         "Fin&ancial Info",     "&General Notes",
};

} // namespace

QString EditorSections::buttonText(int page) {
    return isSection(page) ? QString::fromLatin1(kButtonTexts[page]) : QString();
}

QString EditorSections::caption(int page) {
    return buttonText(page).remove(QLatin1Char('&'));
}

QString EditorSections::title(int page) {
    return isSection(page) ? QLatin1Char(' ') + caption(page) : QStringLiteral(" General");
}
