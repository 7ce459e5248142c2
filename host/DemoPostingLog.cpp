/*
 * Turns selected posting log rows into one-page PDFs, stores each in the archive named for its
 * row, then writes batch backups of two tables. The rows are gathered into a list first, and each
 * report is then written as a loose PDF, added to its archive and deleted. The first failure ends
 * the run through the session's error, and archives finished before it stay on disk.
 */
#include "host/DemoPostingLog.h"

#include "cordata/Company.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/utilities/logtools/BatchFileRecovery.h"
#include "framework/kits/ZipArchive.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportPdfWriter.h"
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

// Both strings are built as copies, so an entry stays valid after the log moves to its next row.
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
        // With confirmation 1042 and the text Posted, the member is 1042.pdf and the title reads
        // "Posted  (confirmation 1042)".
        reports.push_back({row.RecordID, clip(row.ConfirmationNo.str()) + ".pdf",
                           clip(row.Error.str()) + "  (confirmation " + clip(row.ConfirmationNo.str()) + ")"});
    }
    return reports;
}

// Answers 0, or AccessDenied for whatever reason the PDF could not be written.
int writeDemoReport(const fs::path& file, const std::string& title)
{
    report::ReportBuilder builder;
    builder.detail("LINE", 300).caption(title, {0, 0, 7500, 300}).fontSize(12);
    report::Report page = builder.build();
    page.print("LINE");
    page.endReport();
    return report::writeReportPdf(page.pages(), file) ? 0 : data::ErrorCode::AccessDenied;
}

} // namespace

int fillDemoPostingLog(data::Session& session)
{
    const fs::path folder = session.company().folders().data;
    const fs::path work = folder / "PDF";
    // A folder that already exists is no error, and a failure to create it is not reported at this
    // point.
    std::error_code ignored;
    fs::create_directories(work, ignored);
    for (const DemoReport& report : demoPostingReports(session)) {
        const fs::path pdf = work / report.member;
        if (const int code = writeDemoReport(pdf, report.title))
            return session.fail(code, "The demonstration report " + pdf.string() + " cannot be written");
        kits::ZipArchive zip;
        int code = zip.open(folder / cormisc::plgArchiveName(report.recordId), kits::ZipOpenMode::LockedUpdate);
        if (code == 0)
            code = zip.addFile(pdf, report.member);
        // The close runs only after a successful add, and its result counts as part of writing the
        // archive.
        if (code == 0)
            code = zip.close();
        // Removed before the code is tested, so a failed archive does not leave the loose PDF
        // behind either.
        fs::remove(pdf, ignored);
        if (code != 0)
            return session.fail(data::ErrorCode::AccessDenied, "The posting log archive cannot be written: " + zip.lastError());
    }
    std::string why;
    for (const auto& [table, name] : {std::pair{&data::APINVB::def(), "APInvBBak.tps"},
                                      std::pair{&data::APDETB::def(), "APDetBBak.tps"}})
        if (const int code = cormisc::writeBatchBackup(session.company(), *table, folder / name, why))
            return session.fail(code, "The demonstration's batch backup " + std::string(name) + " cannot be written: " + why);
    return 0;
}

} // namespace corlane::host
