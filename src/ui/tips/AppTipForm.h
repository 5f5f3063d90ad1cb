#pragma once

#include "core/tips/TipCycle.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class SettingsStore;

// The tips window: one tip of the tips file at a time, continuing after the tip shown when it was
// last closed ("LastHintletIndex" in the "AppTipForm" group), and the check box that turns the
// opening at start-up off.
class AppTipForm final : public QDialog {
    Q_OBJECT
public:
    // Reads the tips anew and continues where the last opening stopped.
    explicit AppTipForm(const QString& tipsPath, QWidget* parent = nullptr);

    // Both openings: the check box shows the opposite of "ShowAppTipsOnStartup" and sets it on close.
    static void run(SettingsStore& settings, QWidget* parent);

    bool hiddenAtStart() const;
    void setHiddenAtStart(bool hidden);
    const TipCycle& cycle() const { return m_cycle; }

    void done(int result) override;

private:
    QWidget* buildBanner();
    QLayout* buildButtons();
    void showTip();

    TipCycle m_cycle;
    QLabel* m_counter = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QCheckBox* m_hideAtStart = nullptr;
};
