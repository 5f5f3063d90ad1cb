#pragma once

#include <QString>

#include <array>

// The twelve pages of the record card. Pages 0 to 10 are built from a theme's page file; the last one,
// "General Notes", shows the contact's notes instead.
struct CardPage {
    int index;
    const char* listCaption; // the page list's caption
    const char* menuCaption; // the "Go to Contact Page" menu's caption
    const char* fileName;    // the page file in a theme folder; empty for the notes page
};

namespace CardPages {

constexpr int kCount = 12;
constexpr int kNotesPage = 11;

const std::array<CardPage, kCount>& all();
// The page file of a page; "" for the notes page and for an index out of range.
QString fileName(int index);
// The page given by its index ("0" to "10") or by its page file's name without ".htm" in any letter case
// ("Home", "WorkAddress"); -1 when there is none.
int pageFileIndex(const QString& indexOrName);

} // namespace CardPages
