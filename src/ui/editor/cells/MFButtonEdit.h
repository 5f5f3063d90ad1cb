#pragma once

#include "ui/editor/cells/MFEdit.h"

class QToolButton;

// A text editor with a button inside its right edge (as wide as the field is high, less one pixel).
class MFButtonEdit : public MFEdit {
    Q_OBJECT
public:
    // The button's picture; Custom takes the icon given by setGlyph().
    enum class GlyphStyle {
        Custom,
        Default,
        Check,
        Date,
        Directory,
        DropDown,
        Ellipsis,
        File,
        Help,
        Home,
        Mail,
        Open,
        Save,
        Search,
        Time
    };

    explicit MFButtonEdit(QWidget* parent = nullptr);

    GlyphStyle glyphStyle() const { return m_glyphStyle; }
    void setGlyphStyle(GlyphStyle glyph);
    void setGlyph(const QIcon& icon);
    QToolButton* button() const { return m_button; }
    // The button is held down: the edit in a grid cell stays open while it is.
    bool isButtonDown() const;

signals:
    void buttonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButton();

    QToolButton* m_button;
    GlyphStyle m_glyphStyle = GlyphStyle::Default;
};
