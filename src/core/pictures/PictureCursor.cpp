#include "core/pictures/PictureCursor.h"

void PictureCursor::reset(int count) {
    m_count = std::max(0, count);
    m_index = 0;
}

void PictureCursor::appended() {
    ++m_count;
    m_index = m_count - 1;
}

void PictureCursor::removedCurrent() {
    if (!hasCurrent())
        return;
    --m_count;
    m_index = std::min(std::max(m_index - 1, 0), m_count - 1);
}

bool PictureCursor::first() {
    return moveTo(0);
}

bool PictureCursor::last() {
    return moveTo(m_count - 1);
}

bool PictureCursor::previous() {
    return m_index > 0 && moveTo(m_index - 1);
}

bool PictureCursor::next() {
    return m_index < m_count - 1 && moveTo(m_index + 1);
}

bool PictureCursor::moveTo(int index) {
    if (m_count == 0 || index < 0 || index >= m_count)
        return false;
    m_index = index;
    return true;
}

QString PictureCursor::editorCountText(int count) {
    if (count == 1)
        return QStringLiteral("[ 1 image ] ");
    return QStringLiteral("[ %1 images ] ").arg(count);
}
