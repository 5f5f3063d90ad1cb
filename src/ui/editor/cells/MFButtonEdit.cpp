/*
 * Keeps a tool button at the right end of a text editor and reports its clicks as buttonClicked().
 * The button is placed once on construction and again on every resize, with the text margin set to
 * match.
 */
#include "ui/editor/cells/MFButtonEdit.h"

#include <QStyle>
#include <QToolButton>

MFButtonEdit::MFButtonEdit(QWidget* parent) : MFEdit(parent), m_button(new QToolButton(this)) {
    // A click on the button leaves the focus where it is, so the editor does not lose it.
    m_button->setFocusPolicy(Qt::NoFocus);
    // Without its own cursor the button would inherit the one of the text field.
    m_button->setCursor(Qt::ArrowCursor);
    connect(m_button, &QToolButton::clicked, this, &MFButtonEdit::buttonClicked);
    placeButton();
}

void MFButtonEdit::setGlyph(const QIcon& icon) {
    m_glyphStyle = GlyphStyle::Custom;
    m_button->setIcon(icon);
}

namespace {

// A glyph's picture from the desktop's style where it has one, else a sign in text.
struct GlyphLook {
    MFButtonEdit::GlyphStyle glyph;
    QStyle::StandardPixmap picture;
    const char16_t* sign;
};

// Fills the picture column of rows that have a sign; setGlyphStyle() tests the sign first, so it
// is never looked up.
constexpr QStyle::StandardPixmap kNoPicture = QStyle::SP_CustomBase;

const GlyphLook kGlyphLooks[] = {
    {MFButtonEdit::GlyphStyle::Check, QStyle::SP_DialogApplyButton, nullptr},
    {MFButtonEdit::GlyphStyle::Directory, QStyle::SP_DirIcon, nullptr},
    {MFButtonEdit::GlyphStyle::File, QStyle::SP_FileIcon, nullptr},
    {MFButtonEdit::GlyphStyle::Help, QStyle::SP_DialogHelpButton, nullptr},
    {MFButtonEdit::GlyphStyle::Home, QStyle::SP_DirHomeIcon, nullptr},
    {MFButtonEdit::GlyphStyle::Open, QStyle::SP_DialogOpenButton, nullptr},
    {MFButtonEdit::GlyphStyle::Save, QStyle::SP_DialogSaveButton, nullptr},
    {MFButtonEdit::GlyphStyle::Ellipsis, kNoPicture, u"\u2026"},
    {MFButtonEdit::GlyphStyle::Date, kNoPicture, u"\u25A6"},
    {MFButtonEdit::GlyphStyle::Mail, kNoPicture, u"@"},
    {MFButtonEdit::GlyphStyle::Search, kNoPicture, u"\u2315"},
    {MFButtonEdit::GlyphStyle::Time, kNoPicture, u"\u25F7"},
};

} // namespace

// Clears arrow, icon and text before applying the new look, so nothing of the previous glyph
// remains. DropDown uses the arrow; Default and Custom have no table row and leave the button
// blank, so setGlyph() must come after this call, not before.
void MFButtonEdit::setGlyphStyle(GlyphStyle glyph) {
    m_glyphStyle = glyph;
    m_button->setArrowType(glyph == GlyphStyle::DropDown ? Qt::DownArrow : Qt::NoArrow);
    m_button->setIcon({});
    m_button->setText({});
    for (const GlyphLook& look : kGlyphLooks) {
        if (look.glyph != glyph)
            continue;
        if (look.sign)
            m_button->setText(QString::fromUtf16(look.sign));
        else
            m_button->setIcon(style()->standardIcon(look.picture));
    }
}

bool MFButtonEdit::isButtonDown() const {
    return m_button->isDown();
}

// A field 100 wide and 24 high gets a 23 pixel button at x = 77 and a right text margin of 23,
// which keeps text from running beneath it.
void MFButtonEdit::placeButton() {
    const int side = qMax(0, height() - 1);
    m_button->setGeometry(width() - side, 0, side, side);
    setTextMargins(0, 0, side, 0);
}

void MFButtonEdit::resizeEvent(QResizeEvent* event) {
    MFEdit::resizeEvent(event);
    placeButton();
}
