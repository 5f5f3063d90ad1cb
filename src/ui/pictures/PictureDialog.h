#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one dialog that picks pictures and logos, with a preview of the chosen file. It starts in the
// data folder until a picture has been chosen in this run, then in the folder of the last choice.
namespace PictureDialog {

// The chosen path for a title ("Add an image", "Choose a logo image"), or "" when cancelled.
using Chooser = std::function<QString(const QString& title)>;

QString filter();
Chooser standard(QWidget* parent);

// Remembers the folder of a choice as the next start folder.
void remember(const QString& chosenPath);

} // namespace PictureDialog
