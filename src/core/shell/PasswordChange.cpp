#include "core/shell/PasswordChange.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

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

Strength strength(const QString& password) {
    if (password.isEmpty())
        return Strength::None;
    static const QStringList common = {
        QStringLiteral("password"), QStringLiteral("123456"), QStringLiteral("12345678"), QStringLiteral("qwerty"),
        QStringLiteral("letmein"),  QStringLiteral("secret"), QStringLiteral("passwort"), QStringLiteral("111111")};
    if (common.contains(password, Qt::CaseInsensitive) || password.count(password.front()) == password.size())
        return Strength::Weak;
    bool lower = false, upper = false, digit = false, sign = false, other = false;
    for (const QChar c : password) {
        if (c.unicode() >= 0x80)
            other = true;
        else if (c.isLower())
            lower = true;
        else if (c.isUpper())
            upper = true;
        else if (c.isDigit())
            digit = true;
        else
            sign = true;
    }
    const int pool = (lower ? 26 : 0) + (upper ? 26 : 0) + (digit ? 10 : 0) + (sign ? 33 : 0) + (other ? 100 : 0);
    const double bits = password.size() * std::log2(static_cast<double>(std::max(pool, 2)));
    if (bits < 36)
        return Strength::Weak;
    if (bits < 56)
        return Strength::Fair;
    if (bits < 76)
        return Strength::Good;
    return Strength::Strong;
}

QString strengthText(Strength strength) {
    switch (strength) {
    case Strength::None:
        return {};
    case Strength::Weak:
        return QStringLiteral("Strength: weak. A few unrelated words are easy to remember and hard to guess.");
    case Strength::Fair:
        return QStringLiteral("Strength: fair. Longer is better.");
    case Strength::Good:
        return QStringLiteral("Strength: good.");
    case Strength::Strong:
        return QStringLiteral("Strength: strong.");
    }
    return {};
}

} // namespace PasswordChange
