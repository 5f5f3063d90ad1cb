#pragma once

#include <QString>
#include <QStringList>

// The texts searched for, newest first, without a size limit; kept between runs in a file of 8-bit
// text, one item a line, each line ended by CR LF (CR LF, LF or CR are read).
class SearchHistory {
public:
    const QStringList& items() const { return items_; }
    bool isEmpty() const { return items_.isEmpty(); }
    void clear() {
        items_.clear();
        unsaved_.clear();
    }

    // The first step of every search: false, changing nothing, when the text is empty once the
    // blanks at its ends are cut; otherwise the text as typed goes first unless the history
    // already holds it in any letter case. A text searched in a protected file is offered for the
    // rest of the run but never written to the file, unless it is searched again in another file.
    bool record(const QString& typed, bool inProtectedFile = false);
    bool contains(const QString& text) const; // in any letter case

    // A missing file leaves the history empty; false with the reason when the file cannot be read.
    bool read(const QString& path, QString* error = nullptr);
    // Replaces the file with every item but those of protected files; false with the reason, the
    // file as it was, on failure.
    bool write(const QString& path, QString* error = nullptr) const;

    static QStringList parse(const QByteArray& bytes);
    QByteArray serialize() const;

private:
    QStringList items_;
    QStringList unsaved_; // items searched only in protected files
};
