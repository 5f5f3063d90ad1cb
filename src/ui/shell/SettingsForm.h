#pragma once

#include <QDialog>
#include <QList>

class SettingsPage;
class SettingsStore;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The settings dialog: a tree of sections on the left, the chosen section's page on the right.
// "&Apply" stores every page into the settings store, writes the settings file and closes with OK;
// "&Cancel" closes and changes nothing. What the main window does with the new values follows
// `applied()`.
class SettingsForm final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPageCount = 12;

    explicit SettingsForm(SettingsStore& store, QWidget* parent = nullptr);

    int currentPage() const;

signals:
    // Every value is stored and the settings file written (store.errorString() tells a failed write).
    // The main window now switches the navigator's scrolling while dragging, shows the tray icon
    // exactly when minimizing to the tray, sets its minimum size (store.mainWindowMinimumSize()),
    // shows or hides its bars, repaints the navigator and the contact list, shows the
    // focused contact's card again and refreshes the command state.
    void applied();
    // The help button asks for this topic (a path under the help folder, HelpTopics style).
    void helpRequested(const QString& topic);

private:
    QWidget* buildSectionSide();
    QTreeWidgetItem* addSection(QTreeWidgetItem* parent, const QString& name, int page);
    void showSection(QTreeWidgetItem* item);
    void apply();
    void showEvent(QShowEvent* event) override;

    SettingsStore& m_store;
    QTreeWidget* m_sections;
    QLabel* m_heading;
    QStackedWidget* m_pages;
    QList<SettingsPage*> m_settingsPages;
};
