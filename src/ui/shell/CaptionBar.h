#pragma once

#include <QWidget>

class QLabel;
class QToolBar;

// The band above a pane: its caption (which begins with a blank) and a small toolbar at its right.
class CaptionBar : public QWidget {
    Q_OBJECT
public:
    CaptionBar(const QString& caption, QWidget* parent = nullptr);
    QString caption() const;
    QToolBar* toolBar() const { return m_toolBar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_caption = nullptr;
    QToolBar* m_toolBar = nullptr;
};
