#include "core/navigator/FolderLook.h"

namespace FolderLook {

QColor captionColour(quint32 textColor) {
    if (textColor == 0)
        return {};
    return QColor(int(textColor & 0xff), int((textColor >> 8) & 0xff), int((textColor >> 16) & 0xff));
}

quint32 recordValue(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16;
}

int shownIcon(const FolderRecord& record) {
    if (record.isHome())
        return 0;
    return (record.iconIndex() >= 1 && record.iconIndex() <= kLastIcon) ? record.iconIndex() : 1;
}

int flagPicture(const FolderRecord& record) {
    return (record.flagIndex() >= 1 && record.flagIndex() <= kLastFlagShown) ? record.flagIndex() - 1 : -1;
}

QString countText(const FolderRecord& record) {
    if (record.isHome())
        return {};
    return QStringLiteral("(%1)").arg(record.contactCount());
}

} // namespace FolderLook
