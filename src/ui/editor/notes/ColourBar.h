#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class ColourSwatch;

// The row of colour swatches below the notes: "X" removes the highlight, each colour sets the text
// colour (click) or the highlight colour (right button). From the keyboard the bar is one Tab stop;
// the arrow keys move between its swatches.
class ColourBar : public QWidget {
    Q_OBJECT
public:
    explicit ColourBar(QWidget* parent);

    // The swatch of a colour name ("Red"), or of "X"; nullptr for an unknown name.
    ColourSwatch* swatch(const QString& name) const;

signals:
    void textColourChosen(const QColor& colour);
    void highlightChosen(const QColor& colour);
    void highlightRemoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add(ColourSwatch* swatch, const QString& name);
    void moveFocus(int step);

    QList<ColourSwatch*> m_swatches;
    int m_current = 0;
};
