#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// A text to search for, in the code page and ready for the raw scan: the typed text without the
// blanks and control characters at either end, its upper-case form, and the bytes that the first
// and the last of its characters may be in a haystack (a letter and its lower-case twin).
class SearchText {
public:
    SearchText() = default;
    // The search box's text: characters at or below the blank are cut from both ends.
    static SearchText fromTyped(const QString& typed);
    // The typed text without the characters at or below the blank at either end.
    static QString trimmed(const QString& typed);
    // Bytes already in the code page, taken as they are.
    explicit SearchText(const QByteArray& bytes);

    bool isEmpty() const { return upper_.isEmpty(); }
    qsizetype size() const { return upper_.size(); }
    const QByteArray& upper() const { return upper_; }
    // The code-page bytes whose upper case is the first (last) byte of upper(); both the same when
    // only one byte does. False in hasPairs() when some byte has more than two (the scan then
    // compares byte by byte).
    const std::array<unsigned char, 2>& firstBytes() const { return first_; }
    const std::array<unsigned char, 2>& lastBytes() const { return last_; }
    bool hasPairs() const { return pairs_; }

    // Whether the text occurs anywhere in the bytes, compared through the upper-case table.
    bool occursIn(const char* data, qsizetype size) const;
    bool occursIn(const QByteArray& bytes) const { return occursIn(bytes.constData(), bytes.size()); }

private:
    QByteArray upper_;
    std::array<unsigned char, 2> first_{};
    std::array<unsigned char, 2> last_{};
    bool pairs_ = true;
};
