/*
 * Decides which picture an image source on a card page stands for, and loads it. resolve() first
 * judges the source by its text, then looks for the file and checks its real location and
 * extension; the built-in names are tried when no file was found. read() takes the result and
 * decodes the file as the format that resolve() settled on.
 */
#include "core/card/CardPictureSource.h"

#include "core/pictures/PictureFile.h"

#include <QDir>
#include <QFileInfo>

namespace CardPictureSources {

namespace {

// "http:", "file:", "res:", "C:": a colon before the first "/".
bool hasScheme(const QString& source) {
    // Without a slash the colon alone decides. In "a/b:c.png" the colon comes after the slash, so
    // it counts as part of a file name.
    const qsizetype colon = source.indexOf(u':');
    const qsizetype slash = source.indexOf(u'/');
    return colon >= 0 && (slash < 0 || colon < slash);
}

// Compares whole parts, so "x/../y.png" is refused but "a..b/y.png" is not. Backslashes must
// already have been turned into slashes.
bool climbsUp(const QString& source) {
    const QStringList parts = source.split(u'/');
    return parts.contains(QStringLiteral(".."));
}

bool isInside(const QString& canonicalFile, const QStringList& allowedFolders) {
    for (const QString& folder : allowedFolders) {
        // A folder that does not exist has an empty canonical path and must be skipped: its prefix
        // would be a bare "/", which matches every absolute Unix path.
        const QString root = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
        // The added slash keeps "/a/img" from matching "/a/img2/x.png".
        if (!root.isEmpty() && canonicalFile.startsWith(root + u'/'))
            return true;
    }
    return false;
}

QByteArray formatOf(const QString& suffix) {
    const QString ext = suffix.toLower();
    if (ext == u"png")
        return "PNG";
    if (ext == u"jpg" || ext == u"jpeg" || ext == u"jpe")
        return "JPEG";
    if (ext == u"bmp")
        return "BMP";
    return {};
}

CardPictureSource builtIn(const QString& source) {
    const QString name = source.trimmed().toLower();
    CardPictureSource picture;
    if (name == u"res:j1.jpg" || name == u"res:j2.jpg") {
        picture.kind = CardPictureSource::Kind::BuiltIn;
        picture.builtIn = name == u"res:j1.jpg" ? 1 : 2;
    }
    return picture;
}

// The file a source names, or "" when it names none that may be looked at.
QString candidatePath(const QString& source, const QString& pageFolder) {
    // Drive letters count as a scheme, so a path like "C:/x.png" already ends here and does not
    // reach the absolute path test.
    if (source.isEmpty() || hasScheme(source) || climbsUp(source))
        return {};
    if (QDir::isAbsolutePath(source))
        return source;
    return pageFolder.isEmpty() ? QString() : QDir(pageFolder).filePath(source);
}

} // namespace

CardPictureSource resolve(const QString& source, const QString& pageFolder, const QStringList& allowedFolders) {
    QString slashed = source;
    slashed.replace(u'\\', u'/');
    const QString path = candidatePath(slashed, pageFolder);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return builtIn(source);
    const QString canonical = file.canonicalFilePath();
    const QByteArray format = formatOf(file.suffix());
    // A file that exists but has another extension or lies elsewhere ends as None, without a try
    // at the built-in names.
    if (format.isEmpty() || !isInside(canonical, allowedFolders))
        return CardPictureSource::none();
    CardPictureSource picture;
    picture.kind = CardPictureSource::Kind::File;
    picture.filePath = canonical;
    picture.format = format;
    return picture;
}

QImage read(const CardPictureSource& source, QString* error) {
    QByteArray bytes;
    QString reason;
    QImage picture;
    // The conditions run in order, so the decoding message is set only after the bytes were read
    // and does not replace a reason from readFile(). A None or BuiltIn source skips both and gives
    // a null image with an empty reason.
    if (source.kind == CardPictureSource::Kind::File && PictureFile::readFile(source.filePath, bytes, reason) &&
        !picture.loadFromData(bytes, source.format.constData()))
        reason = QStringLiteral("it cannot be read as %1").arg(QLatin1String(source.format));
    if (error)
        *error = reason;
    return picture;
}

} // namespace CardPictureSources
