#include "core/pictures/StoredNames.h"

#include "core/text/StoredText.h"

#include <QDir>
#include <QFileInfo>

namespace StoredNames {

namespace {

bool isTaken(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders)
        if (QFileInfo::exists(QDir(folder).filePath(name)))
            return true;
    return false;
}

// The extension with its dot, when there is one that is not the whole name.
qsizetype extensionStart(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? dot : name.size();
}

} // namespace

QString storable(const QString& name) {
    QString text = name;
    text.replace(u'/', u'_');
    if (text.toUtf8().size() <= kCapacity)
        return text;
    // The room is counted in stored (UTF-8) bytes; cuts fall between characters.
    const qsizetype dot = extensionStart(text);
    const QByteArray extension = StoredText::encode(QStringView(text).mid(dot), kCapacity / 2);
    return StoredText::decode(StoredText::encode(QStringView(text).left(dot), kCapacity - extension.size()) +
                              extension);
}

std::optional<QString> pick(const QString& name, const QStringList& folders) {
    const QString first = storable(name);
    if (!first.isEmpty() && !isTaken(first, folders))
        return first;
    for (int n = 2; n <= kLastNumber; ++n) {
        const QString numbered = storable(QString::number(n) + u' ' + name);
        if (!isTaken(numbered, folders))
            return numbered;
    }
    return std::nullopt;
}

QString logoName(const QString& chosenName) {
    const QString name = QFileInfo(chosenName).fileName();
    return name.left(extensionStart(name)) + QStringLiteral(".bmp");
}

} // namespace StoredNames
