#pragma once

#include "core/model/ContactRecord.h"

#include <QString>

#include <vector>

class Folder;

// The plain-text form of copied contacts, for a mail or a text editor: one line per contact with
// its name, default e-mail address and default telephone number, separated by tabs; empty values
// at the end of a line are left out.
namespace ContactText {

QString line(const ContactRecord& record);
QString lines(const std::vector<const ContactRecord*>& records);
// The contacts of the folders and their sub-trees, in tree order; a block that cannot be read adds
// the contacts read before the damage.
QString ofFolders(const std::vector<const Folder*>& folders);

} // namespace ContactText
