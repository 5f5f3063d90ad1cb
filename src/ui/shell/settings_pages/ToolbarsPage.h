#pragma once

#include <QWidget>

class QCheckBox;

// Which bars of the main window are shown. These follow the main window and are not stored.
struct ShownBars {
    bool mainToolbar = true;
    bool navigatorBar = true;   // the navigator's caption bar with its toolbar
    bool contactListBar = true; // the contact list's caption bar with its toolbar
    bool searchBar = true;
    bool operator==(const ShownBars&) const = default;
};

// "Toolbars": shows or hides the main window's bars.
class ToolbarsPage final : public QWidget {
    Q_OBJECT
public:
    explicit ToolbarsPage(QWidget* parent = nullptr);
    void load(const ShownBars& bars);
    ShownBars shownBars() const;

private:
    QCheckBox* m_mainToolbar;
    QCheckBox* m_navigatorBar;
    QCheckBox* m_contactListBar;
    QCheckBox* m_searchBar;
};
