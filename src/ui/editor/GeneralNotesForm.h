#pragma once

#include "core/card/NotesFormat.h"
#include "ui/editor/EditorPage.h"

#include <QByteArray>
#include <QColor>

#include <array>
#include <functional>
#include <optional>

class ColourBar;
class QAction;
class QComboBox;
class QFontComboBox;
class QMenu;
class QTextCharFormat;
class QTextEdit;
class QToolBar;

// The "General Notes" page: a small rich-text editor for the contact's notes with a toolbar of font,
// size, style, colour and alignment controls, a colour bar for text and highlight colours, and a
// document background colour that is saved with the notes.
class GeneralNotesForm : public EditorPage {
    Q_OBJECT
public:
    // Asks for a colour starting from `current`; nothing when the user cancels. Tests replace the
    // system colour dialog with their own answer.
    using ColourChooser = std::function<std::optional<QColor>(const QColor& current, QWidget* parent)>;

    GeneralNotesForm(EditorPageContext& context, QWidget* parent);

    void store() override;
    QWidget* firstField() override;

    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }

private:
    void buildToolBar(QLayout* layout);
    void buildMenu();
    void load();

    // The controls show the format at the caret; while they do, their handlers apply nothing.
    void followTextStyle(const QTextCharFormat& format);
    void followParagraph();

    void applyCharFormat(const QTextCharFormat& change);
    void applyFontName(const QString& name);
    void applySizeText(const QString& text);
    void applyAlignment(NotesFormat::Alignment alignment);
    void removeHighlight();
    void chooseTextColour();
    void chooseBackground();

    QTextEdit* m_text = nullptr;
    QToolBar* m_toolBar = nullptr;
    QFontComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QAction* m_textColour = nullptr;
    QAction* m_background = nullptr;
    std::array<QAction*, 4> m_alignments{}; // in the order of NotesFormat::Alignment
    ColourBar* m_colourBar = nullptr;
    QMenu* m_menu = nullptr;
    ColourChooser m_chooseColour;

    bool m_following = false;
    // Notes the page could not read are shown as nothing and written back unchanged.
    bool m_unreadable = false;
};
