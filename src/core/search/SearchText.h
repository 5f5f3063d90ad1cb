#pragma once

#include <QString>
#include <QStringMatcher>
#include <QStringView>

// A text to search for: the typed text without the blanks and control characters at either end,
// in the folded form (SearchFold) that case and accents do not change.
class SearchText {
public:
    SearchText() = default;
    // The search box's text: characters at or below the blank are cut from both ends.
    static SearchText fromTyped(const QString& typed);
    // The typed text without the characters at or below the blank at either end.
    static QString trimmed(const QString& typed);

    bool isEmpty() const { return folded_.isEmpty(); }
    const QString& folded() const { return folded_; }

    // Whether the text occurs in a text already folded.
    bool occursInFolded(QStringView folded) const { return !isEmpty() && matcher_.indexIn(folded) >= 0; }
    // Whether it occurs in a text as shown, or in stored (UTF-8) bytes.
    bool occursIn(QStringView text) const;
    bool occursInStored(const char* bytes, qsizetype length) const;

private:
    QString folded_;
    QStringMatcher matcher_;
};
