/*
 * Gathers the settings for opening and saving files, among them a timed auto-save whose minutes
 * can be edited only while its check box is on. load() copies the store into the controls, a
 * toggle then locks or unlocks the minutes, and save() copies everything back.
 */
#include "ui/shell/settings_pages/OpeningSavingPage.h"

#include "core/settings/SettingsStore.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"
#include "ui/shell/settings_pages/NumberField.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// The auto-save check box and the minutes field start without a parent; adding them to the group
// box's layout below makes the group box their parent.
OpeningSavingPage::OpeningSavingPage(QWidget* parent)
    : SettingsPage(parent), m_makeBakFile(new QCheckBox(tr("Always create a backup file before saving"), this)),
      m_openLastFile(new QCheckBox(tr("Start with the last opened file"), this)),
      m_saveFileOnExit(new QCheckBox(tr("Automatically save current file on exit"), this)),
      m_enableAutoSave(new QCheckBox(tr("Save the current file every"))),
      m_autoSaveMinutes(
          new NumberField(SettingsStore::kAutoSaveMinutesLimits.lowest, SettingsStore::kAutoSaveMinutesLimits.highest)),
      m_historyList(new ChoiceGroup(tr(" Last Open Files History List "), tr("Show only filename"),
                                    tr("Show full path and filename"), this)) {
    m_makeBakFile->setObjectName(QStringLiteral("makeBakFile"));
    m_openLastFile->setObjectName(QStringLiteral("openLastFile"));
    m_saveFileOnExit->setObjectName(QStringLiteral("saveFileOnExit"));
    m_enableAutoSave->setObjectName(QStringLiteral("enableAutoSave"));
    m_autoSaveMinutes->setObjectName(QStringLiteral("autoSaveMinutes"));
    m_historyList->setObjectName(QStringLiteral("historyList"));

    auto* autoSave = new QGroupBox(tr(" Timed Auto Save "), this);
    auto* autoSaveRow = new QHBoxLayout(autoSave);
    autoSaveRow->addWidget(m_enableAutoSave);
    autoSaveRow->addWidget(m_autoSaveMinutes);
    autoSaveRow->addWidget(new QLabel(tr("mins"), autoSave));
    autoSaveRow->addStretch();
    // Read-only rather than disabled: the number cannot be edited, but it stays in the field and
    // is still saved.
    connect(m_enableAutoSave, &QCheckBox::toggled, this, [this](bool on) { m_autoSaveMinutes->setReadOnly(!on); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_makeBakFile);
    layout->addWidget(m_openLastFile);
    layout->addWidget(m_saveFileOnExit);
    layout->addSpacing(8);
    layout->addWidget(autoSave);
    layout->addWidget(m_historyList);
    layout->addStretch();
}

void OpeningSavingPage::load(const SettingsStore& store) {
    m_makeBakFile->setChecked(store.makeBakFile);
    m_openLastFile->setChecked(store.openLastFile);
    m_saveFileOnExit->setChecked(store.saveFileOnExit);
    m_enableAutoSave->setChecked(store.enableAutoSave);
    // Set here as well because toggled fires only on a change: a box that is already off and is
    // loaded as off emits nothing, and the minutes would stay editable.
    m_autoSaveMinutes->setReadOnly(!store.enableAutoSave);
    // setValue() clamps, so a stored number outside the limits is shown as the nearest limit.
    m_autoSaveMinutes->setValue(store.autoSaveMinutes);
    // True selects the bare filename, false the full path.
    m_historyList->chooseFirst(store.hidePathExtension);
}

void OpeningSavingPage::save(SettingsStore& store) const {
    store.makeBakFile = m_makeBakFile->isChecked();
    store.openLastFile = m_openLastFile->isChecked();
    store.saveFileOnExit = m_saveFileOnExit->isChecked();
    store.enableAutoSave = m_enableAutoSave->isChecked();
    // Read through value(), so an empty field is stored as the lowest limit, even with auto-save
    // off.
    store.autoSaveMinutes = m_autoSaveMinutes->value();
    store.hidePathExtension = m_historyList->firstChosen();
}
