#include "ui/editor/EditorImageBox.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/model/ListSlot.h"

#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* stepButton(Qt::ArrowType arrow, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

EditorImageBox::EditorImageBox(ContactWorkCopy& copy, const QString& stagingFolder, QWidget* parent)
    : QWidget(parent), m_copy(copy), m_stagingFolder(stagingFolder), m_picture(new QLabel(this)),
      m_count(new QLabel(this)), m_name(new QLabel(this)),
      m_previous(stepButton(Qt::LeftArrow, QStringLiteral("Previous image"), this)),
      m_next(stepButton(Qt::RightArrow, QStringLiteral("Next image"), this)) {
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(128, 128);
    m_picture->setStyleSheet(QStringLiteral("background: black; color: #c0c0c0;"));
    m_name->setAlignment(Qt::AlignCenter);
    m_count->setAlignment(Qt::AlignCenter);
    auto* steps = new QHBoxLayout;
    steps->addWidget(m_previous);
    steps->addWidget(m_count, 1);
    steps->addWidget(m_next);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_name);
    layout->addLayout(steps);
    connect(m_previous, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QToolButton::clicked, this, [this] { step(1); });
    showCurrent();
}

QString EditorImageBox::countText(int count) {
    if (count == 1)
        return QStringLiteral("[ 1 image ] ");
    return QStringLiteral("[ %1 images ] ").arg(count);
}

void EditorImageBox::step(int delta) {
    const int count = static_cast<int>(m_copy.entries(ListSlot::Images).size());
    const int wanted = m_current + delta;
    if (wanted < 0 || wanted >= count)
        return;
    m_current = wanted;
    showCurrent();
}

void EditorImageBox::showCurrent() {
    const auto& images = m_copy.entries(ListSlot::Images);
    const int count = static_cast<int>(images.size());
    m_current = std::clamp(m_current, 0, std::max(0, count - 1));
    m_count->setText(countText(count));
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current < count - 1);
    m_picture->clear();
    m_name->clear();
    if (count == 0) {
        m_picture->setText(QStringLiteral("No pictures"));
        return;
    }
    const QString name = images[m_current].text("FileName");
    m_name->setText(name);
    QImageReader reader(QDir(m_stagingFolder).filePath(name));
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (!picture.isNull())
        m_picture->setPixmap(QPixmap::fromImage(
            picture.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
