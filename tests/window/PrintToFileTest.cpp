// The real print dialog, driven offscreen: "Print to File (PDF)" sends the code window's listing
// into the file the user named.
#include "DeviceView.h"
#include "RealHost.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

class CodeView : public CDeviceView {
public:
    void HeaderNames(int, CString&, CString&) const override {}
};

// Answers the next print dialog with the file printer and `path`; records and closes any
// message box, so that nothing waits for a user.
struct DialogAnswers {
    std::string path;
    std::vector<std::string> messages;
    bool dialogSeen = false;
    QTimer timer;
    explicit DialogAnswers(std::string p) : path(std::move(p)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages.push_back(box->text().toStdString());
                box->reject();
            } else if (auto* d = qobject_cast<QPrintDialog*>(modal)) {
                dialogSeen = true;
                auto* printers = d->findChild<QComboBox*>("printers");
                auto* file = d->findChild<QLineEdit*>("filename");
                if (!printers || !file) {
                    d->reject();
                    return;
                }
                printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
                file->setText(QString::fromStdString(path));
                d->accept();
            }
        });
        timer.start(50);
    }
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pages of a PDF as the file's page objects count them.
int Pages(const std::string& pdf) {
    int n = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++n;
    return n;
}

} // namespace

TEST(PrintToFile, TheListingGoesIntoTheChosenFile) {
    RealHostSession session;
    fs::path folder = fs::temp_directory_path() / ("setwise-print-" + std::to_string(getpid()));
    fs::create_directories(folder);
    struct Case {
        const char* label;
        int lines;
        int pages; // at least
    } cases[] = {{"an empty listing is one empty page", 0, 1}, {"a long listing fills pages", 400, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fs::path pdf = folder / (std::to_string(c.lines) + ".pdf");
        std::string text;
        for (int i = 0; i < c.lines; ++i) text += "    MOV   A, #" + std::to_string(i) + "\r\n";
        WndState window;
        window.text = text.c_str();
        CodeView view;
        view.Attach(&window);
        DialogAnswers answers(pdf.string());
        view.OnFilePrint();
        view.Detach();
        EXPECT_TRUE(answers.dialogSeen);
        EXPECT_TRUE(answers.messages.empty()) << answers.messages.front();
        std::string data = Read(pdf);
        ASSERT_EQ(data.compare(0, 5, "%PDF-"), 0) << "no PDF at " << pdf;
        EXPECT_GE(Pages(data), c.pages);
    }
    fs::remove_all(folder);
}
