/*
 * Declares a settings page whose four check boxes hold the visibility of the bars between load()
 * and save(), with no other state.
 */
#pragma once

#include "ui/shell/settings_pages/SettingsPage.h"

class QCheckBox;

// "Toolbars": shows or hides the main window's bars.
class ToolbarsPage final : public SettingsPage {
    Q_OBJECT
public:
    explicit ToolbarsPage(QWidget* parent = nullptr);
    void load(const SettingsStore& store) override;
    void save(SettingsStore& store) const override;

private:
    QCheckBox* m_mainToolbar;
    QCheckBox* m_navigatorBar;
    QCheckBox* m_contactListBar;
    QCheckBox* m_searchBar;
};
