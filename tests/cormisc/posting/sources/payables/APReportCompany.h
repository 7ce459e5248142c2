/*
 * Writes the rows a payables report reads straight into the company's tables, so that a report can
 * be tested without running a posting first. Each row is built in the buffer of its table: a
 * helper clears the buffer, fills in defaults and inserts it. For invoices, detail lines and
 * ledger lines the filling and the inserting are also available as separate steps, and a test
 * changes the returned row between the two. The defaults fit together, with journal 21, batch 7,
 * period P03 and payables account 2000 shared among the rows. The functions at the end read text
 * back out of the printed pages.
 */
#pragma once
// A company for the payables posting reports: the run-end company (PDF folder, the run's
// confirmation number) with helpers that write posted rows directly, as a payables posting
// leaves them: vendors, batches, invoices and their lines, ledger lines of a journal, job cost
// rows and remit-to addresses.

#include "cormisc/posting/engine/RunEndCompany.h"
#include "cormisc/postingreports/RecordingReportOutput.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "support/PageModelText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace corlane::cormisc::testing {

// A row returned by reference is the table's one buffer, not a copy. It holds until the next
// helper clears the same table, so finish and insert one row before starting another of its kind.
class APReportCompany : public RunEndCompany {
public:
    APReportCompany()
    {
        globals().POSTTYPE = PostType::APInvoices;
        globals().GNAME = "Corlane Test";
    }

    // The document information of a PDF as pdfinfo reads it: "Title:", "Author:", "Creator:" ...
    static std::string pdfInfo(const std::filesystem::path& file)
    {
        const std::string command = "pdfinfo '" + file.string() + "' 2>/dev/null";
        // The unique_ptr closes the pipe on every way out and skips pclose when popen gave null.
        // In that case, or when the tool prints nothing, the result is an empty text.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        std::string text;
        std::array<char, 1024> buffer{};
        // fgets takes at most 1023 characters at a time; a longer line arrives in pieces that the
        // appending joins again.
        while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
            text += buffer.data();
        return text;
    }

    template <typename T>
    data::Table<T>& table()
    {
        data::Table<T>& found = session().template access<T>();
        // Every helper comes through here, so tryOpen must also return 0 for a table that is
        // already open. EXPECT is used because ASSERT cannot leave a function that returns a
        // value.
        EXPECT_EQ(found.tryOpen(), 0);
        return found;
    }

    // The second address line is the last parameter, after the zip, although it is stored next to
    // the first one.
    void addVendor(std::int32_t id, const char* name, const char* phone = "", const char* address = "",
                   const char* city = "", const char* state = "", const char* zip = "", const char* address2 = "")
    {
        data::Table<data::APVENDOR>& vendors = table<data::APVENDOR>();
        vendors.clear();
        data::APVENDOR::Record& vendor = vendors.rec();
        vendor.VendorID = id;
        vendor.VendorName = name;
        vendor.Phone = phone;
        vendor.Address = address;
        vendor.Address2 = address2;
        vendor.City = city;
        vendor.State = state;
        vendor.Zip = zip;
        // A failing ASSERT marks the test as failed but leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(vendors.tryInsert(), 0);
    }

    // The batch id is a number here, while an invoice names its batch as text: batch 7 belongs to
    // invoices whose BatchNo is "7".
    void addBatch(std::uint32_t id, const char* description)
    {
        data::Table<data::APBATCH>& batches = table<data::APBATCH>();
        batches.clear();
        batches.rec().BatchID = id;
        batches.rec().Description = description;
        ASSERT_EQ(batches.tryInsert(), 0);
    }

    // A trade invoice of `journal` that the running posting left unreported; change it before
    // insertInvoice().
    data::APINV::Record& invoice(std::uint32_t id, std::uint32_t vendor, const char* number, const char* amount,
                                 std::int32_t journal = 21)
    {
        data::Table<data::APINV>& invoices = table<data::APINV>();
        invoices.clear();
        data::APINV::Record& row = invoices.rec();
        row.InvoiceID = id;
        row.VendorID = vendor;
        row.InvoiceNo = number;
        row.ApprovedAmount = dec(amount);
        row.PostedJournalNo = journal;
        // The value 2 marks an invoice as posted but not yet reported. A report that has printed
        // it leaves 1, which tests check through storedInvoice().
        row.Posted = 2;
        row.Type = "T";
        row.PayStatusFlag = "O";
        row.BatchNo = "7";
        // Period number and label are separate fields and have to be changed together: 3 goes with
        // "P03", the label the ledger lines carry too.
        row.FPPosted = 3;
        row.FPPostedLabel = "P03";
        row.INVOICEDATE = makeDate(11, 1, 2024);
        row.APAccount = "2000";
        return row;
    }

    // This stores whatever the buffer holds, so no call that clears the invoice table, such as
    // storedInvoice(), may come between invoice() and this one.
    void insertInvoice() { ASSERT_EQ(table<data::APINV>().tryInsert(), 0); }

    void addInvoice(std::uint32_t id, std::uint32_t vendor, const char* number, const char* amount,
                    std::int32_t journal = 21)
    {
        invoice(id, vendor, number, amount, journal);
        insertInvoice();
    }

    // The row is returned by value, so later work on the table does not change what the test
    // holds. The read does replace the table's buffer, and with it any invoice not yet inserted.
    data::APINV::Record storedInvoice(std::uint32_t id)
    {
        data::Table<data::APINV>& invoices = table<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
        return invoices.rec();
    }

    data::APDETAIL::Record& detail(std::uint32_t invoiceId, const char* account, const char* amount)
    {
        data::Table<data::APDETAIL>& details = table<data::APDETAIL>();
        details.clear();
        data::APDETAIL::Record& line = details.rec();
        // Ids run from 1 across all invoices of the company, so lines of different invoices never
        // share one. The counter moves on even if the line is not inserted.
        line.DetailID = ++lastDetailId_;
        line.InvoiceID = invoiceId;
        line.AccountDisplay = account;
        // Both amounts start out equal; a test that needs them to differ changes one before
        // insertDetail().
        line.Amount = dec(amount);
        line.TotalAmount = dec(amount);
        return line;
    }

    void insertDetail() { ASSERT_EQ(table<data::APDETAIL>().tryInsert(), 0); }

    void addDetail(std::uint32_t invoiceId, const char* account, const char* amount)
    {
        detail(invoiceId, account, amount);
        insertDetail();
    }

    // A ledger line of `journal`; change it before insertGLLine().
    data::GLTRANS::Record& glLine(std::int32_t recordId, int journal, const char* side, const char* amount,
                                  const char* description = "Lumber")
    {
        data::Table<data::GLTRANS>& lines = table<data::GLTRANS>();
        lines.clear();
        data::GLTRANS::Record& line = lines.rec();
        line.RecordID = recordId;
        line.JournalID = "A/P";
        line.JournalNo = Decimal(journal);
        // The line number follows the record id, so both give the same order within a journal.
        line.LineNo = Decimal(recordId);
        // The side is turned into a string because == on two char pointers would compare
        // addresses. A debit goes to 7000 and any other side to 2000, the payables account of the
        // invoices.
        line.AccountNumber = std::string(side) == "D" ? "7000" : "2000";
        line.FiscalPeriodLabel = "P03";
        line.TransDate = makeDate(11, 4, 2024);
        line.CreditDebit = side;
        line.Amount = dec(amount);
        // "N" makes this a plain ledger line. For a job line the test sets "J" along with the job
        // and cost code fields.
        line.SubsidiaryID = "N";
        line.Description = description;
        line.Posted = 1;
        return line;
    }

    void insertGLLine() { ASSERT_EQ(table<data::GLTRANS>().tryInsert(), 0); }

    void addGLLine(std::int32_t recordId, int journal, const char* side, const char* amount,
                   const char* description = "Lumber")
    {
        glLine(recordId, journal, side, amount, description);
        insertGLLine();
    }

    // The company's row, changed and written back; the buffer keeps it.
    template <typename Change>
    void changeSystems(Change change)
    {
        data::Table<data::SYSTEMS>& systems = table<data::SYSTEMS>();
        // Going to the start and reading one row takes the first company row. If that read fails,
        // the ASSERT returns before `change` runs, so no blank row is written back.
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        change(systems.rec());
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    void setLastJournal(std::uint32_t journal)
    {
        changeSystems([journal](data::SYSTEMS::Record& row) { row.LastJournalNo = journal; });
    }

    // Tests compare this count to see whether a report removed the limits row it added for its own
    // use.
    std::int64_t limitsRows() { return table<data::APLIMITS>().records(); }

    void addSavedLimits(int rows)
    {
        data::Table<data::APLIMITS>& limits = table<data::APLIMITS>();
        for (int row = 1; row <= rows; ++row) {
            limits.clear();
            // Ids start at 101: three rows get 101, 102 and 103. A second call would start at 101
            // again, so ask for all rows in one call.
            limits.rec().LimitID = static_cast<std::uint32_t>(100 + row);
            limits.rec().UserID = "ABC";
            limits.rec().Report = "Open As Of";
            ASSERT_EQ(limits.tryInsert(), 0);
        }
    }

private:
    std::uint32_t lastDetailId_ = 0;
};

using testsupport::bandsNamed;
using testsupport::bodyBandNames;
using testsupport::cellText;
using testsupport::columnText;

using StringList = std::vector<std::string>;

// What a text block printed in each band of that name, its wrapped lines joined again by a blank.
inline StringList wrappedColumn(const report::PageModel& pages, const char* band, const char* control)
{
    StringList column;
    // Every band of that name gives one entry, an empty one if the control printed nothing there,
    // so an index in the result matches the band's place on the pages.
    for (const report::PlacedBand* placed : bandsNamed(pages, band)) {
        std::string text;
        // Items that are not text are passed over. Two runs "Acme" and "Supply" of one control
        // become "Acme Supply", with no blank before the first.
        for (const report::PlacedItem& item : placed->items)
            if (const auto* run = std::get_if<report::TextRun>(&item.content); run != nullptr && item.control == control)
                text += (text.empty() ? "" : " ") + run->text;
        column.push_back(text);
    }
    return column;
}

} // namespace corlane::cormisc::testing
