#include "../core/ContactFixtures.h"
#include "CardTestSupport.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/document/ContactDocument.h"
#include "core/import/CsvEncoding.h"
#include "core/import/ImportTarget.h"
#include "core/model/FolderContactBlock.h"
#include "core/settings/SettingsFile.h"
#include "core/shell/HelpTopics.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/common/FileChooser.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/import/CsvExportAttachment.h"
#include "ui/import/ImportForm.h"
#include "ui/import/ImportPreviewModel.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainPanes.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace ImportTarget;

class TestImportForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void previewsAHundredFiftyRowsAndImportsEveryLine();
    void headerMenuChoosesTargetsAndColours();
    void keyboardOpensTheMenuOfTheCurrentColumn();
    void warnsWithoutTargetsAndStaysOpen();
    void matchColumnsReadsExportHeaders_data();
    void matchColumnsReadsExportHeaders();
    void cancelKeepsTheContactsImportedSoFar();
    void showsTheEncodingAndRemembersItsPlace();
    void theContactListShowsTheImportedContacts();
    void previewModelKeepsTheModelContract();
    void separatorIsShownAndTheUsersChoiceReloadsThePreview();
    void exportToCsvWritesTheFocusedFolder();

private:
    QString write(const QByteArray& bytes);
    std::vector<ContactRecord> folderContacts() const;

    QTemporaryDir m_home;
    ContactDocument* m_document = nullptr;
    Folder* m_folder = nullptr;
};

void TestImportForm::initTestCase() {
    useAsHome(m_home);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestImportForm::init() {
    delete m_document;
    m_document = new ContactDocument(this);
    m_document->newFile();
    m_folder = m_document->tree().next(m_document->tree().first());
    m_document->tree().setFocused(m_folder);
    g_messages.clear();
}

QString TestImportForm::write(const QByteArray& bytes) {
    static int n = 0;
    const QString path = m_home.filePath(QStringLiteral("in%1.csv").arg(++n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    return path;
}

std::vector<ContactRecord> TestImportForm::folderContacts() const {
    return FolderContactBlock::unpack(*m_folder->readContacts()).contacts;
}

QByteArray linesOf(int count) {
    QByteArray csv = "Name,Phone,Mail\r\n";
    for (int i = 1; i < count; ++i)
        csv += "Person " + QByteArray::number(i) + ",555-" + QByteArray::number(i) + ",p@x.org\r\n";
    return csv;
}

void TestImportForm::previewsAHundredFiftyRowsAndImportsEveryLine() {
    ImportForm form(*m_document, g_messages);
    form.loadCsvPreview(write(linesOf(300)));
    auto* grid = form.findChild<QTableView*>(QStringLiteral("sgImport"));
    QCOMPARE(grid->model()->rowCount(), 150);
    QCOMPARE(grid->model()->columnCount(), 3);
    QCOMPARE(grid->columnWidth(0), 100);
    form.setColumnTarget(0, FullName);
    QStringList captions;
    connect(&form, &QWidget::windowTitleChanged, this, [&](const QString& title) { captions << title; });
    form.show();
    form.importCsvFile();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(captions, QStringList({"Importing... 50", "Importing... 100", "Importing... 150", "Importing... 200",
                                    "Importing... 250"}));
    const std::vector<ContactRecord> contacts = folderContacts();
    QCOMPARE(contacts.size(), std::size_t(299));
    QCOMPARE(contacts.back().text("Name"), QStringLiteral("Person 299"));
    QCOMPARE(m_folder->record.contactCount(), 299);
    QVERIFY(m_document->isModified());
}

void TestImportForm::headerMenuChoosesTargetsAndColours() {
    ImportForm form(*m_document, g_messages);
    form.loadCsvPreview(write(linesOf(5)));
    form.show();
    auto* grid = form.findChild<QTableView*>(QStringLiteral("sgImport"));
    QAbstractItemModel* model = grid->model();
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Unused"));
    const QColor grey = form.palette().color(QPalette::Window);
    QCOMPARE(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), grey);
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 10, 5));
    auto* menu = form.findChild<QMenu*>(QStringLiteral("targetMenu"));
    QTRY_VERIFY(menu->isVisible());
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items.size(), 55);
    QCOMPARE(items.mid(0, 3), QStringList({"Unused", "-", "Full Name"}));
    QCOMPARE(items.at(7), QStringLiteral("-"));
    QCOMPARE(items.at(15), QStringLiteral("-"));
    QCOMPARE(items.mid(19, 11), QStringList({"-", "Name - First", "Name - Middle", "Name - Last", "-", "Company",
                                             "Job Title", "Department", "-", "Notes", "-"}));
    QCOMPARE(items.mid(30, 6),
             QStringList({"Birthday", "Anniversary", "Birthday - Year", "Birthday - Month", "Birthday - Day", "-"}));
    QCOMPARE(items.at(43), QStringLiteral("-")); // after the work address
    QCOMPARE(items.mid(44), QStringList({"E-Mail address 2", "E-Mail address 3", "Telephone Number 2",
                                         "Telephone Number 3", "Work Telephone", "Other Telephone", "Pager Number", "-",
                                         "Label of the Next Column", "-", "Home Page URL 2"}));
    menu->actions().at(14)->trigger(); // "Address - Country"
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Address - Country"));
    QCOMPARE(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(form.columnTargets(), QList<int>({Unused, Country, Unused}));
    menu->hide();
}

void TestImportForm::keyboardOpensTheMenuOfTheCurrentColumn() {
    ImportForm form(*m_document, g_messages);
    form.loadCsvPreview(write(linesOf(5)));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* grid = form.findChild<QTableView*>(QStringLiteral("sgImport"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 2));
    QTest::keyClick(grid, Qt::Key_F4);
    auto* menu = form.findChild<QMenu*>(QStringLiteral("targetMenu"));
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Down); // from "Unused" to "Full Name"
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(form.columnTargets().value(2), int(FullName));
}

void TestImportForm::warnsWithoutTargetsAndStaysOpen() {
    ImportForm form(*m_document, g_messages);
    form.loadCsvPreview(write(linesOf(5)));
    form.show();
    form.importCsvFile();
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked().first().kind, MessageKind::Warning);
    QCOMPARE(g_messages.asked().first().text,
             QStringLiteral("Please define which columns data goes to which field by clicking on the column headers."));
    QCOMPARE(g_messages.asked().first().helpTopic, HelpTopics::importing()); // a page that exists and says how
    QVERIFY(QFileInfo::exists(QStringLiteral(QUORVIN_TEST_SOURCES "/../data/Help/") +
                              HelpTopics::importing().replace(u'\\', u'/')));
    QVERIFY(form.isVisible());
    QVERIFY(folderContacts().empty());
}

void TestImportForm::matchColumnsReadsExportHeaders_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QList<int>>("targets");
    QTest::newRow("google") << QByteArray("Name,Given Name,E-mail 1 - Value,Phone 1 - Value,Address 1 - City,Nickname")
                            << QList<int>({FullName, FirstName, EMail, Telephone, City, Nickname});
    QTest::newRow("outlook") << QByteArray("First Name,Last Name,E-mail Address,Mobile Phone,Business Fax,Home Street")
                             << QList<int>({FirstName, LastName, EMail, Mobile, Fax, Street1});
}

void TestImportForm::matchColumnsReadsExportHeaders() {
    QFETCH(QByteArray, header);
    QFETCH(QList<int>, targets);
    ImportForm form(*m_document, g_messages);
    form.loadCsvPreview(write(header + "\r\na,b,c,d,e,f\r\n"));
    QCOMPARE(form.columnTargets(), QList<int>(targets.size(), Unused)); // nothing until asked
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnMatch")), Qt::LeftButton);
    QCOMPARE(form.columnTargets(), targets);
}

void TestImportForm::cancelKeepsTheContactsImportedSoFar() {
    ImportForm form(*m_document, g_messages);
    form.loadCsvPreview(write(linesOf(1000)));
    form.setColumnTarget(0, FullName);
    form.show();
    QTimer::singleShot(0, &form,
                       [&form] { form.findChild<QProgressDialog*>(QStringLiteral("importProgress"))->cancel(); });
    form.importCsvFile();
    QCOMPARE(folderContacts().size(), std::size_t(50));
    QCOMPARE(m_folder->record.contactCount(), 50);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TestImportForm::showsTheEncodingAndRemembersItsPlace() {
    {
        ImportForm form(*m_document, g_messages);
        form.loadCsvPreview(write(QStringLiteral("Name\nZo\u00eb\n").toUtf8()));
        auto* encoding = form.findChild<QComboBox*>(QStringLiteral("encoding"));
        QCOMPARE(encoding->currentText(), QStringLiteral("Unicode (UTF-8)"));
        auto* grid = form.findChild<QTableView*>(QStringLiteral("sgImport"));
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Zo\u00eb"));
        // Picking another encoding shows the file read with it at once.
        encoding->setCurrentIndex(encoding->findData(QByteArray(CsvEncoding::kWestern)));
        emit encoding->activated(encoding->currentIndex());
        QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Zo\u00c3\u00ab"));
        form.show();
        form.resize(700, 450);
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
    const auto settings = SettingsFile::open();
    settings->beginGroup(QStringLiteral("ImportForm"));
    QCOMPARE(settings->value(QStringLiteral("MainWindow.Width")).toInt(), 700);
    ImportForm again(*m_document, g_messages);
    QCOMPARE(again.width(), 700);
}

// In the main window the focused folder's contacts are in the list: they are packed before the
// import, and the list shows the folder's own contacts and the new ones after it.
void TestImportForm::theContactListShowsTheImportedContacts() {
    CardTestHome home;
    home.addTheme(QStringLiteral("Default"), {{QStringLiteral("Home.htm"), "<body>|~Field=Name|</body>"}});
    AddressBookForm form(&g_messages);
    AttachedParts::contactsAndCard(form, *AttachedParts::navigator(form));
    form.startUp();
    ContactDocument& document = form.document();
    addFolder(document.tree(), nullptr, QStringLiteral("Friends"), 7,
              {makeContact(QStringLiteral("Old")), makeContact(QStringLiteral("Older"))});
    Folder* friends = document.tree().next(document.tree().next(document.tree().first()));
    document.tree().setFocused(friends);
    auto& list = *qobject_cast<ContactListView*>(form.panes().contactListView);
    QCOMPARE(list.contacts()->contactCount(), 2);
    list.contacts()->contact(0)->setText("Nickname", QStringLiteral("changed in the list"));
    ImportForm importer(document, g_messages, &form);
    importer.loadCsvPreview(write("Name\nNew\n"));
    importer.setColumnTarget(0, FullName);
    importer.importCsvFile();
    QCOMPARE(list.contacts()->contactCount(), 3);
    QCOMPARE(friends->record.contactCount(), 3);
    QStringList names;
    for (int row = 0; row < 3; ++row)
        names << list.contacts()->contact(row)->text("Name") + QLatin1Char('/') +
                     list.contacts()->contact(row)->text("Nickname");
    names.sort();
    QCOMPARE(names, QStringList({"New/", "Old/changed in the list", "Older/"}));
    QVERIFY(document.isModified());
}

// Every change of the preview (a file read, a target set, the rows dropped for an import, a file of
// another width) keeps the rules views rely on.
void TestImportForm::previewModelKeepsTheModelContract() {
    ImportPreviewModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPreview({{"Name", "Phone", "Mail"}, {"Ann", "1", "a@x.org"}, {"Bob"}}, 3);
    QCOMPARE(model.rowCount(), 3);
    model.setTarget(1, Telephone);
    QCOMPARE(model.target(1), int(Telephone));
    model.clearRows();
    QCOMPARE(model.rowCount(), 0);
    model.setPreview({{"One"}, {"Two"}}, 1);
    QCOMPARE(model.columnCount(), 1);
    model.setPreview({}, 0);
    QCOMPARE(model.rowCount(), 0);
}

void TestImportForm::separatorIsShownAndTheUsersChoiceReloadsThePreview() {
    ImportForm form(*m_document, g_messages);
    form.loadCsvPreview(write("Name;City\r\nAnn;Oslo\r\n"));
    auto* separator = form.findChild<QComboBox*>(QStringLiteral("separator"));
    auto* grid = form.findChild<QTableView*>(QStringLiteral("sgImport"));
    QCOMPARE(separator->currentText(), QStringLiteral("Semicolon"));
    QCOMPARE(grid->model()->columnCount(), 2);
    separator->setCurrentIndex(separator->findText(QStringLiteral("Comma")));
    emit separator->activated(separator->currentIndex());
    QCOMPARE(grid->model()->columnCount(), 1);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Ann;Oslo"));
    form.setColumnTarget(0, FullName);
    form.importCsvFile();
    QCOMPARE(folderContacts().at(0).text("Name"), QStringLiteral("Ann;Oslo"));
}

void TestImportForm::exportToCsvWritesTheFocusedFolder() {
    AddressBookForm form(&g_messages);
    ContactDocument& document = form.document();
    document.newFile();
    Folder* folder = document.tree().next(document.tree().first());
    folder->setContacts(blockOf({makeContact(QStringLiteral("Smith, Ann"))}));
    folder->record.setContactCount(1);
    document.tree().setFocused(folder);
    QAction exportCsv;
    const QString path = m_home.filePath(QStringLiteral("out.csv"));
    attachCsvExport(form, exportCsv, FileChooser{[&path](const FileChooser::Request& request) {
                        return request.purpose == FileChooser::Purpose::Write ? path : QString();
                    }});
    exportCsv.trigger();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray csv = written.readAll();
    QVERIFY(csv.startsWith("Name,Given Name,"));
    QVERIFY2(csv.contains("\r\n\"Smith, Ann\","), csv.constData());
}

QTEST_MAIN(TestImportForm)
#include "tst_importform.moc"
