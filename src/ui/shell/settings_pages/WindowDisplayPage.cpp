/*
 * Edits how the main window snaps to the desktop edges, where it may be placed and how far it can
 * be resized. The snap distance depends on the snap check box: it is read-only while snapping is
 * off, both after a toggle and after load(). save() takes the state of all four controls, whether
 * or not the distance can be edited.
 */
#include "ui/shell/settings_pages/WindowDisplayPage.h"

#include "core/settings/SettingsStore.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"
#include "ui/shell/settings_pages/NumberField.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

// The limits of the distance come from SettingsStore, so the field and the store share one
// definition.
WindowDisplayPage::WindowDisplayPage(QWidget* parent)
    : SettingsPage(parent), m_snapToDesk(new QCheckBox(tr("Snap Quorvin to edges of desktop"), this)),
      m_snapThreshold(new NumberField(SettingsStore::kSnapThresholdLimits.lowest,
                                      SettingsStore::kSnapThresholdLimits.highest, this)),
      m_windowPosition(new ChoiceGroup(tr(" Window Position "), tr("Always keep Quorvin inside desktop area"),
                                       tr("Allow Quorvin to move outside desktop"), this)),
      m_windowSizing(new ChoiceGroup(tr(" Window Sizing "), tr("Allow full resizing"),
                                     tr("Limit resizing to minimum visibility"), this)) {
    m_snapToDesk->setObjectName(QStringLiteral("snapToDesk"));
    m_snapThreshold->setObjectName(QStringLiteral("snapThreshold"));
    m_windowPosition->setObjectName(QStringLiteral("windowPosition"));
    m_windowSizing->setObjectName(QStringLiteral("windowSizing"));
    connect(m_snapToDesk, &QCheckBox::toggled, this, [this](bool on) { m_snapThreshold->setReadOnly(!on); });

    // Created without a parent; addLayout() below hands it to the page's layout.
    auto* thresholdRow = new QHBoxLayout;
    // The left margin indents the row under the check box it belongs to.
    thresholdRow->setContentsMargins(20, 0, 0, 0);
    auto* thresholdLabel = new QLabel(tr("Number of pixels to edge"), this);
    thresholdLabel->setBuddy(m_snapThreshold);
    thresholdRow->addWidget(thresholdLabel);
    thresholdRow->addWidget(m_snapThreshold);
    thresholdRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_snapToDesk);
    layout->addLayout(thresholdRow);
    layout->addSpacing(8);
    layout->addWidget(m_windowPosition);
    layout->addWidget(m_windowSizing);
    layout->addStretch();
}

void WindowDisplayPage::load(const SettingsStore& store) {
    m_snapToDesk->setChecked(store.snapToDesk);
    // Needed besides the toggled connection, which stays silent when the loaded state equals the
    // present one, as with a fresh, unticked box and snapping off.
    m_snapThreshold->setReadOnly(!store.snapToDesk);
    m_snapThreshold->setValue(store.snapThreshold);
    // True selects the first text, keeping the window inside the desktop.
    m_windowPosition->chooseFirst(store.keepInsideDesktop);
    m_windowSizing->chooseFirst(store.allowFullResizing);
}

void WindowDisplayPage::save(SettingsStore& store) const {
    store.snapToDesk = m_snapToDesk->isChecked();
    // value() clamps, so a half-typed or empty field still yields a number within the limits.
    store.snapThreshold = m_snapThreshold->value();
    store.keepInsideDesktop = m_windowPosition->firstChosen();
    store.allowFullResizing = m_windowSizing->firstChosen();
}
