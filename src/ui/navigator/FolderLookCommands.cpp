#include "ui/navigator/FolderLookCommands.h"

#include "ui/navigator/FolderTreeModel.h"
#include "ui/navigator/NavigatorCommands.h"
#include "ui/shell/AddressBookForm.h"

#include <QColorDialog>
#include <QTreeView>

namespace {

std::optional<QColor> askSystemColour(const QColor& current, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(current, parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

} // namespace

FolderLookCommands::FolderLookCommands(AddressBookForm& form)
    : QObject(&form), m_form(form), m_chooseColour(askSystemColour) {
    setObjectName(QStringLiteral("folderLookCommands"));
}

quint32 FolderLookCommands::recordValue(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16;
}

void FolderLookCommands::setIcon(int number) {
    Folder* focused = m_form.folderTree().focused();
    if (!focused || focused->record.isHome())
        return;
    focused->record.setIconIndex(number);
    m_form.folderTree().notifyChanged(focused);
    NavigatorCommands::markChanged(m_form);
}

void FolderLookCommands::setFlag(int number) {
    Folder* focused = m_form.folderTree().focused();
    if (!focused)
        return;
    focused->record.setFlagIndex(number);
    m_form.folderTree().notifyChanged(focused);
    NavigatorCommands::markChanged(m_form);
}

void FolderLookCommands::chooseCaptionColour() {
    Folder* focused = m_form.folderTree().focused();
    if (!focused)
        return;
    QColor current = FolderTreeModel::recordColour(focused->record.textColor());
    if (!current.isValid())
        current = m_form.panes().vst->palette().color(QPalette::Text);
    // Dialogs hold the auto-save clock while they are open.
    m_form.secondTimer()->stop();
    const std::optional<QColor> chosen = m_chooseColour(current, &m_form);
    m_form.secondTimer()->start();
    if (!chosen)
        return;
    focused->record.setTextColor(recordValue(*chosen));
    m_form.folderTree().notifyChanged(focused);
    NavigatorCommands::markChanged(m_form);
}
