#pragma once

#include <QColor>
#include <QString>

// The four kinds of message the program's own message dialog shows.
enum class MessageKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

// What the user answered; OK counts as Yes.
enum class MessageResult { Yes, No, Cancel };

struct MessageKindLook {
    QString caption; // the window caption
    QString heading;
    QColor colour; // of the heading and of the stripe beside the text
};

MessageKindLook messageKindLook(MessageKind kind);
