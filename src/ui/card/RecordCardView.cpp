#include "ui/card/RecordCardView.h"

#include "core/card/CardContactPictures.h"
#include "core/card/CardPageRenderer.h"
#include "core/card/CardPictureSource.h"
#include "core/log/LogCategories.h"
#include "core/pictures/ThumbnailRule.h"
#include "core/settings/AppPaths.h"
#include "core/util/AddressLauncher.h"
#include "ui/card/EmptyCardPictures.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// What the view shows where a page sets nothing of its own.
void setRenderingDefaults(RecordCardView& view) {
    QFont font(QStringLiteral("Verdana"), 10);
    font.setStyleHint(QFont::SansSerif);
    view.setFont(font);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::blue);
    view.setPalette(palette);
    QTextDocument& document = *view.document();
    document.setDefaultStyleSheet(
        QStringLiteral("a { color: #0000ff; text-decoration: underline; }"
                       "pre, tt, code, kbd, samp { font-family: 'Courier New', monospace; font-size: 10pt; }"));
    document.setDocumentMargin(0);
}

struct ImageTag {
    QString source; // as written in the tag
    QSize size;     // as written in the tag; 0 where absent
};

// The <img> tag behind an image request: the document keeps each tag's source and size in its format.
ImageTag imageTagOf(const QTextDocument& document, const QUrl& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            if (QUrl(image.name()) == name)
                return {image.name(), QSize(qRound(image.width()), qRound(image.height()))};
        }
    }
    return {name.toString(), QSize()};
}

} // namespace

RecordCardView::RecordCardView(QWidget* parent)
    : QTextBrowser(parent), m_imagesFolder(AppPaths::imagesFolder()), m_opener(&AddressLauncher::desktopOpener()) {
    setObjectName(QStringLiteral("fv2"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setRenderingDefaults(*this);
    viewport()->setCursor(Qt::IBeamCursor);
    connect(this, &QTextBrowser::anchorClicked, this, &RecordCardView::linkClicked);
}

void RecordCardView::linkClicked(const QUrl& link) {
    const QString target = link.toString();
    if (const std::optional<int> index = CardContactPictures::indexOf(target)) {
        if (*index < m_pictures.size())
            emit pictureClicked(*index);
        return;
    }
    AddressLauncher::open(target, *m_opener);
}

void RecordCardView::showPage(const RenderedCardPage& page) {
    if (page.found)
        m_pageFile = page.pageFilePath;
    showHtml(CardContactPictures::numbered(page.html));
}

void RecordCardView::showEmptyCard(EmptyCardReason reason) {
    showHtml(CardTexts::emptyCardHtml(reason));
}

void RecordCardView::showHtml(const QString& html) {
    // Each rendering replaces the whole content, pictures included. Emptying and refilling the document
    // would hide and show the scroll bar again, laying the card out two or three times and making moves
    // through the list lag; holding the bar in place while the page goes in lays it out once.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHtml(html);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QImage RecordCardView::contactPicture(int index, const QSize& tagSize) const {
    const QString file = CardContactPictures::shownFile(m_imagesFolder, m_pictures, index);
    // The single pass of a contact without pictures: nothing at all, not even a box.
    if (file.isEmpty() && (index >= m_pictures.size() || m_pictures[index].isEmpty()))
        return EmptyCardPictures::placeholder({});
    const CardPictureSource source = CardPictureSources::resolve(file, QString(), {m_imagesFolder});
    QImage picture = CardPictureSources::read(source);
    if (!picture.isNull()) {
        // A picture without a thumbnail stands in for it at the thumbnail's size.
        const int side = ThumbnailRule::kThumbnailSide;
        if (picture.width() > side || picture.height() > side)
            picture = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return picture;
    }
    return EmptyCardPictures::placeholder(tagSize.isEmpty() ? QSize(64, 64) : tagSize);
}

QImage RecordCardView::pictureFor(const QUrl& name) const {
    const ImageTag tag = imageTagOf(*document(), name);
    if (const std::optional<int> index = CardContactPictures::indexOf(tag.source))
        return contactPicture(*index, tag.size);
    const QString pageFolder = m_pageFile.isEmpty() ? QString() : QFileInfo(m_pageFile).absolutePath();
    const CardPictureSource source = CardPictureSources::resolve(tag.source, pageFolder, {pageFolder, m_imagesFolder});
    if (source.kind == CardPictureSource::Kind::BuiltIn)
        return EmptyCardPictures::builtIn(source.builtIn);
    // The card shows an empty box in place of a refused picture and says nothing; the log names it.
    if (source.kind == CardPictureSource::Kind::File) {
        QString reason;
        if (QImage picture = CardPictureSources::read(source, &reason); !picture.isNull())
            return picture;
        qCWarning(lcCard).noquote() << "card picture" << source.filePath << "cannot be read:" << reason;
    } else if (!tag.source.isEmpty()) {
        qCWarning(lcCard).noquote() << "card picture" << tag.source << "of" << m_pageFile
                                    << "was refused: missing, not a PNG, JPEG or BMP file, or outside the theme "
                                       "and images folders";
    }
    return EmptyCardPictures::placeholder(tag.size);
}

QVariant RecordCardView::loadResource(int type, const QUrl& name) {
    // Never hand a request on: the document would read any file it names by itself.
    if (type != QTextDocument::ImageResource)
        return QString();
    return pictureFor(name);
}
