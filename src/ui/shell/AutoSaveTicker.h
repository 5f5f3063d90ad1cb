#pragma once

#include "core/storage/AutoSaveClock.h"

#include <QObject>

#include <functional>

class AddressBookForm;

// The timed auto-save on the main window's one-second timer: the count-down in the message panel
// during the last minute, then the Save command.
class AutoSaveTicker : public QObject {
    Q_OBJECT
public:
    using Save = std::function<bool()>;

    AutoSaveTicker(AddressBookForm& form, Save save, QObject* parent = nullptr);

    // Tests drive the count-down with their own clock; the last-save time becomes its now.
    void setClock(AutoSaveClock::Clock clock);
    // The last-save time becomes now.
    void restart() { m_clock.restart(); }
    // While a write runs the ticks wait.
    void setSaving(bool on) { m_saving = on; }
    bool isSaving() const { return m_saving; }

public slots:
    void tick();

private:
    AddressBookForm& m_form;
    Save m_save;
    AutoSaveClock m_clock;
    bool m_saving = false;
};
