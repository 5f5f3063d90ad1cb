#pragma once

#include <QStringList>

// quorvin-cli thumbnail PICTURE: writes the picture's thumbnail as the program makes it when the
// picture is added ("jThumb_" and the picture's name with ".jpg", in the picture's folder) and prints
// its path. Exit 1 for a picture that cannot be read or is larger than 2000 pixels on a side.
namespace ThumbnailCommand {

// `arguments` are the words after "thumbnail".
int run(const QStringList& arguments);

} // namespace ThumbnailCommand
