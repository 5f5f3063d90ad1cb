#pragma once

#include <QWidget>

class SettingsStore;

// One page of the settings dialog: shows its part of the settings and stores it back on Apply.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void load(const SettingsStore& store) = 0;
    virtual void save(SettingsStore& store) const = 0;
};
