#pragma once

#include <QByteArrayView>

#include <memory>

class FileKey;

// The key the stored pictures are sealed with while a protected file is open; the pictures folder
// is one for the whole process, so the key is too. The open document sets it whenever its own key
// changes. Keys replaced by a password change or removal still open the pictures sealed with them
// until the next file is opened, so those can be shown and brought in line at the next save.
namespace PictureKey {

// A file was opened or closed: `key` (nullptr when unprotected) is the only one known.
void open(std::shared_ptr<const FileKey> key);
// The open file's password was set, changed or removed: `key` seals from now on.
void change(std::shared_ptr<const FileKey> key);

// The key new pictures are sealed with; nullptr while they are written plain.
std::shared_ptr<const FileKey> current();
// Whether any key is known: none means no sealed picture can be opened.
bool knowsAny();
// The known key whose check value is `check`; nullptr when none is.
std::shared_ptr<const FileKey> matching(QByteArrayView check);

} // namespace PictureKey
