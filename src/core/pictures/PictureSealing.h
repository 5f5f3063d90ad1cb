#pragma once

#include <QString>

class FileKey;
class FolderTree;

// Keeps the stored pictures of a file in the file's form: sealed with its key while it is
// protected, plain once it is not. Run after each save, so protecting a file (or removing its
// protection) takes its existing pictures along.
namespace PictureSealing {

// Rewrites every picture the tree's contacts name in `imagesFolder` (contact pictures, company
// logos) and its thumbnail, when not already in the form `key` asks for: sealed with it, or plain
// when nullptr. A sealed one is opened with the key PictureKey knows for it. Each is replaced by a
// rename, so a failure leaves it as it was. Empty when all are in line; otherwise the message that
// names those that are not.
QString bringInLine(const FolderTree& tree, const QString& imagesFolder, const FileKey* key);

} // namespace PictureSealing
