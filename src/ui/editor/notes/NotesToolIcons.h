#pragma once

#include <QColor>
#include <QIcon>
#include <Qt>

// The pictures of the notes toolbar, drawn to the toolbar's 16-pixel size.
namespace NotesToolIcons {

// Four lines set as a paragraph of the alignment.
QIcon alignment(Qt::Alignment alignment);
// An "A" over a bar of the text colour.
QIcon textColour(const QColor& colour);
// A sheet filled with the background colour; an invalid colour shows a plain sheet.
QIcon background(const QColor& colour);

} // namespace NotesToolIcons
