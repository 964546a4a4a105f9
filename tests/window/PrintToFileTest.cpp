// The real print dialog, driven offscreen: "Print to File (PDF)" sends the code window's listing
// into the file the user named.
#include "DeviceView.h"
#include "RealHost.h"
#include "afxdoc.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

// Answers the next print dialog with the file printer and `path`, and the print setup with
// `paper` and `landscape`; records and closes any message box, so that nothing waits for a user.
struct DialogAnswers {
    std::string path;
    std::vector<std::string> messages;
    bool dialogSeen = false, setupSeen = false;
    QString paper;
    bool landscape = false;
    QTimer timer;
    explicit DialogAnswers(std::string p) : path(std::move(p)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QDialog*>(modal); d && d->objectName() == "printSetup") {
                setupSeen = true;
                auto* papers = d->findChild<QComboBox*>("paper");
                auto* orientation = d->findChild<QRadioButton*>(landscape ? "landscape" : "portrait");
                if (!papers || !orientation || papers->findText(paper) < 0) {
                    d->reject();
                    return;
                }
                papers->setCurrentIndex(papers->findText(paper));
                orientation->click();
                d->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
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

// The page size of the first page of a PDF in points, as its media box gives it.
std::string MediaBox(const std::string& pdf) {
    QRegularExpressionMatch m =
        QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(QString::fromLatin1(pdf));
    if (!m.hasMatch()) return "none";
    return std::to_string(qRound(m.captured(1).toDouble())) + "x" + std::to_string(qRound(m.captured(2).toDouble()));
}

// File > Print Setup (the application's handler) shows the printer and page setup; the paper
// and orientation chosen there go into the prints that follow.
TEST(PrintSetup, ThePaperAndOrientationChosenGoIntoLaterPrints) {
    RealHostSession session;
    fs::path folder = fs::temp_directory_path() / ("setwise-setup-" + std::to_string(getpid()));
    fs::create_directories(folder);
    CWinApp app("real_window_tests");
    struct Case {
        const char* paper;
        bool landscape;
        const char* media; // points
    } cases[] = {{"Legal", true, "1008x612"}, {"A5", false, "420x595"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        fs::path pdf = folder / (std::string(c.paper) + ".pdf");
        DialogAnswers answers(pdf.string());
        answers.paper = c.paper;
        answers.landscape = c.landscape;
        app.OnFilePrintSetup();
        EXPECT_TRUE(answers.setupSeen);
        EXPECT_FALSE(answers.dialogSeen); // no print dialog in its place
        answers.dialogSeen = false;
        WndState window;
        window.text = "    MOV   A, #1\r\n";
        CodeView view;
        view.Attach(&window);
        view.OnFilePrint();
        view.Detach();
        EXPECT_TRUE(answers.dialogSeen);
        EXPECT_EQ(MediaBox(Read(pdf)), c.media);
    }
    fs::remove_all(folder);
}
