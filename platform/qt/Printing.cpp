/*
 * Implements printer setup, printer choice and plain text printing on QPrinter, and exports them
 * as a table of function pointers. The setup last accepted is kept in memory by Setup():
 * PrintSetup replaces it, and the other three functions read it. ChoosePrinter doesn't store its
 * result but returns a printer name or a file name, and Print takes these two as fields of the
 * job. Every call builds its own QPrinter, so nothing else carries over from one to the next.
 */
#include "Printing.h"

#include "WidgetTree.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace qthost {
namespace {

// What Print Setup chose; later print dialogs and jobs start from it.
struct PrinterSetup {
    QString printer; // empty: the system's default printer
    QPageSize paper; // invalid: the printer's own
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    // With withPrinter false only paper and orientation are applied, for jobs that bring their own
    // printer or file.
    void ApplyTo(QPrinter& p, bool withPrinter) const {
        if (withPrinter && !printer.isEmpty()) p.setPrinterName(printer);
        if (paper.isValid()) p.setPageSize(paper);
        p.setPageOrientation(orientation);
    }
};

// The printer and page setup dialog: the printer, its paper and the orientation.
class PrintSetupDialog : public QDialog {
public:
    explicit PrintSetupDialog(const PrinterSetup& setup) {
        setObjectName("printSetup");
        setWindowTitle("Print Setup");
        auto* layout = new QVBoxLayout(this);
        auto* printerBox = new QGroupBox("Printer", this);
        auto* printerForm = new QFormLayout(printerBox);
        printers_ = new QComboBox(printerBox);
        printers_->setObjectName("printer");
        printers_->addItems(QPrinterInfo::availablePrinterNames());
        QString current = setup.printer.isEmpty() ? QPrinterInfo::defaultPrinterName() : setup.printer;
        // findText gives -1 for a printer that is no longer installed, and the first one is
        // selected instead. With an empty list the index stays at -1 and the box is disabled.
        printers_->setCurrentIndex(std::max(0, printers_->findText(current)));
        printers_->setEnabled(printers_->count() > 0);
        printerForm->addRow("&Name:", printers_);
        layout->addWidget(printerBox);

        auto* row = new QHBoxLayout;
        auto* paperBox = new QGroupBox("Paper", this);
        auto* paperForm = new QFormLayout(paperBox);
        papers_ = new QComboBox(paperBox);
        papers_->setObjectName("paper");
        paperForm->addRow("Si&ze:", papers_);
        row->addWidget(paperBox, 1);
        auto* orientationBox = new QGroupBox("Orientation", this);
        auto* orientationLayout = new QVBoxLayout(orientationBox);
        // Radio buttons with the same parent exclude each other, so keeping a pointer to this one
        // is enough: Chosen reads it unchecked as landscape.
        portrait_ = new QRadioButton("P&ortrait", orientationBox);
        portrait_->setObjectName("portrait");
        auto* landscape = new QRadioButton("L&andscape", orientationBox);
        landscape->setObjectName("landscape");
        orientationLayout->addWidget(portrait_);
        orientationLayout->addWidget(landscape);
        (setup.orientation == QPageLayout::Landscape ? landscape : portrait_)->setChecked(true);
        row->addWidget(orientationBox);
        layout->addLayout(row);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);

        FillPapers(setup.paper.isValid() ? setup.paper : QPrinter().pageLayout().pageSize());
        // Connected last, because filling the printer list above already changes its index, at a
        // time when papers_ was not yet created. When the signal arrives, papers_ still holds the
        // old printer's list, so Chosen().paper is the size to carry over.
        connect(printers_, &QComboBox::currentIndexChanged, this, [this] { FillPapers(Chosen().paper); });
    }

    PrinterSetup Chosen() const {
        PrinterSetup s;
        // The name is stored even if it was only preselected as the system default, so after OK
        // the setup names that printer explicitly.
        s.printer = printers_->currentText();
        s.paper = papers_->currentData().value<QPageSize>();
        s.orientation = portrait_->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape;
        return s;
    }

private:
    // The sizes the printer takes (the common ones when it names none), keeping the choice.
    void FillPapers(const QPageSize& keep) {
        // An unknown or empty printer name yields a null QPrinterInfo, which reports no sizes and
        // so leads to the common ones.
        QList<QPageSize> sizes = QPrinterInfo::printerInfo(printers_->currentText()).supportedPageSizes();
        if (sizes.isEmpty())
            for (auto id : {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid, QPageSize::A3,
                            QPageSize::A4, QPageSize::A5, QPageSize::B5})
                sizes << QPageSize(id);
        // A size that the printer doesn't list is put on top, so indexOf below finds it. Keeping
        // A4 with a printer that lists Letter and Legal gives A4, Letter, Legal, with index 0
        // selected.
        if (!sizes.contains(keep)) sizes.prepend(keep);
        papers_->clear();
        for (const QPageSize& size : sizes) papers_->addItem(size.name(), QVariant::fromValue(size));
        papers_->setCurrentIndex(int(sizes.indexOf(keep)));
    }

    QComboBox* printers_;
    QComboBox* papers_;
    QRadioButton* portrait_;
};

// Returns a reference, so that the assignment in PrintSetup reaches the later calls. The object is
// created on first use.
PrinterSetup& Setup() {
    static PrinterSetup setup;
    return setup;
}

bool PrintSetup() {
    PrintSetupDialog d(Setup());
    if (d.exec() != QDialog::Accepted) return false;
    Setup() = d.Chosen();
    return true;
}

// Cancelling leaves both strings as they were. On acceptance the one that doesn't apply is
// emptied, which is how Print tells a file job from a printer job.
bool ChoosePrinter(CString& printerName, CString& outputFile) {
    QPrinter printer;
    Setup().ApplyTo(printer, true);
    QPrintDialog d(&printer);
    if (d.exec() != QDialog::Accepted) return false;
    // "Print to File (PDF)" leaves the printer and names a file.
    bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    printerName = toFile ? CString() : FromQt(printer.printerName());
    outputFile = toFile ? PathFromQt(printer.outputFileName()) : CString();
    return true;
}

// A printer chosen in the setup counts as a default even when the system has none.
bool HasDefaultPrinter() { return !Setup().printer.isEmpty() || !QPrinterInfo::defaultPrinter().isNull(); }

bool Print(const CPrintJob& job) {
    QPrinter printer;
    // The setup's printer is used only when the job names neither printer nor file. If the job has
    // both, the file wins below.
    Setup().ApplyTo(printer, job.printerName.IsEmpty() && job.outputFile.IsEmpty());
    if (!job.outputFile.IsEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PathToQt(job.outputFile));
    } else if (!job.printerName.IsEmpty()) {
        printer.setPrinterName(ToQt(job.printerName));
    }
    // This stops a job that has no usable printer. PDF output needs none and passes.
    if (!printer.isValid()) return false;
    printer.setDocName(FileTextToQt(job.docName));
    QTextDocument doc;
    // A fixed-pitch face keeps columns made with spaces lined up on paper.
    QFont f("Courier New");
    f.setPointSize(10);
    doc.setDefaultFont(f);
    QString text = FileTextToQt(job.text);
    text.replace("\r\n", "\n");
    doc.setPlainText(text);
    doc.print(&printer);
    return true;
}

// Filled by position, so the order must match the members of PrintFunctions. The table is static,
// and the pointer to it stays valid as long as the module is loaded.
const PrintFunctions kFunctions{&PrintSetup, &ChoosePrinter, &HasDefaultPrinter, &Print};

} // namespace
} // namespace qthost

// C linkage keeps the symbol name unmangled for a lookup by name, and default visibility exports
// it even in a build that hides symbols.
extern "C" __attribute__((visibility("default"))) const qthost::PrintFunctions* SetwisePrintFunctions() {
    return &qthost::kFunctions;
}
