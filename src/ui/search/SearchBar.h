#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QComboBox;

// The search box of the search bar and its three buttons: Enter in the box asks for the first match
// and goes no further; the box takes the tooltip colours while it has the keyboard focus; the
// buttons can be pressed as the box's text and the history allow.
class SearchBar final : public QObject {
    Q_OBJECT
public:
    SearchBar(QComboBox* box, QAction* findFirst, QAction* findNext, QAction* clear, QObject* parent = nullptr);

    QString typedText() const;
    // The history as the box's drop-down list; the typed text stays.
    void showHistory(const QStringList& items);
    void clearText();

signals:
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateButtons();
    void showFocused(bool focused);

    QComboBox* m_box;
    QAction* m_findFirst;
    QAction* m_findNext;
    QAction* m_clear;
};
