/*
 * Rebuilds a paid check as a one-page PDF and files it as an attachment of its ledger row. The
 * ledger row supplies the number, date, amount and description, and the employee table supplies
 * the payee. The page is laid out, filled and written to a temporary folder before an IMAGES row
 * is inserted and its document stored. Each step depends on the one before, and a failure ends the
 * run with 0.
 */
#include "cormisc/overview/payroll/CreateReplacementCheckPdf.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/ReportPdfWriter.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace replacement_check_pdf_detail {

// The control names given here are the ones the caller fills by name, so both must change
// together. The lines start at 600, 900, 1200, 1500 and 1800, each 250 high, so the last ends at
// 2050, clear of the note at 2500. The band of 3200 fits the body height of 3500.
report::Report checkLayout()
{
    report::ReportBuilder builder;
    builder.jobName(CreateReplacementCheckPdfName).font({"Arial", 10}).body({500, 500, 7500, 3500});
    builder.detail("CHECK", 3200);
    builder.string("TITLE", {0, 0, 7500, 300}).bold();
    const char* captions[] = {"Check Number:", "Check Date:", "Pay to:", "Amount:", "Description:"};
    const char* names[] = {"CHECKNO", "CHECKDATE", "PAYEE", "AMOUNT", "DESCRIPTION"};
    for (int line = 0; line < 5; ++line) {
        builder.caption(captions[line], {0, 600 + line * 300, 1600, 250});
        builder.string(names[line], {1600, 600 + line * 300, 5000, 250});
    }
    builder.caption("Replacement copy made from the posted check", {0, 2500, 7500, 250}).italic();
    return builder.build();
}

} // namespace replacement_check_pdf_detail

std::int32_t CREATEREPLACEMENTCHECKPDF(data::Session& session, std::int32_t ledgerRow, int option)
{
    (void)option; // 0: the check as it was paid, the only kind made here
    data::Table<data::GLTRANS>& ledger = readyTable<data::GLTRANS>(session);
    ledger.clear();
    ledger.rec().RecordID = ledgerRow;
    if (ledger.tryFetch(data::GLTRANS::KeyRecordID) != 0)
        return 0;
    // A copy, so the rest of the run does not depend on what the shared GLTRANS buffer holds
    // later.
    const data::GLTRANS::Record line = ledger.rec();
    data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(line.EmployeeID);
    // An employee who is not found leaves the payee blank; the document is still made.
    const std::string payee =
        employees.tryFetch(data::PREMP::KeyEmployeeID) == 0 ? clip(employees.rec().FullName.str()) : std::string();
    const std::string number = clip(line.CheckNo.str());
    report::Report page(replacement_check_pdf_detail::checkLayout());
    // rfind with position 0 tests the start only: "DD1042" is titled as a voucher, "1042" as a
    // check.
    page.control("TITLE").setText(number.rfind("DD", 0) == 0 ? "Direct Deposit Voucher" : "Payroll Check");
    page.control("CHECKNO").setText(number);
    page.control("CHECKDATE").setText(corlane::format(Decimal(line.TransDate), "@d1b"));
    page.control("PAYEE").setText(payee);
    page.control("AMOUNT").setText(clip(corlane::format(line.Amount, "@n-19.2")));
    page.control("DESCRIPTION").setText(clip(line.Description.str()));
    page.print("CHECK");
    page.endReport();
    // The PDF is made in a private folder of the run's own and leaves with it once stored.
    RunWorkFolder work;
    // The ledger row id goes into the file name, as in "Check 512.pdf". Writing comes before any
    // IMAGES work, so a failure here has no row to undo.
    const std::filesystem::path pdf = work.file("Check " + std::to_string(ledgerRow) + ".pdf");
    if (pdf.empty() || !report::writeReportPdf(page.pages(), pdf))
        return 0;
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    images.clear();
    // The new row's key is obtained first; the fields are filled after it and before the insert.
    if (images.tryPrimeAutoInc() != 0)
        return 0;
    images.rec().Type = "GLTrans";
    images.rec().NumericID = ledgerRow;
    images.rec().Caption = "Check " + number;
    images.rec().ImageType = "PDF";
    // The path points into the temporary folder, so work must stay in scope until storeImageFile
    // has returned.
    images.rec().Filename = pdf.string();
    if (images.tryInsert() != 0)
        return 0;
    // The id is kept aside because the clean-up below clears the buffer that holds it.
    const std::int32_t id = images.rec().RecordID;
    if (storeImageFile(session) != 0) {
        // A row whose document was not stored is not left behind.
        images.clear();
        images.rec().RecordID = id;
        // The row is fetched again by its id so that remove() acts on this row and no other.
        if (images.tryFetch(data::IMAGES::KeyRecordID) == 0)
            images.remove();
        return 0;
    }
    return id;
}

} // namespace corlane::cormisc
