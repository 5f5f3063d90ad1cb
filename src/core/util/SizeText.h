#pragma once

#include <QString>

namespace SizeText {

// A byte count as "n b", "n kb", "n MB" or "n GB", truncated to whole units; negative gives "".
QString fromByteCount(qint64 bytes);

} // namespace SizeText
