#include "core/pictures/StoredNames.h"

#include "core/text/Cp1252.h"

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
    QString text = Cp1252::toUnicode(Cp1252::fromUnicode(name));
    text.replace(u'/', u'_');
    if (text.size() <= kCapacity)
        return text;
    const qsizetype dot = extensionStart(text);
    const QString extension = text.mid(dot).left(kCapacity / 2);
    return text.left(std::min(dot, kCapacity - extension.size())) + extension;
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
