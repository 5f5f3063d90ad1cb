#pragma once

#include "core/import/CsvPreview.h"

#include <QDialog>

class ContactDocument;
class ImportPreviewModel;
class MessagePresenter;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

// "Quorvin - Import CSV": the first lines of a CSV file in a grid whose column headers choose the
// contact field of each column; OK imports the whole file into the focused folder, with progress
// and Cancel on long files.
class ImportForm final : public QDialog {
    Q_OBJECT
public:
    ImportForm(ContactDocument& document, MessagePresenter& messages, QWidget* parent = nullptr);

    // Fills the grid and remembers the file for the import; the preview says what went wrong.
    // Without a separator, the one the file's first line uses is taken and shown.
    // Without a separator or an encoding, the file's own are taken.
    const CsvPreview& loadCsvPreview(const QString& fileName, char separator = 0, const QByteArray& encoding = {});
    // The target of each grid column.
    QList<int> columnTargets() const;
    void setColumnTarget(int column, int tag);
    // Targets from the header line's names.
    void matchColumns();
    // The target menu of a column, opened at a point of the screen.
    void openTargetMenu(int column, const QPoint& globalPos);
    // OK: imports the file, or says why not and stays open.
    void importCsvFile();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildButtons();
    QLayout* buildFileLine();
    void buildTargetMenu();
    void openMenuOfCurrentColumn();
    bool runImport();

    ContactDocument& m_document;
    MessagePresenter& m_messages;
    ImportPreviewModel* m_model;
    QTableView* m_grid;
    QComboBox* m_encoding;
    QComboBox* m_separator;
    QLabel* m_problem;
    QMenu* m_targetMenu;
    QString m_fileName;
    CsvPreview m_preview;
    int m_menuColumn = -1;
};
