#pragma once

#include "core/text/StoredText.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A text that did not fit its field in bytes when its contact moved to the other text form, and was
// shortened at a character boundary. The user is told of every one before it is saved.
struct TextCut {
    QString contact; // the contact's Name
    QString field;   // the field's name, with its list for a list entry ("Home.Street1")
    QString full;
    QString kept;
};

// Turns the texts of folder blocks between the Windows-1252 and the Unicode form. Only text fields
// change, each in place in its fixed room, so every offset of the block stays as it was.
namespace TextFormConversion {

// Rewrites every text of every complete contact of the block, in place; the unreadable rest of a
// damaged block stays as it is. Texts that do not fit are shortened and added to `cuts`.
void convertBlock(QByteArray& block, TextForm from, TextForm to, std::vector<TextCut>* cuts);
// Whether every text of a block in the Unicode form could be written in Windows-1252, and it holds
// nothing else only the Unicode form keeps (an extension area).
bool blockFitsCodePage(const QByteArray& block);
// The texts that converting a block would shorten, without converting it.
std::vector<TextCut> cutsOf(const QByteArray& block, TextForm from, TextForm to);
// One line per cut, for the user.
QString describe(const TextCut& cut);

} // namespace TextFormConversion
