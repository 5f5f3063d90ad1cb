#pragma once

#include "core/model/FolderRecord.h"

#include <QColor>
#include <QString>

// How a folder's record is shown in the navigator: its caption colour, its icon, its flag and its
// contact count.
namespace FolderLook {

constexpr int kLastIcon = 79;
constexpr int kLastFlagShown = 37; // flags beyond are kept in the record but not painted

// The caption colour kept in a record (red in the low byte); invalid for 0, the default text colour.
QColor captionColour(quint32 textColor);
// The colour as a record keeps it; the inverse of captionColour for every colour but black, which
// is stored as 0 and so reads back as the default colour.
quint32 recordValue(const QColor& colour);

// The icon shown: 0 (the home icon) for home folders, else the record's icon when 1..79, else 1.
int shownIcon(const FolderRecord& record);
// The flag picture shown: FlagIndex - 1 for flags 1..37; -1 for none.
int flagPicture(const FolderRecord& record);
// "(n)" after the caption; empty for home folders, which show no count.
QString countText(const FolderRecord& record);

} // namespace FolderLook
