#pragma once

#include "ui/shell/settings_pages/SettingsPage.h"

class ChoiceGroup;
class NumberField;
class QCheckBox;

// "Opening and Saving": backups, the last file at start, saving on exit, the timed auto-save and
// how the recent-files list names its files.
class OpeningSavingPage final : public SettingsPage {
    Q_OBJECT
public:
    explicit OpeningSavingPage(QWidget* parent = nullptr);
    void load(const SettingsStore& store) override;
    void save(SettingsStore& store) const override;

private:
    QCheckBox* m_makeBakFile;
    QCheckBox* m_openLastFile;
    QCheckBox* m_saveFileOnExit;
    QCheckBox* m_enableAutoSave;
    NumberField* m_autoSaveMinutes;
    ChoiceGroup* m_historyList;
};
