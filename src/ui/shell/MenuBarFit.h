#pragma once

#include <QObject>

class QMenuBar;
class QProxyStyle;
class QToolBar;

// Keeps the menu titles reachable: the maker's buttons in the menu bar's corner show their captions
// only while the titles and the captions both fit, then only their pictures, then hide; then the
// corner's small picture hides, and last the titles move closer together.
class MenuBarFit final : public QObject {
    Q_OBJECT
public:
    MenuBarFit(QMenuBar* menuBar, QToolBar* cornerButtons);

    // Picks the corner's look for the menu bar's present width.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Look { Captions, Pictures, NoButtons, NoCorner, CloseTitles };
    void apply(Look look);
    bool titlesFit() const;
    void relayOut();

    QMenuBar* m_menuBar;
    QToolBar* m_buttons;
    QProxyStyle* m_closeTitles;
    bool m_fitting = false;
};
