#pragma once

#include <QObject>

class SettingsStore;
class ShellEvents;
struct MainActions;
struct MainPanes;

// The four bars the "Toolbars" settings show or hide: the main toolbar band, the navigator's and the
// contact list's caption bars and the search bar. The View menu shows and hides two of them as well,
// so what is on the screen is put back into the store before the store is written or edited.
class MainBars final : public QObject {
    Q_OBJECT
public:
    MainBars(MainPanes& panes, MainActions& actions, ShellEvents& events, QObject* parent = nullptr);

    // Shows the bars the store names and sets the View menu's check marks to match.
    void apply(const SettingsStore& store);
    // The bars now shown into the store.
    void take(SettingsStore& store) const;

private:
    MainPanes& m_panes;
    MainActions& m_actions;
};
