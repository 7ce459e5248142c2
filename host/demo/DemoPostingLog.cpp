/*
 * Writes the files that go with the posting log rows already in the company. The log is scanned
 * for rows that should have a report, and each gets a small PDF, built as a string, in an archive
 * named from its record id. Two batch tables are then written out as backup files in the same data
 * folder. A failure stops the run and leaves its text in the session.
 */
#include "host/demo/DemoPostingLog.h"

#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/utilities/logtools/BatchFileRecovery.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::host {

namespace {

namespace fs = std::filesystem;

struct DemoReport {
    std::int32_t recordId;
    std::string member;
    std::string title;
};

// Only rows of type "P" or "A" with a confirmation number qualify. That number names the PDF
// inside the archive and also appears in its title, after the text of the row's Error field.
std::vector<DemoReport> demoPostingReports(data::Session& session)
{
    std::vector<DemoReport> reports;
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    log.setStored();
    while (log.tryNext() == 0) {
        const data::POSTLOG::Record& row = log.rec();
        const std::string type(row.Type.clip());
        // The payroll posting (row 3) kept no report, as a run whose merge failed.
        if ((type != "P" && type != "A") || clip(row.ConfirmationNo.str()).empty() || row.RecordID == 3)
            continue;
        reports.push_back({row.RecordID, clip(row.ConfirmationNo.str()) + ".pdf",
                           clip(row.Error.str()) + "  (confirmation " + clip(row.ConfirmationNo.str()) + ")"});
    }
    return reports;
}

// A one-page PDF that reads `title`, written without the report engine: the demonstration is
// made before the program has its display, which the engine's fonts need.
std::string demoReportPdf(const std::string& title)
{
    std::string text;
    for (const char c : title) {
        // Parentheses delimit a PDF string and the backslash is its escape, so each gets a
        // backslash in front. The title always holds parentheses, around the confirmation number.
        if (c == '(' || c == ')' || c == '\\')
            text += '\\';
        text += c;
    }
    const std::string content = "BT /F1 12 Tf 54 720 Td (" + text + ") Tj ET\n";
    // An object's number is its position plus one, and the references inside the texts rely on
    // that: 2 0 R is the page tree, 5 0 R the content stream. Moving an entry means renumbering
    // them.
    const std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream"};
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Noted before the object is appended, since the cross-reference table needs the byte at
        // which it starts. The first object starts at 9, the length of the header line.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // The count is one more than the objects because entry 0, the head of the free list, is
    // included.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        std::string number = std::to_string(offset);
        // A cross-reference entry is exactly 20 bytes, so the offset is padded to ten digits and
        // the space before the newline is needed. Offset 9 becomes 0000000009.
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace

int fillDemoPostingLog(data::Session& session)
{
    const fs::path folder = session.company().folders().data;
    for (const DemoReport& report : demoPostingReports(session)) {
        kits::ZipArchive zip;
        // Each report has an archive of its own. The steps below run only while code is 0, so one
        // check at the end covers opening, adding and closing.
        int code = zip.open(folder / cormisc::plgArchiveName(report.recordId), kits::ZipOpenMode::LockedUpdate);
        if (code == 0)
            code = zip.addBytes(report.member, demoReportPdf(report.title));
        if (code == 0)
            code = zip.close();
        if (code != 0)
            return session.fail(data::ErrorCode::AccessDenied, "The posting log archive cannot be written: " + zip.lastError());
    }
    std::string why;
    // Pairs each batch table's definition with its backup file name. The writer's code is passed
    // on, with the reason it left in why.
    for (const auto& [table, name] : {std::pair{&data::APINVB::def(), "APInvBBak.tps"},
                                      std::pair{&data::APDETB::def(), "APDetBBak.tps"}})
        if (const int code = cormisc::writeBatchBackup(session.company(), *table, folder / name, why))
            return session.fail(code, "The demonstration's batch backup " + std::string(name) + " cannot be written: " + why);
    return 0;
}

} // namespace corlane::host
