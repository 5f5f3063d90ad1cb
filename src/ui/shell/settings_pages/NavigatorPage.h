#pragma once

#include "ui/shell/settings_pages/SettingsPage.h"

class ChoiceGroup;

// "Navigator": folder sorting, duplicate folder names and scrolling while dragging.
class NavigatorPage final : public SettingsPage {
    Q_OBJECT
public:
    explicit NavigatorPage(QWidget* parent = nullptr);
    void load(const SettingsStore& store) override;
    void save(SettingsStore& store) const override;

private:
    ChoiceGroup* m_folderSorting;
    ChoiceGroup* m_folderNames;
    ChoiceGroup* m_scrolling;
};
