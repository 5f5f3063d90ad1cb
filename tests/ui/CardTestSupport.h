#pragma once

#include "core/model/ContactRecord.h"
#include "core/settings/AppPaths.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A temporary data root for a card test: the data root and the XDG folders point into it, so no test
// touches the user's own files; themes and pictures are written into it.
class CardTestHome {
public:
    CardTestHome() {
        ::setenv("QUORVIN_HOME", qPrintable(dir.filePath(QStringLiteral("home"))), 1);
        ::setenv("XDG_CONFIG_HOME", qPrintable(dir.filePath(QStringLiteral("config"))), 1);
        ::setenv("XDG_DATA_HOME", qPrintable(dir.filePath(QStringLiteral("data"))), 1);
        QDir().mkpath(AppPaths::imagesFolder());
        QDir().mkpath(AppPaths::themesFolder());
    }

    QString themeFolder(const QString& theme) const { return AppPaths::themesFolder() + u'/' + theme; }

    // A theme folder with its "Theme.def" and the given pages ({file name, template text}).
    void addTheme(const QString& theme, const QList<QPair<QString, QByteArray>>& pages = {}) const {
        writeFile(themeFolder(theme) + QStringLiteral("/Theme.def"), QByteArray());
        for (const auto& page : pages)
            writeFile(themeFolder(theme) + u'/' + page.first, page.second);
    }

    static void writeFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // A small picture of one colour.
    static void writePicture(const QString& path, const QColor& colour, const char* format = "PNG") {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(path, format);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

// A contact with a name, a telephone number and an e-mail address.
inline ContactRecord sampleContact(const QString& name) {
    ContactRecord record;
    record.setText("Name", name);
    record.setText("Currency", QStringLiteral("EUR"));
    ListEntry phone(Layouts::phoneEntry);
    phone.setText("LabelName", QStringLiteral("Mobile"));
    phone.setText("TelephoneNumber", QStringLiteral("555 0100"));
    record.appendEntry(ListSlot::Telephone, phone);
    ListEntry mail(Layouts::emailEntry);
    mail.setText("LabelName", QStringLiteral("Home"));
    mail.setText("EMailAddress", name.toLower().remove(u' ') + QStringLiteral("@example.org"));
    record.appendEntry(ListSlot::EMails, mail);
    return record;
}
