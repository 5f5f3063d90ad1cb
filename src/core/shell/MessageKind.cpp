#include "core/shell/MessageKind.h"

MessageKindLook messageKindLook(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return {QStringLiteral("Quorvin - Warning"), QStringLiteral("Warning"), QColor(255, 0, 0)};
    case MessageKind::Error:
        return {QStringLiteral("Quorvin - Error"), QStringLiteral("Error"), QColor(255, 128, 0)};
    case MessageKind::Information:
        return {QStringLiteral("Quorvin - Information"), QStringLiteral("Information"), QColor(47, 175, 29)};
    case MessageKind::Confirmation:
        break;
    }
    return {QStringLiteral("Quorvin - Confirmation"), QStringLiteral("Confirmation"), QColor(73, 141, 216)};
}
