#pragma once

#include "ui/editor/EditorPage.h"

// A section whose page is not built yet: it says so and changes nothing, so the working copy carries
// the section's data through an edit untouched.
class PlaceholderPage : public EditorPage {
    Q_OBJECT
public:
    PlaceholderPage(const QString& caption, EditorPageContext& context, QWidget* parent);
    void store() override {}
};
