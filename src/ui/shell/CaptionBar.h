#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QToolBar;

// The band above a pane: its caption (which begins with a blank) and a small toolbar at its right.
// The toolbar's look is the bar's own rule in every view: pictures with captions while they fit,
// pictures alone when they do not; some buttons are pictures alone always.
class CaptionBar : public QWidget {
    Q_OBJECT
public:
    CaptionBar(const QString& caption, QWidget* parent = nullptr);
    QString caption() const;
    QToolBar* toolBar() const { return m_toolBar; }

    // Buttons show their captions beside their pictures whenever the bar is wide enough.
    void showCaptionsWhenRoom();
    // These buttons never show a caption.
    void keepPictureOnly(const QList<QAction*>& actions);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitButtons();
    void setButtonStyle(Qt::ToolButtonStyle style);

    QLabel* m_caption = nullptr;
    QToolBar* m_toolBar = nullptr;
    bool m_captionsWhenRoom = false;
    QList<QAction*> m_pictureOnly;
};
