#pragma once

#include <QStyledItemDelegate>

// Paints a navigator row: the folder icon, the flag, the caption in its own colour and, for every
// folder but home folders, the contact count in navy; a caption too long for the row ends in "…".
class FolderItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static const QColor kCountColour;           // navy
    static const QColor kDropFolderColour;      // the caption of the folder that last received contacts
    static const QColor kInactiveSelectionFill; // a selected folder of a navigator without the focus
    static const QColor kInactiveSelectionFrame;
    static const QColor kDropTargetFill;  // the folder a drag would land on
    static const QColor kDropTargetFrame; // its frame, and the line before or after a folder

    using QStyledItemDelegate::QStyledItemDelegate;

    // The rename box: a folder name keeps within its room in stored bytes, as the editor's fields do.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A caption cut short shows in full as the row's tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The caption and count as they fit in `width` pixels; `cut` when anything was shortened.
    struct ShownTexts {
        QString caption;
        QString count;
        bool cut;
    };
    static ShownTexts fitTexts(const QFontMetrics& metrics, const QModelIndex& index, int width);

    // The caption and count colours as painted, made readable on the row's background; exposed so the
    // rules are tested without pixels.
    static QColor captionColour(const QStyleOptionViewItem& option, const QModelIndex& index);
    static QColor countColour(const QStyleOptionViewItem& option, const QModelIndex& index);
    static QString countText(const QModelIndex& index); // "(n)", empty for home folders

private:
    static void paintDropMark(QPainter* painter, const QRect& rect, int place);
    static QColor rowBackground(const QStyleOptionViewItem& option, const QModelIndex& index);
    static bool isFocusedWithKeyboard(const QStyleOptionViewItem& option, const QModelIndex& index);
};
