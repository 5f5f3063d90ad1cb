#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The Alt letter of a caption ("&&" is a plain ampersand); a null character for none.
inline QChar altLetter(const QString& text) {
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2))
        if (text[at + 1] != u'&')
            return text[at + 1].toLower();
    return {};
}

// The first two captions that share an Alt letter, joined for a message; empty when every letter is
// used once. A letter used twice only moves between its owners instead of acting.
inline QString sharedAltLetter(const QStringList& captions) {
    QStringList seen(128);
    for (const QString& caption : captions) {
        const QChar letter = altLetter(caption);
        if (letter.isNull() || letter.unicode() >= 128)
            continue;
        QString& owner = seen[letter.unicode()];
        if (!owner.isEmpty())
            return QStringLiteral("\"%1\" and \"%2\"").arg(owner, caption);
        owner = caption;
    }
    return {};
}
