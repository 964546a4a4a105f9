#include "Printing.h"

#include "WidgetTree.h"

#include <QFont>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace qthost {
namespace {

bool ChoosePrinter(CString& printerName, CString& outputFile) {
    QPrinter printer;
    QPrintDialog d(&printer);
    if (d.exec() != QDialog::Accepted) return false;
    // "Print to File (PDF)" leaves the printer and names a file.
    bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    printerName = toFile ? CString() : FromQt(printer.printerName());
    outputFile = toFile ? FromQt(printer.outputFileName()) : CString();
    return true;
}

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool Print(const CPrintJob& job) {
    QPrinter printer;
    if (!job.outputFile.IsEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ToQt(job.outputFile));
    } else if (!job.printerName.IsEmpty()) {
        printer.setPrinterName(ToQt(job.printerName));
    }
    if (!printer.isValid()) return false;
    printer.setDocName(ToQt(job.docName));
    QTextDocument doc;
    QFont f("Courier New");
    f.setPointSize(10);
    doc.setDefaultFont(f);
    QString text = ToQt(job.text);
    text.replace("\r\n", "\n");
    doc.setPlainText(text);
    doc.print(&printer);
    return true;
}

const PrintFunctions kFunctions{&ChoosePrinter, &HasDefaultPrinter, &Print};

} // namespace
} // namespace qthost

extern "C" __attribute__((visibility("default"))) const qthost::PrintFunctions* SetwisePrintFunctions() {
    return &qthost::kFunctions;
}
