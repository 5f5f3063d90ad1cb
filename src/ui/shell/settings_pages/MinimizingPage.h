#pragma once

#include "ui/shell/settings_pages/SettingsPage.h"

class ChoiceGroup;

// "Minimizing": taskbar or tray, and saving on minimize.
class MinimizingPage final : public SettingsPage {
    Q_OBJECT
public:
    explicit MinimizingPage(QWidget* parent = nullptr);
    void load(const SettingsStore& store) override;
    void save(SettingsStore& store) const override;

private:
    ChoiceGroup* m_whereToMinimize;
    ChoiceGroup* m_saving;
};
