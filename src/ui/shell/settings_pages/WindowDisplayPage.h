#pragma once

#include "ui/shell/settings_pages/SettingsPage.h"

class ChoiceGroup;
class NumberField;
class QCheckBox;

// "Window/Display": snapping to the desktop edges, keeping inside the desktop and resizing.
class WindowDisplayPage final : public SettingsPage {
    Q_OBJECT
public:
    explicit WindowDisplayPage(QWidget* parent = nullptr);
    void load(const SettingsStore& store) override;
    void save(SettingsStore& store) const override;

private:
    QCheckBox* m_snapToDesk;
    NumberField* m_snapThreshold;
    ChoiceGroup* m_windowPosition;
    ChoiceGroup* m_windowSizing;
};
