#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// One template line cut into its own text and its field markers ("|~Field=KEY|"). Markers are found in
// the template's text only, so a value put in their place is never read as a marker again.
class CardLine {
public:
    struct Piece {
        QString text; // the template's text, or the key of a marker
        bool isMarker = false;
    };

    // Markers are found without regard to letter case, left to right; each found marker stands for every
    // occurrence of its whole text further on the line (any letter case), which thus all take its key,
    // even one that begins with the bar closing another marker. One without its closing "|" leaves the
    // rest of the line as written.
    static CardLine parse(const QString& line);

    // The key of a whole marker text: after "Field" and the first "=" following it, blanks skipped; a key
    // starting with a quote runs to the next quote of either kind, any other key is the longest run of
    // letters, digits and "-", ".", "/", ":", "\", "_".
    static QString readKey(QStringView marker);

    const std::vector<Piece>& pieces() const { return pieces_; }

    // Applies `edit` to every piece of template text, leaving the markers alone.
    template <typename Edit> void editText(Edit edit) {
        for (Piece& piece : pieces_)
            if (!piece.isMarker)
                edit(piece.text);
    }

    // The line with every marker replaced by valueOf(key).
    template <typename ValueOf> QString render(ValueOf valueOf) const {
        QString out;
        for (const Piece& piece : pieces_)
            out += piece.isMarker ? valueOf(piece.text) : piece.text;
        return out;
    }

private:
    std::vector<Piece> pieces_;
};
