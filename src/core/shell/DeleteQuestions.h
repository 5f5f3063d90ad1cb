#pragma once

#include <QString>

class Folder;

// The questions asked before a delete, naming what goes: the contact or how many, the folder with
// its contacts and sub-folders.
namespace DeleteQuestions {

// `firstName`: the name of the only (or first) selected contact.
QString contacts(int count, const QString& firstName);
// The folder and everything below it, counted from the folders' contact counts.
QString folder(const Folder& folder);

} // namespace DeleteQuestions
