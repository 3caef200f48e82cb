// mirta54-cli-qt: the PDF output of `print` with Qt's PDF printer.
#include <QGuiApplication>
#include <QString>
#include <filesystem>
#include <iostream>

#include "cli/commands.h"
#include "cli/pdf_output.h"
#include "qtprint/qt_printer.h"

namespace mirta::cli {
namespace {

// Qt's own diagnostics (about the platform, fonts, run-time folders) are not
// the program's output; only fatal ones pass.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
}

}  // namespace

bool pdfPrinterLinked() { return true; }

int handOverToPdfPrinter() { return kExitFile; }

int printPdf(const Session& session, const std::string& path, reports::PrintRanges& ranges,
             const std::string& stamp, const std::function<void(reports::ReportJob&)>& print) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quietQtMessages);
  int argc = 1;
  char name[] = "mirta54-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  bool failed = false;
  {
    qtprint::PdfFilePrinter printer(QString::fromStdString(path),
                                    QString::fromStdString(session.app.FileTitle));
    reports::ReportJob job(printer, session, ranges, stamp);
    try {
      print(job);
    } catch (const reports::PrintError& e) {
      std::cerr << "Fehler " << e.what() << "\n";
      failed = true;
    }
  }
  if (failed) {
    std::error_code ec;
    std::filesystem::remove(path, ec);  // no half report left behind
    return kExitFile;
  }
  return kExitOk;
}

}  // namespace mirta::cli
