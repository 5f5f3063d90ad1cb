#pragma once

#include "core/shell/MessageKind.h"

#include <QIcon>
#include <QPixmap>

// The program's pictures: SVG files compiled into the program (icons/ beside this file), each loaded
// once when first asked for. A command's picture comes from the desktop's icon theme when the theme
// has its standard name, so the program looks at home in any desktop, light or dark; ours stands in
// where the theme has none. Folder icons, flags and the numbered pictures are always ours: the user
// and the windows choose them by number.
namespace Icons {

enum class Name {
    Application,
    NewFile,
    OpenFile,
    Save,
    SaveAs,
    Password,
    Import,
    Print,
    PrinterSetup,
    Exit,
    Cut,
    Copy,
    Paste,
    Settings,
    Tooltips,
    HorizontalView,
    VerticalView,
    Help,
    Website,
    Email,
    Tips,
    About,
    AddFolder,
    AddSubFolder,
    RenameFolder,
    DeleteFolder,
    FolderIcon,
    FolderFlag,
    FolderColour,
    AddContact,
    EditContact,
    DeleteContact,
    ComposeMail,
    MoveUp,
    MoveDown,
    Details,
    Columns,
    FirstImage,
    PreviousImage,
    NextImage,
    LastImage,
    AddImage,
    RemoveImage,
    ImageViewer,
    Search,
    FindFirst,
    FindNext,
    ClearSearch,
    Theme,
    Page,
    Notes,
    Contacts,
    Tools,
};

QIcon icon(Name name);

// Folder icon 0 (home folders) to 79.
QIcon folder(int index);
constexpr int kFolderIconCount = 80;
// Flag picture 0 to 39 (flag N uses picture N - 1).
QIcon flag(int picture);
constexpr int kFlagCount = 40;

// The numbered pictures of the main window's shared image list that other windows name: 43 next,
// 44 previous, 46 insert logo, 47 blank logo, 48 add, 49 delete, 58 viewer, 59 notes, 60 set as
// default, 61 move up, 62 move down, 63 edit, 64 clear default, 65 lookup, 66 default marker,
// 67 yesterday, 68 today. Other numbers give a null icon.
QIcon listImage(int index);

// The large picture of a message kind (the theme's dialog picture first).
QPixmap messageKind(MessageKind kind, int size = 48);

// The picture of a record card page look: "home", "work", "contact", "profile", "family", "holidays" or
// "financial".
QIcon cardPage(QLatin1StringView look);

} // namespace Icons
