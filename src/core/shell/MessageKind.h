#pragma once

#include <QColor>
#include <QString>

// The four kinds of message the program's own message dialog shows.
enum class MessageKind { Warning = 0, Error = 1, Information = 2, Confirmation = 3 };

// The results callers test, as the dialog's buttons return them.
enum MessageResult { ResultYes = 6, ResultNo = 7, ResultCancel = 2, ResultOk = 6 };

struct MessageKindLook {
    QString caption; // the window caption
    QString heading;
    QColor colour; // of the heading and of the stripe beside the text
};

MessageKindLook messageKindLook(MessageKind kind);
