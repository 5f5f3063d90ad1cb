#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Reading a picture the user chose: JPEG through the JPEG codec, PNG, BMP, ICO and GIF through Qt's
// readers. Metafiles (EMF, WMF) have no reader here and are refused by name. Anything that cannot
// be read gives a reason, never a crash and never a half-read picture.
namespace PictureFile {

struct Read {
    QImage image;  // null on failure
    QString error; // the reason, for the user
    bool ok() const { return !image.isNull(); }
};

struct Probe {
    QSize size;    // invalid on failure
    QString error; // the reason, for the user
    bool ok() const { return size.isValid() && !size.isEmpty(); }
};

// The file's bytes, refused with a reason when missing, empty or far too large for a picture. A
// sealed stored picture gives its plain bytes, opened with the key that sealed it; every reader of a
// picture or thumbnail file comes through here.
bool readFile(const QString& path, QByteArray& bytes, QString& error);

// The picture's size from its header.
Probe probe(const QString& path);
Probe probeBytes(const QByteArray& bytes, const QString& fileName);

// The whole picture; with `atLeast` it may come at a reduced scale that still covers that size.
Read read(const QString& path, QSize atLeast = {});
Read readBytes(const QByteArray& bytes, const QString& fileName, QSize atLeast = {});

bool isMetafileName(const QString& fileName);

} // namespace PictureFile
