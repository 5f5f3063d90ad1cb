/*
 * Checks one picture and has its thumbnail made, printing the path on standard output so that a
 * script can use it. The probe comes first, so that a failed read or a size over the limit is
 * reported before Thumbnails::make is called.
 */
#include "cli/ThumbnailCommand.h"

#include "cli/CliSupport.h"
#include "core/pictures/PictureAdding.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/ThumbnailRule.h"
#include "core/pictures/Thumbnails.h"

#include <QFileInfo>

#include <cstdio>

namespace ThumbnailCommand {

namespace {

using CliSupport::fail;

} // namespace

int run(const QStringList& arguments) {
    // A word starting with "-" is taken for an option and refused; a picture with such a name can
    // be given as "./-name.png".
    if (arguments.size() != 1 || arguments.first().startsWith(u'-'))
        return fail(2, QStringLiteral("usage: quorvin-cli thumbnail PICTURE"));
    const QFileInfo picture(arguments.first());
    const PictureFile::Probe probe = PictureFile::probe(picture.filePath());
    if (!probe.ok())
        return fail(1, QStringLiteral("%1 could not be read: %2").arg(picture.filePath(), probe.error));
    if (ThumbnailRule::isTooLarge(probe.size))
        return fail(1, QStringLiteral("%1: %2").arg(picture.filePath(), PictureAdding::tooLargeMessage()));
    QString error;
    // absolutePath is the folder without the file name, which is passed separately. An empty
    // result means failure, with the reason in error.
    const QString thumbnail = Thumbnails::make(picture.absolutePath(), picture.fileName(), &error);
    if (thumbnail.isEmpty())
        return fail(1, QStringLiteral("%1 could not be read: %2").arg(picture.filePath(), error));
    std::printf("%s\n", qPrintable(thumbnail));
    return 0;
}

} // namespace ThumbnailCommand
