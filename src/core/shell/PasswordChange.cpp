#include "core/shell/PasswordChange.h"

namespace PasswordChange {

Kind kind(bool passwordInForce, bool removeChosen) {
    if (!passwordInForce)
        return Kind::Set;
    return removeChosen ? Kind::Remove : Kind::Change;
}

QString heading(Kind kind) {
    switch (kind) {
    case Kind::Set:
        return QStringLiteral("Set a password for this Quorvin File: enter it in both boxes.");
    case Kind::Change:
        return QStringLiteral("Change the password of this Quorvin File: enter the new password in both boxes.");
    case Kind::Remove:
        return QStringLiteral("Remove the password of this Quorvin File: anyone who has the file can then open it.");
    }
    return {};
}

Verdict check(Kind kind, const QString& first, const QString& second) {
    if (kind == Kind::Remove)
        return Verdict::ConfirmRemoval;
    if (first != second)
        return Verdict::Mismatch;
    return first.isEmpty() ? Verdict::Empty : Verdict::Accept;
}

QString emptyText(Kind kind) {
    if (kind == Kind::Change)
        return QStringLiteral("Enter the new password in both boxes, or tick \"Remove the password\" to leave the "
                              "file without one.");
    return QStringLiteral("Enter the password in both boxes.");
}

QString removalQuestion() {
    return QStringLiteral("Remove the password of this file?\r\n\r\nOnce it is saved, anyone who has the file can "
                          "open it and read every contact.");
}

} // namespace PasswordChange
