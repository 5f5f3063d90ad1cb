#pragma once

#include "core/model/ContactRecord.h"
#include "core/model/FolderTree.h"

#include <QJsonObject>

// The JSON form of a contact file that `quorvin-cli dump` prints: every field by its stored name.
namespace ContactJson {
QJsonObject fromTree(const FolderTree& tree);
QJsonObject fromContact(const ContactRecord& record);
} // namespace ContactJson
