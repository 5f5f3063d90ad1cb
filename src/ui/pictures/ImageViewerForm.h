#pragma once

#include "ui/pictures/ViewerSource.h"

#include <QDialog>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class ZoomView;
struct ViewerStrip;

// "Quorvin - Image Viewer": one contact's pictures at full size, with the strip of thumbnails, zoom,
// fit, panning and Save as. Its place, fit mode and save folder are kept under "ABImageViewer".
class ImageViewerForm : public QDialog {
    Q_OBJECT
public:
    explicit ImageViewerForm(ViewerSource source, QWidget* parent = nullptr);

    // Loads a picture into the large view; a missing or unreadable file leaves it empty.
    void openPicture(const QString& path);
    void fitPicture();
    QString positionText() const;
    const QString& shownFile() const { return m_shownFile; }
    ZoomView* zoomView() const { return m_view; }

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildActions();
    QWidget* buildHeader();
    QWidget* buildStrip();
    QWidget* buildButtons();
    void fillStrip();
    void stripRowFocused(int row);
    void stepTo(int row);
    void updateStates();
    void setFitMode(bool on);
    void originalSize();
    void saveAs();
    void readSettings();
    void writeSettings() const;

    ViewerSource m_source;
    ZoomView* m_view;
    QListWidget* m_strip = nullptr;
    QLabel* m_position = nullptr;
    QWidget* m_stripPanel = nullptr;
    QString m_shownFile;
    QString m_saveFolder;
    bool m_fitMode = false;
    int m_current = 0;
    int m_count = 0;
    QAction* m_fit = nullptr;
    QAction* m_original = nullptr;
    QList<QAction*> m_back;   // First and Previous
    QList<QAction*> m_onward; // Last and Next
};
