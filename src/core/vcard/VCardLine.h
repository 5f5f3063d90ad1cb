#pragma once

#include "core/vcard/VCardProperty.h"

#include <QByteArrayView>

// One unfolded line of a vCard file as a property.
namespace VCardLine {

// False when the line is no property (no colon, no valid name). The property's buffers are reused,
// so a reader that parses line after line into the same properties seldom allocates.
bool parse(QByteArrayView line, VCardProperty& property);
// Whether the line's parameters make its value quoted-printable (bare, as 2.1 writes it, or as
// ENCODING=), so that a value ending in '=' goes on on the next line. The word inside another
// parameter's value (a quoted label, say) does not count.
bool isQuotedPrintable(QByteArrayView line);

} // namespace VCardLine
