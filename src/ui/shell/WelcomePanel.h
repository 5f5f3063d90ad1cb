#pragma once

#include <QWidget>

// Shown in place of the contact pane while a home folder is focused: how to begin, and where help is.
class WelcomePanel : public QWidget {
    Q_OBJECT
public:
    explicit WelcomePanel(QWidget* parent = nullptr);

signals:
    void helpRequested();
    void supportMailRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
};
