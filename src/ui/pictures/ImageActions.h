#pragma once

class QAction;
class QWidget;

// The image pane's commands of the toolbar, the pane's popup menu and the Contacts menu.
struct ImageActions {
    QAction* firstImage = nullptr;    // "First image" / "Go to First image"
    QAction* previousImage = nullptr; // "Previous image" / "Go to Previous image"
    QAction* nextImage = nullptr;     // "Next image" / "Go to Next image"
    QAction* lastImage = nullptr;     // "Last image" / "Go to Last image"
    QAction* addImage = nullptr;      // "Add an image" / "Add an image for selected contact"
    QAction* removeImage = nullptr;   // "Remove image" / "Remove current image"
    QAction* showImage = nullptr;     // "Show image in full size viewer" / "Show current image in viewer"

    void create(QWidget* owner);
};
