/*
 * Ties an editable combo box and three actions together as the search bar. Key and focus events of
 * the box and its line edit pass through eventFilter, which turns Enter into a signal and
 * recolours the box. Changes of the text or the history end in updateButtons, where SearchRun
 * decides which buttons can be pressed.
 */
#include "ui/search/SearchBar.h"

#include "core/search/SearchRun.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

SearchBar::SearchBar(QComboBox* box, QAction* findFirst, QAction* findNext, QAction* clear, QObject* parent)
    : QObject(parent), m_box(box), m_findFirst(findFirst), m_findNext(findNext), m_clear(clear) {
    box->installEventFilter(this);
    // The line edit receives events of its own. It exists only in an editable box, so the box must
    // be editable before it comes here.
    box->lineEdit()->installEventFilter(this);
    connect(box, &QComboBox::editTextChanged, this, &SearchBar::updateButtons);
    updateButtons();
}

QString SearchBar::typedText() const {
    return m_box->currentText();
}

void SearchBar::showHistory(const QStringList& items) {
    const QString typed = typedText();
    {
        // Filling an emptied combo box makes its first item current and puts that text in the edit
        // field, so the index is reset and the typed text put back. Signals are blocked meanwhile,
        // and updateButtons runs once afterwards.
        const QSignalBlocker quiet(m_box);
        m_box->clear();
        m_box->addItems(items);
        m_box->setCurrentIndex(-1);
        m_box->setEditText(typed);
    }
    updateButtons();
}

void SearchBar::clearText() {
    // The change of text emits editTextChanged, which updates the buttons.
    m_box->setEditText(QString());
}

void SearchBar::updateButtons() {
    const SearchRun::ButtonState state = SearchRun::buttonState(typedText(), m_box->count() == 0);
    m_findFirst->setEnabled(state.find);
    m_findNext->setEnabled(state.find);
    m_clear->setEnabled(state.clear);
}

void SearchBar::showFocused(bool focused) {
    // A palette of its own holds only the two roles, so the rest follows the window's palette; an
    // empty one gives the box back to it.
    QPalette own;
    if (focused) {
        const QPalette inherited = m_box->palette();
        own.setColor(QPalette::Base, inherited.color(QPalette::ToolTipBase));
        own.setColor(QPalette::Text, inherited.color(QPalette::ToolTipText));
    }
    m_box->setPalette(own);
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        showFocused(m_box->hasFocus() || m_box->lineEdit()->hasFocus());
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit enterPressed();
            return true; // the box never sees it, so it adds no item of its own
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
