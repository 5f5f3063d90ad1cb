/*
 * Folds the typed text once and keeps a matcher built from it, so a search only has to fold the
 * text it looks in; an empty search text occurs nowhere.
 */
#include "core/search/SearchText.h"

#include "core/text/SearchFold.h"

QString SearchText::trimmed(const QString& typed) {
    qsizetype begin = 0;
    qsizetype end = typed.size();
    // The bound `begin < end` ends the walk in a text of blanks alone, which gives an empty
    // result.
    while (begin < end && typed[begin] <= QLatin1Char(' '))
        ++begin;
    while (end > begin && typed[end - 1] <= QLatin1Char(' '))
        --end;
    return typed.mid(begin, end - begin);
}

SearchText SearchText::fromTyped(const QString& typed) {
    SearchText text;
    text.folded_ = SearchFold::folded(trimmed(typed));
    text.matcher_.setPattern(text.folded_);
    return text;
}

bool SearchText::occursIn(QStringView text) const {
    return !isEmpty() && occursInFolded(SearchFold::folded(text));
}

bool SearchText::occursInStored(const char* bytes, qsizetype length) const {
    if (isEmpty())
        return false;
    QString folded;
    SearchFold::appendFoldedUtf8(bytes, length, folded);
    return occursInFolded(folded);
}
