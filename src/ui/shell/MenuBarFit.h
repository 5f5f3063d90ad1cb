#pragma once

#include <QObject>

class QMenuBar;
class QToolBar;

// Keeps the menu titles reachable: the maker's buttons in the menu bar's corner show their captions
// only while the titles and the captions both fit, then only their pictures, and hide when even
// those would push a title into the overflow.
class MenuBarFit final : public QObject {
    Q_OBJECT
public:
    MenuBarFit(QMenuBar* menuBar, QToolBar* cornerButtons);

    // Picks the buttons' look for the menu bar's present width.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int titlesWidth() const;

    QMenuBar* m_menuBar;
    QToolBar* m_buttons;
    bool m_fitting = false;
};
