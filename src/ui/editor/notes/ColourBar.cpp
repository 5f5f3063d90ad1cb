#include "ui/editor/notes/ColourBar.h"

#include "ui/editor/notes/ColourSwatch.h"

#include <QHBoxLayout>
#include <QKeyEvent>

namespace {

struct NamedColour {
    const char* name;
    QRgb rgb;
};

// The sixteen colours of the classic system palette, in the bar's order.
constexpr NamedColour kColours[] = {
    {"Black", 0x000000},      {"Maroon", 0x800000},  {"Dark green", 0x008000}, {"Olive", 0x808000},
    {"Navy blue", 0x000080},  {"Purple", 0x800080},  {"Teal", 0x008080},       {"Gray", 0x808080},
    {"Light gray", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime green", 0x00FF00}, {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},       {"Magenta", 0xFF00FF}, {"Cyan", 0x00FFFF},       {"White", 0xFFFFFF},
};

const QString kSwatchUse = QStringLiteral("Left click: Text color    Right click: Text highlight color");

} // namespace

ColourBar::ColourBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("colourBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    auto* none = new ColourSwatch(QColor(), this);
    none->setToolTip(QStringLiteral("Removes highlight back color"));
    connect(none, &ColourSwatch::clicked, this, &ColourBar::highlightRemoved);
    connect(none, &ColourSwatch::highlightRequested, this, &ColourBar::highlightRemoved);
    add(none, QStringLiteral("X"));

    for (const NamedColour& named : kColours) {
        const QString name = QString::fromLatin1(named.name);
        const QColor colour = QColor::fromRgb(named.rgb);
        auto* swatch = new ColourSwatch(colour, this);
        // The name is the tooltip, what the buttons do is the status tip.
        swatch->setToolTip(name);
        swatch->setStatusTip(kSwatchUse);
        swatch->setAccessibleDescription(kSwatchUse);
        connect(swatch, &ColourSwatch::clicked, this, [this, colour] { emit textColourChosen(colour); });
        connect(swatch, &ColourSwatch::highlightRequested, this, [this, colour] { emit highlightChosen(colour); });
        add(swatch, name);
    }
    layout->addStretch();
    m_swatches.first()->setFocusPolicy(Qt::TabFocus);
}

ColourSwatch* ColourBar::swatch(const QString& name) const {
    for (ColourSwatch* swatch : m_swatches)
        if (swatch->accessibleName() == name)
            return swatch;
    return nullptr;
}

void ColourBar::add(ColourSwatch* swatch, const QString& name) {
    swatch->setAccessibleName(name);
    // Only the current swatch is a Tab stop, and a click never takes the focus from the text.
    swatch->setFocusPolicy(Qt::NoFocus);
    swatch->installEventFilter(this);
    layout()->addWidget(swatch);
    m_swatches.append(swatch);
}

bool ColourBar::eventFilter(QObject* watched, QEvent* event) {
    auto* swatch = qobject_cast<ColourSwatch*>(watched);
    if (event->type() == QEvent::KeyPress && swatch && m_swatches.contains(swatch)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            moveFocus(key == Qt::Key_Left ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ColourBar::moveFocus(int step) {
    const int next = static_cast<int>((m_current + step + m_swatches.size()) % m_swatches.size());
    m_swatches[m_current]->setFocusPolicy(Qt::NoFocus);
    m_current = next;
    m_swatches[m_current]->setFocusPolicy(Qt::TabFocus);
    m_swatches[m_current]->setFocus(Qt::TabFocusReason);
}
