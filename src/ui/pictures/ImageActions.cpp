/*
 * Fills the struct's action pointers by calling make for each command with an object name, two
 * texts and an icon. No slot is connected here.
 */
#include "ui/pictures/ImageActions.h"

#include "ui/common/ActionMaking.h"

#include <QAction>

using namespace ActionMaking;
using Icons::Name;

// The pointers are null until this has run, so it must come before their first use. Call it once:
// a second call overwrites them without deleting the actions they pointed to.
void ImageActions::create(QWidget* o) {
    firstImage = make(o, "actionFirstImage", QStringLiteral("Go to First image"), Name::FirstImage,
                      QStringLiteral("First image"));
    previousImage = make(o, "actionPreviousImage", QStringLiteral("Go to Previous image"), Name::PreviousImage,
                         QStringLiteral("Previous image"));
    nextImage =
        make(o, "actionNextImage", QStringLiteral("Go to Next image"), Name::NextImage, QStringLiteral("Next image"));
    lastImage =
        make(o, "actionLastImage", QStringLiteral("Go to Last image"), Name::LastImage, QStringLiteral("Last image"));
    addImage = make(o, "actionAddImage", QStringLiteral("Add an image for selected contact"), Name::AddImage,
                    QStringLiteral("Add an image"));
    removeImage = make(o, "actionRemoveImage", QStringLiteral("Remove current image"), Name::RemoveImage,
                       QStringLiteral("Remove image"));
    showImage = make(o, "actionShowImage", QStringLiteral("Show current image in viewer"), Name::ImageViewer,
                     QStringLiteral("Show image in full size viewer"));
}
