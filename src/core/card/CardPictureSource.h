#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Where the picture of an <img> tag on a card page comes from. Card pages are templates filled with
// contact data, so a source may hold anything a contact file or an imported CSV put there: only
// picture files inside the allowed folders (the page's theme folder and the images folder) are ever
// read, and only by the picture formats the card shows.
struct CardPictureSource {
    enum class Kind {
        None,    // no picture: the placeholder box shows
        File,    // read `filePath` as `format`
        BuiltIn, // the empty cards' own pictures "res:j1.jpg" and "res:j2.jpg"
    };

    Kind kind = Kind::None;
    QString filePath;  // File: the canonical path
    QByteArray format; // File: "PNG", "JPEG" or "BMP"
    int builtIn = 0;   // BuiltIn: 1 or 2

    static CardPictureSource none() { return {}; }
};

namespace CardPictureSources {

// The picture for a tag's source text. A relative source ("\" read as "/") is taken from the page's
// folder; an absolute one stands as it is. Either must name an existing file inside one of
// `allowedFolders` (compared by canonical path, so links cannot lead out) with the extension png,
// jpg, jpeg, jpe or bmp. A source with ".." among its parts, or with a scheme ("http:", "file:",
// "C:"), names no file. When no file is found, "res:j1.jpg" and "res:j2.jpg" (any letter case) are
// the built-in pictures.
CardPictureSource resolve(const QString& source, const QString& pageFolder, const QStringList& allowedFolders);

// The picture of a File source read as its format (through PictureFile, so a sealed stored picture
// opens with the key in force); null with the reason in *error when it cannot be read.
QImage read(const CardPictureSource& source, QString* error = nullptr);

} // namespace CardPictureSources
