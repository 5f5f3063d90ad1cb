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
// Whether the line's parameters make its value base64 (ENCODING=B, ENCODING=BASE64 or bare BASE64).
bool isBase64(QByteArrayView line);
// Whether the physical line at `at` (of `size` bytes to the data's end) goes on a base64 value, as
// 2.1 writes it without a blank in front: nothing but base64 letters and blanks, so no property.
bool continuesBase64(const char* at, qsizetype size);

} // namespace VCardLine
