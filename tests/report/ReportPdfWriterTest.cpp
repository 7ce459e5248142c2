// The PDF writer, checked end to end with the PDF tools: pdftotext reads the pages back,
// qpdf checks the file's structure, pdfinfo and pdffonts read its information and fonts.
#include "SampleReport.h"

#include "framework/report/PdfPageStream.h"
#include "framework/report/ReportPdfWriter.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace corlane::report;
namespace fs = std::filesystem;

// The exit code starts at -1, so a tool that did not start or finish can never pass for one that
// succeeded with 0.
struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// Runs a PDF tool with a fixed argument list (no shell) and collects what it writes.
ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // False both when the program cannot be started and when it runs longer than 20 seconds. The
    // default result then fails the caller's check of the exit code instead of hanging the test
    // run.
    if (!process.waitForFinished(20000)) {
        process.kill();
        return {};
    }
    // Only standard output is collected, which is why pdftotext is called with "-" as its output
    // file.
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// A line end closes a line and does not open another: "a\n\nb\n" gives "a", "" and "b", and an
// empty text gives no lines. Form feeds stay in their line, where the page count looks for them.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return result;
}

// The line with every run of blanks made one blank: pdftotext -layout spaces words by their
// position on the page, not by the blanks in the text.
std::string collapsed(const std::string& line) {
    std::string result;
    for (const char c : line) {
        if (c != ' ' || (!result.empty() && result.back() != ' ')) {
            result += c;
        }
    }
    return result;
}

// The value pdfinfo shows for a field ("Title", "Author" ...).
std::string infoField(const std::string& output, const std::string& field) {
    for (const std::string& line : lines(output)) {
        // The colon belongs to the match, so that "Pages" finds the line "Pages:   3" and gives
        // "3", and a longer field name with the same start is passed over.
        if (line.starts_with(field + ":")) {
            const std::string value = line.substr(field.size() + 1);
            return value.substr(value.find_first_not_of(' '));
        }
    }
    return "<missing>";
}

class ReportPdfWriterTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test's body, so no test writes into a folder
    // that was not created.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Only puts the path together; nothing is created on disk.
    fs::path file(const std::string& name) const { return fs::path(folder_.path().toStdString()) / name; }
    QString arg(const fs::path& path) const { return QString::fromStdString(path.string()); }

    QTemporaryDir folder_;
};

TEST_F(ReportPdfWriterTest, ThreePageReportReadsBackLineByLineWithItsPageNumbers) {
    const fs::path pdf = file("ledger.pdf");
    const PdfWriteResult written = writeReportPdf(sample::printLedger(80), pdf);
    ASSERT_TRUE(written) << written.error;

    const ToolRun text = runTool("pdftotext", {"-layout", arg(pdf), "-"});
    ASSERT_EQ(text.exitCode, 0);
    // Each expected line, in this order: rows 1 to 80 with their amounts, each page ended by
    // its number.
    std::vector<std::string> expected;
    for (int row = 1; row <= 80; ++row) {
        expected.push_back(sample::rowName(row) + " ");
        if (row == 32 || row == 64 || row == 80) {
            // Rounds up to the page of the row: (32 + 31) / 32 = 1, (64 + 31) / 32 = 2 and (80 +
            // 31) / 32 = 3.
            expected.push_back("Page: " + std::to_string((row + 31) / 32));
        }
    }
    // Index of the text looked for next. It moves on only when that text is found, so the order is
    // checked too; headings in between are passed over, and a missing row stops it there, to be
    // named in the message.
    std::size_t next = 0;
    int pageBreaks = 0;
    for (const std::string& line : lines(text.output)) {
        // pdftotext ends each page with a form feed, so three pages give three.
        pageBreaks += line.find('\f') != std::string::npos ? 1 : 0;
        if (next < expected.size() && (collapsed(line) + " ").find(expected[next]) != std::string::npos) {
            ++next;
        }
    }
    EXPECT_EQ(next, expected.size()) << "missing from the text: " << (next < expected.size() ? expected[next] : "");
    EXPECT_EQ(pageBreaks, 3);
    EXPECT_NE(text.output.find("Sample Ledger Listing"), std::string::npos);
    EXPECT_NE(text.output.find("100,040.00"), std::string::npos); // row 80: 80 x 1,250.50
}

TEST_F(ReportPdfWriterTest, PagesSentToAStreamAsTheyEndMakeThePdfOfTheKeptPages) {
    int row = 0;
    Report report = sample::ledgerReport(row);
    PdfPageStream stream;
    // From here on finished pages go to the stream, and the report keeps just the one it is
    // filling.
    report.sendPagesTo(&stream);
    int mostPagesHeld = 0;
    for (row = 1; row <= 80; ++row) {
        report.print("DETAIL");
        // Looked at after each print, because a count taken at the end would not show pages that
        // had piled up in between.
        mostPagesHeld = std::max(mostPagesHeld, report.pages().pageCount());
        // The number of pages waiting to be painted has to stay bounded even when rows print
        // faster than pages are painted.
        EXPECT_LE(stream.pagesWaiting(), PdfPageStream::MostPagesWaiting);
    }
    // Has to come before save(): the third page is only half full and is handed over when the
    // report ends.
    report.endReport();
    const fs::path streamed = file("streamed.pdf");
    const fs::path kept = file("kept.pdf");
    ASSERT_TRUE(stream.save(streamed));
    ASSERT_TRUE(writeReportPdf(sample::printLedger(80), kept));

    EXPECT_EQ(mostPagesHeld, 1) << "only the page being filled";
    // Counts the pages already sent away too, unlike pages(), which holds only those still in the
    // report.
    EXPECT_EQ(report.pageCount(), 3);
    EXPECT_EQ(stream.pageCount(), 3);
    const ToolRun streamedText = runTool("pdftotext", {"-layout", arg(streamed), "-"});
    const ToolRun keptText = runTool("pdftotext", {"-layout", arg(kept), "-"});
    ASSERT_EQ(streamedText.exitCode, 0);
    EXPECT_EQ(streamedText.output, keptText.output);
    EXPECT_NE(collapsed(streamedText.output).find("Page: 3"), std::string::npos);
    EXPECT_EQ(infoField(runTool("pdfinfo", {arg(streamed)}).output, "Pages"), "3");
    EXPECT_EQ(runTool("qpdf", {"--check", arg(streamed)}).exitCode, 0);
}

// The file's bytes, its creation time blanked: two documents of the same pages written a second
// apart differ there alone.
std::string withoutCreationTime(const fs::path& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = bytes.find("/CreationDate (");
    if (at != std::string::npos) {
        const std::size_t end = bytes.find(')', at);
        // Overwrites in place, from the key up to the closing parenthesis, so the length and all
        // later positions stay the same and the rest can be compared byte for byte.
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end), '-');
    }
    return bytes;
}

// Reports printed at once on threads of their own, each streaming its PDF from a thread of its
// own, write the very bytes one report printed alone writes: what is learnt of the fonts once per
// program serves every thread alike.
TEST_F(ReportPdfWriterTest, ReportsPrintedAtOnceInSeveralThreadsWriteTheBytesOfOnePrintedAlone) {
    // Row, report and stream are all local and nothing is captured, so the threads share only what
    // the program itself holds in common. The result is returned as a bool, which leaves the
    // assertions to the test's own thread.
    const auto printStreamed = [](const fs::path& pdf) {
        int row = 0;
        Report report = sample::ledgerReport(row);
        PdfPageStream stream;
        report.sendPagesTo(&stream);
        for (row = 1; row <= 80; ++row) {
            report.print("DETAIL");
        }
        report.endReport();
        return static_cast<bool>(stream.save(pdf));
    };
    std::vector<std::thread> threads;
    // Each thread writes an element of its own, and they are read only after the joins. A
    // std::vector<bool> would not do here, as its neighbouring elements may share a byte.
    bool written[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        // `i` is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, i] { written[i] = printStreamed(file("at-once-" + std::to_string(i) + ".pdf")); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Printed after the joins, so that no other report runs beside it.
    ASSERT_TRUE(printStreamed(file("alone.pdf")));

    const std::string alone = withoutCreationTime(file("alone.pdf"));
    // Shows that a complete PDF was read; without it, files that could not be read would all be
    // equal as empty strings.
    EXPECT_NE(alone.find("%%EOF"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(written[i]);
        // Compared inside EXPECT_TRUE so that a difference does not print two whole PDF files.
        EXPECT_TRUE(withoutCreationTime(file("at-once-" + std::to_string(i) + ".pdf")) == alone) << "thread " << i;
    }
    EXPECT_EQ(runTool("qpdf", {"--check", arg(file("at-once-0.pdf"))}).exitCode, 0);
}

TEST_F(ReportPdfWriterTest, WrittenFilePassesQpdfCheck) {
    const fs::path pdf = file("ledger.pdf");
    ASSERT_TRUE(writeReportPdf(sample::printLedger(40), pdf, {"Ledger", "JS", "A/P Posting Reports", "", "Corlane"}));

    // qpdf gives 0 only when it has neither errors nor warnings.
    const ToolRun check = runTool("qpdf", {"--check", arg(pdf)});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

TEST_F(ReportPdfWriterTest, DocumentInformationHoldsEveryTextGiven) {
    const fs::path pdf = file("info.pdf");
    // The creator has letters outside ASCII, so reading it back also checks how the texts are
    // encoded.
    const PdfDocumentInfo info{"General Ledger Summary", "JS", "A/P Posting Reports", "posting, ledger",
                               "Corlane Accounting (Ünïcode)"};
    ASSERT_TRUE(writeReportPdf(sample::printLedger(3), pdf, info));

    const ToolRun details = runTool("pdfinfo", {arg(pdf)});
    ASSERT_EQ(details.exitCode, 0);
    EXPECT_EQ(infoField(details.output, "Title"), "General Ledger Summary");
    EXPECT_EQ(infoField(details.output, "Author"), "JS");
    EXPECT_EQ(infoField(details.output, "Subject"), "A/P Posting Reports");
    EXPECT_EQ(infoField(details.output, "Keywords"), "posting, ledger");
    EXPECT_EQ(infoField(details.output, "Creator"), "Corlane Accounting (Ünïcode)");
    EXPECT_EQ(infoField(details.output, "Pages"), "1");
}

TEST_F(ReportPdfWriterTest, FontsAreEmbedded) {
    const fs::path pdf = file("fonts.pdf");
    ASSERT_TRUE(writeReportPdf(sample::printLedger(3), pdf));

    const ToolRun fonts = runTool("pdffonts", {arg(pdf)});
    ASSERT_EQ(fonts.exitCode, 0);
    const std::vector<std::string> rows = lines(fonts.output);
    // Fatal, since with headings alone the loop below would check nothing and pass.
    ASSERT_GT(rows.size(), 2u) << fonts.output; // two heading lines, then one line per font
    for (std::size_t i = 2; i < rows.size(); ++i) {
        if (!rows[i].empty()) {
            // The report asks for Arial, and Liberation Sans is the font expected in its place.
            // The name is searched for within the row because an embedded subset has a prefix
            // before it and a style after it.
            EXPECT_NE(rows[i].find("LiberationSans"), std::string::npos) << rows[i];
            EXPECT_NE(rows[i].find(" yes "), std::string::npos) << "not embedded: " << rows[i];
        }
    }
}

TEST_F(ReportPdfWriterTest, WritingReplacesAnEarlierFileWhole) {
    const fs::path pdf = file("ledger.pdf");
    std::ofstream(pdf) << "an older file";
    ASSERT_TRUE(writeReportPdf(sample::printLedger(3), pdf));

    std::ifstream in(pdf, std::ios::binary);
    // Sized to five characters beforehand, because read() fills existing room and does not make
    // the string longer.
    std::string start(5, '\0');
    in.read(start.data(), 5);
    EXPECT_EQ(start, "%PDF-");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"ledger.pdf"}); // no temporary left
}

TEST_F(ReportPdfWriterTest, FailureIsAnErrorTextAndLeavesNoFile) {
    // The writer is not to create the folder: the path has to fail, with an error that names it.
    const fs::path missingFolder = file("no-such-folder") / "ledger.pdf";
    const PdfWriteResult unwritable = writeReportPdf(sample::printLedger(3), missingFolder);
    // A model without pages is refused as an error, not written as an empty document.
    const PdfWriteResult empty = writeReportPdf(PageModel{}, file("empty.pdf"));

    EXPECT_FALSE(unwritable);
    EXPECT_NE(unwritable.error.find(missingFolder.string()), std::string::npos) << unwritable.error;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(fs::exists(file("empty.pdf")));
    // Neither a half-written PDF nor a temporary file may remain in the folder after the two
    // failures.
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
