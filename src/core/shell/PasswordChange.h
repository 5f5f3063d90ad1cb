#pragma once

#include <QString>

// "Set or change password for this file": what the dialog is about and what its entries mean. A
// password is kept only as a hash, so the dialog never shows the one in force; removing it is a
// choice of its own, confirmed, never what empty boxes mean.
namespace PasswordChange {

enum class Kind { Set, Change, Remove };
enum class Verdict { Accept, Mismatch, Empty, ConfirmRemoval };

// No password yet: Set. A password in force: Change, or Remove when the user chose that.
Kind kind(bool passwordInForce, bool removeChosen);
QString heading(Kind kind);
// Set and Change take the same text in both boxes, and not an empty one; Remove takes no text
// and asks first.
Verdict check(Kind kind, const QString& first, const QString& second);

QString emptyText(Kind kind);

// A rough guide to a new password's strength, shown as it is typed: its length times the kinds of
// characters it uses (lower and upper case, digits, other signs, letters of other scripts), a
// single repeated character or a very common password counting as weak. Empty for an empty text.
enum class Strength { None, Weak, Fair, Good, Strong };
Strength strength(const QString& password);
QString strengthText(Strength strength);
QString removalQuestion();

} // namespace PasswordChange
