#pragma once

#include <QString>

namespace WebAddress {

// Turns a web address as the user typed it into one a browser takes: the first word only, the
// scheme and slashes written once, "www." and ".com" around a bare word, no trailing slash.
// An address typed with "https://" keeps that scheme.
QString normalise(const QString& typed);

} // namespace WebAddress
