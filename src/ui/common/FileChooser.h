#pragma once

#include <QString>

#include <functional>

class QWidget;

// Choosing a file to read or to write, handed to the commands that exchange files with other
// programs, so that tests answer it without a modal window.
struct FileChooser {
    enum class Purpose { Read, Write };
    struct Request {
        QString title;
        QString nameFilter;    // "vCard files (*.vcf *.vcard);;All files (*)"
        QString defaultSuffix; // added to a name typed without one
        Purpose purpose = Purpose::Read;
        QString startFolder;
    };
    // The chosen path; empty when the user cancelled.
    std::function<QString(const Request& request)> choose;

    // The desktop's file dialog, owned by `parent`.
    static FileChooser standard(QWidget* parent);
};
