#include "ui/editor/cells/MFButtonEdit.h"

#include <QStyle>
#include <QToolButton>

MFButtonEdit::MFButtonEdit(QWidget* parent) : MFEdit(parent), m_button(new QToolButton(this)) {
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setCursor(Qt::ArrowCursor);
    connect(m_button, &QToolButton::clicked, this, &MFButtonEdit::buttonClicked);
    placeButton();
}

void MFButtonEdit::setGlyph(const QIcon& icon) {
    m_glyphStyle = GlyphStyle::Custom;
    m_button->setIcon(icon);
}

void MFButtonEdit::setGlyphStyle(GlyphStyle glyph) {
    m_glyphStyle = glyph;
    m_button->setArrowType(glyph == GlyphStyle::DropDown ? Qt::DownArrow : Qt::NoArrow);
    m_button->setIcon({});
    m_button->setText({});
    // Pictures from the desktop's style where it has one; a sign in text otherwise.
    const auto pixmap = [this](QStyle::StandardPixmap which) { m_button->setIcon(style()->standardIcon(which)); };
    switch (glyph) {
    case GlyphStyle::Check:
        return pixmap(QStyle::SP_DialogApplyButton);
    case GlyphStyle::Directory:
        return pixmap(QStyle::SP_DirIcon);
    case GlyphStyle::File:
        return pixmap(QStyle::SP_FileIcon);
    case GlyphStyle::Help:
        return pixmap(QStyle::SP_DialogHelpButton);
    case GlyphStyle::Home:
        return pixmap(QStyle::SP_DirHomeIcon);
    case GlyphStyle::Open:
        return pixmap(QStyle::SP_DialogOpenButton);
    case GlyphStyle::Save:
        return pixmap(QStyle::SP_DialogSaveButton);
    case GlyphStyle::Ellipsis:
        return m_button->setText(QStringLiteral("…"));
    case GlyphStyle::Date:
        return m_button->setText(QStringLiteral("▦"));
    case GlyphStyle::Mail:
        return m_button->setText(QStringLiteral("@"));
    case GlyphStyle::Search:
        return m_button->setText(QStringLiteral("⌕"));
    case GlyphStyle::Time:
        return m_button->setText(QStringLiteral("◷"));
    case GlyphStyle::Custom:
    case GlyphStyle::Default:
    case GlyphStyle::DropDown:
        return;
    }
}

bool MFButtonEdit::isButtonDown() const { return m_button->isDown(); }

void MFButtonEdit::placeButton() {
    const int side = qMax(0, height() - 1);
    m_button->setGeometry(width() - side, 0, side, side);
    setTextMargins(0, 0, side, 0);
}

void MFButtonEdit::resizeEvent(QResizeEvent* event) {
    MFEdit::resizeEvent(event);
    placeButton();
}
