#pragma once

#include <QColor>
#include <QToolButton>

// One swatch of the notes colour bar. A click (or Space) picks its colour for the text; the right
// mouse button released over it, or the context-menu key, picks it for the highlight.
class ColourSwatch : public QToolButton {
    Q_OBJECT
public:
    // An invalid colour makes the "X" swatch, which stands for no colour.
    ColourSwatch(const QColor& colour, QWidget* parent);

    QColor colour() const { return m_colour; }

signals:
    void highlightRequested();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};
