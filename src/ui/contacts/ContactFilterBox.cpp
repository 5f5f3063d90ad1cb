/*
 * A line edit that hands the keyboard on to the list. Down, Return and Enter emit
 * toListRequested(); Escape clears the text first, so that listeners meet the list already
 * unfiltered. Every other key is left to QLineEdit.
 */
#include "ui/contacts/ContactFilterBox.h"

#include <QKeyEvent>

ContactFilterBox::ContactFilterBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("contactFilter"));
    setPlaceholderText(QStringLiteral("Filter: name, e-mail, telephone, company or city (Ctrl+Shift+F)"));
    setClearButtonEnabled(true);
    setToolTip(QStringLiteral("Shows only the contacts that hold every word typed here"));
}

void ContactFilterBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit toListRequested();
        return;
    case Qt::Key_Escape:
        event->accept();
        clear();
        emit toListRequested();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
