#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the image viewer shows: a contact's pictures by stored name in their folder, the one to open
// on, and how the save dialog is asked (the chosen path, or "" when cancelled).
class MessagePresenter;

struct ViewerSource {
    QString folder;
    QStringList storedNames;
    int current = 0;
    QString contactName;
    std::function<QString(const QString& startPath)> chooseSavePath;
    MessagePresenter* messages = nullptr; // where a failed save says so; the message dialog when none
};
