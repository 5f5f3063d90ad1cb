#pragma once

#include "core/card/CardTexts.h"

#include <QTextBrowser>

struct RenderedCardPage;
class AddressOpener;
class QTextDocument;

// The record card view `fv2`: shows one rendered card page, or an empty card. Pictures of a page are
// read only from the page's theme folder and the images folder (see CardPictureSources); anything else
// shows as a placeholder box of the tag's size. Link clicks go to the address launcher.
class RecordCardView : public QTextBrowser {
    Q_OBJECT
public:
    explicit RecordCardView(QWidget* parent = nullptr);
    // Where clicked links go; the desktop until set.
    void setAddressOpener(AddressOpener& opener) { m_opener = &opener; }

    // The last step of showing a contact's card: the page's HTML, or the text saying its file is missing.
    // The page file of a found page becomes the base of its relative picture paths; a missing page leaves
    // the last one in place.
    void showPage(const RenderedCardPage& page);
    void showEmptyCard(EmptyCardReason reason);

    // The full path of the last page file shown; empty before the first.
    QString currentPageFile() const { return m_pageFile; }
    // The data root's "Data/Images" folder, the other folder pictures may come from.
    void setImagesFolder(const QString& folder) { m_imagesFolder = folder; }
    QString imagesFolder() const { return m_imagesFolder; }
    // The stored names of the shown contact's pictures, in list order: what the page's
    // "contact-picture:" tags show (see CardContactPictures). Set before the page is shown.
    void setContactPictures(const QStringList& storedNames) { m_pictures = storedNames; }

    // The picture answering an image request of the shown page; never a null image.
    QImage pictureFor(const QUrl& name) const;

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // A click on one of the contact's pictures on the page: its 0-based place in the list.
    void pictureClicked(int index);

private:
    void showHtml(const QString& html);
    void linkClicked(const QUrl& link);
    QImage contactPicture(int index, const QSize& tagSize) const;

    QString m_pageFile;
    QString m_imagesFolder;
    QStringList m_pictures;
    AddressOpener* m_opener;
};
