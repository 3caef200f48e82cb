/*
 * Shows a standard comparison handed over by setComparison, which stores it, renews the captions,
 * writes the head lines and fills the table. fill builds rows_ in the order chosen in cboSort, and
 * print uses rows_, so the printout follows the same order as the screen. A click on a column
 * heading only changes cboSort's index, and that change alone triggers the refill. Export writes
 * the format that the chosen file's extension selects. The window's position and size are restored
 * on opening and remembered on closing under one key.
 */
#include "gui/compare/frmVergleich.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <ctime>

#include "compare/comparison_report.h"
#include "compare/comparison_table.h"
#include "compare/comparison_writers.h"
#include "files/project_file.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"
#include "qtprint/qt_printer.h"
#include "reports/printer.h"
#include "reports/report_job.h"

namespace mirta::gui {
namespace {
// The same key is used for restoring in the constructor and remembering in closeEvent.
const QString kMemoryKey = QStringLiteral("frmVergleich");
}

frmVergleich::frmVergleich(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmVergleich"));
  lblKopf = new QLabel(this);
  lblKopf->setObjectName(QStringLiteral("lblKopf"));
  lblKopf->setTextFormat(Qt::PlainText);
  lblKopf->setWordWrap(true);
  lblKopf->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbSort = new QLabel(this);
  cboSort = new QComboBox(this);
  cboSort->setObjectName(QStringLiteral("cboSort"));
  lbSort->setBuddy(cboSort);
  lstVergleich = new QTableWidget(this);
  lstVergleich->setObjectName(QStringLiteral("lstVergleich"));
  lstVergleich->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstVergleich->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstVergleich->setAlternatingRowColors(true);
  lstVergleich->verticalHeader()->setVisible(false);
  // A fixed row height of the font height plus 6 pixels.
  lstVergleich->verticalHeader()->setDefaultSectionSize(lstVergleich->fontMetrics().height() + 6);
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  cmdPrint = button("cmdPrint");
  cmdExport = button("cmdExport");
  cmdX = button("cmdX");

  auto* column = new QVBoxLayout(this);
  column->addWidget(lblKopf);
  auto* sortRow = new QHBoxLayout;
  sortRow->addWidget(lbSort);
  sortRow->addWidget(cboSort);
  sortRow->addStretch(1);
  column->addLayout(sortRow);
  column->addWidget(lstVergleich, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdExport);
  column->addLayout(buttons);
  setTabOrder(cboSort, lstVergleich);
  setTabOrder(lstVergleich, cmdPrint);
  setTabOrder(cmdPrint, cmdExport);

  setCaptions();
  keys_ = new KeyPreview(this);
  keys_->setCancelButton(cmdX);
  connect(cmdX, &QPushButton::clicked, this, &QWidget::close);
  connect(cboSort, &QComboBox::currentIndexChanged, this, [this] { fill(); });
  // Only headings that have a sort choice react; choosing the index already selected emits no
  // change, so the table stays as it is.
  connect(lstVergleich->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (auto choice = ComparisonSortChoiceOfColumn(static_cast<size_t>(section)))
      cboSort->setCurrentIndex(static_cast<int>(*choice));
  });
  connect(cmdPrint, &QPushButton::clicked, this, &frmVergleich::print);
  connect(cmdExport, &QPushButton::clicked, this, &frmVergleich::exportTable);

  // The default size applies only when nothing is remembered under the key.
  resize(1100, 640);
  shell_.windowMemory().restore(this, kMemoryKey, Remember::PositionAndSize);
  cboSort->setFocus();
}

frmVergleich::~frmVergleich() = default;

void frmVergleich::setCaptions() {
  const int sprak = session_.settings.Sprak;
  const bool fr = sprak == 1;
  setWindowTitle(qs(session_.app.Titel) +
                 lang(sprak, "      Vergleich mit Standard-Datei      ",
                      "      Comparaison avec fichier standard      ") +
                 qs(session_.app.FileTitle));
  lbSort->setText(lang(sprak, "&Sortieren nach", "&Trier par"));
  // Signals stay blocked while the combo is rebuilt, so clear and addItem do not refill the table
  // in the middle of the rebuild.
  const QSignalBlocker quiet(cboSort);
  // Keeps the chosen sort across the rebuild; on the first call the empty combo reports -1, which
  // becomes 0.
  const int current = std::max(cboSort->currentIndex(), 0);
  cboSort->clear();
  for (const ComparisonSortChoice& c : ComparisonSortChoices())
    cboSort->addItem(qs(fr ? c.french : c.german));
  cboSort->setCurrentIndex(current);
  cmdPrint->setText(lang(sprak, "&Drucken", "Im&primer"));
  cmdExport->setText(lang(sprak, "&Export...", "E&xporter..."));
  cmdX->setText(QStringLiteral("&X"));
  const std::vector<TableColumn> columns = ComparisonColumns(fr);
  lstVergleich->setColumnCount(static_cast<int>(columns.size()));
  QStringList headings;
  for (const TableColumn& c : columns)
    headings << qs(c.unit.empty() ? c.label : c.label + "\n[" + c.unit + "]");
  lstVergleich->setHorizontalHeaderLabels(headings);
}

void frmVergleich::setComparison(StandardComparison comparison) {
  comparison_ = std::move(comparison);
  // Captions are renewed because the window title includes the project's file title.
  setCaptions();
  const char sep = shell_.decimalSeparator();
  std::string head;
  for (const std::string& l : ComparisonHeadLines(*comparison_, session_.french(), sep)) head += l + "\n";
  // Drops the newline after the last head line.
  head.pop_back();
  lblKopf->setText(qs(head));
  fill();
}

void frmVergleich::fill() {
  // The table is emptied before the check, so a window without a comparison shows no rows.
  lstVergleich->setRowCount(0);
  rows_.clear();
  if (!comparison_) return;
  const auto& choices = ComparisonSortChoices();
  const size_t index = static_cast<size_t>(std::max(cboSort->currentIndex(), 0));
  // The index is clamped: -1 gives the first choice, an index past the end gives the last one.
  const ComparisonSortChoice& choice = choices[std::min(index, choices.size() - 1)];
  rows_ = ComparisonDisplayRows(*comparison_, choice.quantity, choice.sort);
  const std::vector<TableColumn> columns = ComparisonColumns(session_.french());
  const char sep = shell_.decimalSeparator();
  lstVergleich->setRowCount(static_cast<int>(rows_.size()));
  for (size_t r = 0; r < rows_.size(); ++r) {
    // Every row that is not a room, that is zones and the building, is shown bold.
    const bool total = rows_[r]->kind != ComparedRowKind::Room;
    for (size_t c = 0; c < columns.size(); ++c) {
      // Column 0 holds the row kind; every other column asks for its cell text by column index.
      const std::string text = c == 0 ? ComparisonKindLabel(rows_[r]->kind, session_.french())
                                      : ComparisonCellText(*rows_[r], c, sep);
      auto* item = new QTableWidgetItem(qs(text));
      if (columns[c].numeric) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (total) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
      }
      lstVergleich->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  lstVergleich->resizeColumnsToContents();
}

void frmVergleich::print() {
  if (!comparison_) return;
  QPrinter& device = shell_.printer();
  if (!shell_.dialogs().setupPrinter(this, device)) return;
  // The resolution is set after the setup dialog, so the choice made there does not replace it.
  device.setResolution(720);
  qtprint::QtPrinter printer(&device);
  try {
    PrintComparison(printer, session_, *comparison_, rows_, reports::makePrintStamp(std::time(nullptr)));
  } catch (const reports::PrintError& e) {
    // On a print error the job is abandoned before the message is shown.
    printer.abandonJob();
    shell_.dialogs().inform(this, qs(session_.app.Titel),
                            QStringLiteral("Fehler ") + QString::fromUtf8(e.what()), Icon::Critical);
  }
}

void frmVergleich::exportTable() {
  if (!comparison_) return;
  const int sprak = session_.settings.Sprak;
  const bool fr = sprak == 1;
  FileRequest request;
  request.title =
      qs(session_.app.Titel) + lang(sprak, "      Export Vergleich", "      Exporter comparaison");
  request.proposedPath = qs(ProposedComparisonPath(ProposedSaveAsPath(session_), fr));
  request.filters =
      qtFilters(fr ? QStringLiteral("Tableau CSV|*.csv|Classeur Excel|*.xlsx|JSON|*.json|")
                   : QStringLiteral("CSV-Tabelle|*.csv|Excel-Arbeitsmappe|*.xlsx|JSON|*.json|"));
  // csv is added when the typed name has no extension; the extension then picks the writer through
  // ScheduleFormatOfPath.
  request.defaultSuffix = QStringLiteral("csv");
  const std::optional<QString> chosen = shell_.dialogs().saveFile(this, request);
  if (!chosen) return;
  const std::string path = chosen->toStdString();
  // A decimal comma on screen: the CSV is made for a spreadsheet of that locale.
  const CsvOptions options{.decimalComma = shell_.decimalSeparator() == ','};
  std::string description;
  if (!WriteComparison(*comparison_, ScheduleFormatOfPath(path), path, options, fr, description)) {
    shell_.dialogs().inform(this, qs(session_.app.Titel),
                            qs((fr ? "Erreur lors de l'enregistrement de " : "Fehler beim Speichern von ") +
                               path + ": " + description),
                            Icon::Critical);
    return;
  }
  // Only a successful write reports the file in the main window's file line.
  shell_.setFileLine((fr ? "Fichier  " : "Datei  ") + path + (fr ? "  écrit" : "  geschrieben"));
}

void frmVergleich::closeEvent(QCloseEvent* event) {
  shell_.windowMemory().remember(this, kMemoryKey, Remember::PositionAndSize);
  QWidget::closeEvent(event);
}

}  // namespace mirta::gui
