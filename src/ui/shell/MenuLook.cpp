/*
 * Switches the whole application to one of the looks by setting its style and then its palette.
 * Plain, Office and Xp all run on Fusion and differ only in their colours.
 */
#include "ui/shell/MenuLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

QPalette flatLight() {
    QPalette p(QColor(246, 246, 246));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Button, QColor(250, 250, 250));
    p.setColor(QPalette::Highlight, QColor(193, 210, 238));
    p.setColor(QPalette::HighlightedText, QColor(20, 20, 20));
    return p;
}

QPalette blueTinted() {
    QPalette p(QColor(224, 233, 246));
    p.setColor(QPalette::Window, QColor(228, 236, 248));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Button, QColor(214, 226, 244));
    p.setColor(QPalette::Highlight, QColor(49, 106, 197));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

} // namespace

void applyMenuLook(QApplication& app, MenuLook look) {
    if (look == MenuLook::Native)
        return;
    // The style goes in before the palette because Plain reads its colours back from app.style(),
    // which must be Fusion by then. The application takes ownership of the created style.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    switch (look) {
    case MenuLook::Plain:
        app.setPalette(app.style()->standardPalette());
        break;
    case MenuLook::Office:
        app.setPalette(flatLight());
        break;
    case MenuLook::Xp:
        app.setPalette(blueTinted());
        break;
    // Native has already returned above; this case only keeps the switch complete.
    case MenuLook::Native:
        break;
    }
}
