#pragma once

#include <QIcon>

// The icons of the page list: one per page, shared by the three "Work" pages, the two "Contact" pages
// and the two "Profile" pages.
namespace CardPageIcons {

QIcon icon(int page);

} // namespace CardPageIcons
