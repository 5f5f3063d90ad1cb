#pragma once

class EditorPage;
struct EditorPageContext;
class QWidget;

namespace EditorPageFactory {

// The page of a section, loaded from the context's working copy; nullptr for a number outside the
// sections.
EditorPage* create(int page, EditorPageContext& context, QWidget* parent);

} // namespace EditorPageFactory
