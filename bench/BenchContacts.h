/*
 * Builds contact records from a running number and one random generator, singly through contact()
 * or packed into the folders of a tree through fill(). The number decides the regular parts, such
 * as the dates and how many phones a contact has, while the generator picks names, streets and
 * which optional parts appear. Every draw moves the generator on, so the same calls on a fresh
 * object repeat the same contacts, but a number alone does not identify one.
 */
#pragma once

#include "core/card/NotesDocument.h"
#include "core/model/ContactRecord.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"

#include <QStringList>
#include <QTextDocument>

#include <array>
#include <random>

// Realistic generated contacts for the benchmarks: names, addresses, phones, e-mails, notes and
// pictures on most contacts, from a fixed seed so every run measures the same file.
class BenchContacts {
public:
    explicit BenchContacts(unsigned seed = 1234) : random_(seed) {}

    ContactRecord contact(int number) {
        ContactRecord r;
        r.setSelected(number % 7 == 0);
        // A third of the names in scripts beyond Western Europe's.
        const QString name = number % 3 == 0 ? pick(worldNames()) + QLatin1Char(' ') + pick(worldNames())
                                             : pick(firstNames()) + QLatin1Char(' ') + pick(lastNames());
        r.setText("Name", name);
        r.setText("Nickname", pick(firstNames()).left(3));
        r.setText("CompanyName", pick(lastNames()) + QStringLiteral(" Ltd"));
        r.setText("JobTitle", QStringLiteral("Engineer"));
        r.setText("Currency", QStringLiteral("EUR"));
        r.setDate("DateEntered", 40000 + number % 5000);
        r.setDate("DateOfBirth", 20000 + number % 15000);
        r.setMoney("Salary", 30000.0L + number % 1000);
        addAddress(r, ListSlot::Home);
        if (chance(40))
            addAddress(r, ListSlot::Work);
        // One to three phones, the first being the default: number 5 gives 1 + 5 % 3 = 3.
        for (int i = 0, n = 1 + number % 3; i < n; ++i)
            addPhone(r, i == 0);
        // A second mail repeats the first one's address, since addMail derives it from the name
        // alone.
        for (int i = 0, n = 1 + number % 2; i < n; ++i)
            addMail(r, name, i == 0);
        if (chance(60)) {
            // The number chooses the text, so only the chance above uses up a draw. NumOfNotes
            // takes the length of the text, not a number of entries.
            const Notes& n = notes(number % 4);
            r.list(ListSlot::Notes) = n.stored;
            r.setInteger("NumOfNotes", n.length);
        }
        if (chance(80)) {
            ListEntry image(Layouts::imageEntry);
            image.setText("FileName", QStringLiteral("picture%1.jpg").arg(number));
            r.appendEntry(ListSlot::Images, image);
        }
        // Runs last because it reads the finished lists: an entry added after it would be missing
        // from its count field.
        for (const ListSlotInfo& info : allListSlots())
            if (info.entryLayout)
                r.setInteger(info.countField, static_cast<qint32>(r.entries(info.slot).size()));
        return r;
    }

    // A file of `folders` folders below the home folder with `contacts` contacts spread over them.
    void fill(FolderTree& tree, int folders, int contacts) {
        tree.buildNewFile();
        Folder* home = tree.first();
        // Drops the first child that buildNewFile put under the home folder, so that it does not
        // stand among the generated folders.
        tree.remove(home->child(0));
        for (int f = 0; f < folders; ++f) {
            Folder* folder = tree.addChild(home);
            folder->record.setFolderId(tree.takeNextFolderId());
            folder->record.setName(QStringLiteral("Folder %1").arg(f + 1));
            // The first folders take the remainder: 10 contacts in 3 folders give 4, 3 and 3. With
            // no folders the division is not reached.
            const int count = contacts / folders + (f < contacts % folders ? 1 : 0);
            QByteArray block;
            // Each folder starts at its own thousand, so numbers repeat between neighbouring
            // folders once one holds more than 1000 contacts.
            for (int c = 0; c < count; ++c)
                FolderContactBlock::append(block, contact(f * 1000 + c));
            folder->setContacts(std::move(block));
            folder->record.setContactCount(count);
        }
    }

private:
    struct Notes {
        QByteArray stored;
        qint32 length;
    };
    // Four stored notes documents of different lengths, made once.
    static const Notes& notes(int kind) {
        // Built on the first call and shared by later ones, so that generating many contacts does
        // not build a text document for each. The kind must lie between 0 and 3, as it indexes the
        // array directly.
        static const std::array<Notes, 4> documents = [] {
            std::array<Notes, 4> made;
            for (int k = 0; k < 4; ++k) {
                QTextDocument document;
                // The 49-character sentence, its closing space included, is repeated one to four
                // times, giving plain texts of 49 to 196 characters.
                document.setPlainText(
                    QStringLiteral("Met at the spring fair; prefers calls after six. ").repeated(1 + k));
                made[k] = {NotesDocument::save(document), NotesDocument::textLength(document)};
            }
            return made;
        }();
        return documents[kind];
    }

    static const QStringList& firstNames() {
        static const QStringList names = {QStringLiteral("Ann"),    QStringLiteral("Bob"),  QStringLiteral("Chloé"),
                                          QStringLiteral("Dmitri"), QStringLiteral("Eve"),  QStringLiteral("Farah"),
                                          QStringLiteral("Günter"), QStringLiteral("Hana"), QStringLiteral("Ivan"),
                                          QStringLiteral("Jo")};
        return names;
    }
    static const QStringList& lastNames() {
        static const QStringList names = {QStringLiteral("Smith"),  QStringLiteral("Jones"),  QStringLiteral("García"),
                                          QStringLiteral("Müller"), QStringLiteral("Okafor"), QStringLiteral("Tanaka"),
                                          QStringLiteral("Novak"),  QStringLiteral("Rossi")};
        return names;
    }
    static const QStringList& worldNames() {
        static const QStringList names = {
            QStringLiteral("Дмитрий"),      QStringLiteral("Иванова"), QStringLiteral("Σωκράτης"),
            QStringLiteral("Παπαδόπουλος"), QStringLiteral("Łukasz"),  QStringLiteral("Żółć"),
            QStringLiteral("王小明"),       QStringLiteral("李"),      QStringLiteral("山田"),
            QStringLiteral("김민준"),       QStringLiteral("محمد"),    QStringLiteral("כהן"),
            QStringLiteral("अनीता"),        QStringLiteral("Nguyễn")};
        return names;
    }
    // The list must not be empty, as its size is the divisor. A draw of 27 over the ten first
    // names gives index 7, "Hana". The returned reference stays valid because the name lists are
    // static.
    const QString& pick(const QStringList& list) { return list[static_cast<int>(random_() % list.size())]; }
    // The draw is reduced to 0 to 99, so chance(40) holds for 0 to 39.
    bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }

    void addAddress(ContactRecord& r, ListSlot slot) {
        ListEntry e(Layouts::addressEntry);
        e.setText("LabelName", QStringLiteral("Main"));
        e.setText("Street1", QStringLiteral("%1 High Street").arg(random_() % 200));
        e.setText("City", QStringLiteral("Leeds"));
        e.setText("ZipCode", QStringLiteral("LS1 4AP"));
        e.setText("Country", QStringLiteral("United Kingdom"));
        r.appendEntry(slot, e);
    }
    void addPhone(ContactRecord& r, bool isDefault) {
        ListEntry e(Layouts::phoneEntry);
        e.setText("LabelName", QStringLiteral("Mobile"));
        e.setText("CountryCode", QStringLiteral("44"));
        e.setText("AreaCode", QStringLiteral("113"));
        e.setText("TelephoneNumber", QString::number(4960000 + random_() % 10000));
        r.appendEntry(ListSlot::Telephone, e);
        // The contact's own Def fields repeat the values of the default entry, so a change to one
        // side has to be made on the other.
        if (isDefault) {
            r.setText("DefCountryCode", e.text("CountryCode"));
            r.setText("DefAreaCode", e.text("AreaCode"));
            r.setText("DefTelephoneNumber", e.text("TelephoneNumber"));
        }
    }
    void addMail(ContactRecord& r, const QString& name, bool isDefault) {
        ListEntry e(Layouts::emailEntry);
        e.setText("LabelName", QStringLiteral("Home"));
        e.setText("EMailAddress",
                  QString(name).replace(QLatin1Char(' '), QLatin1Char('.')) + QStringLiteral("@example.org"));
        r.appendEntry(ListSlot::EMails, e);
        if (isDefault)
            r.setText("DefEMailAddress", e.text("EMailAddress"));
    }

    std::mt19937 random_;
};
