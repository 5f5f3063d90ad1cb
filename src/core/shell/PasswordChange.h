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
QString removalQuestion();

} // namespace PasswordChange
