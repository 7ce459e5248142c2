/*
 * Stages a reconciliation run by inserting rows through the session of a test company and by
 * building checks in memory. Journal lines, layouts, bank rows and checks are tied together by the
 * account number, so a case passes the same account text to each of them. The add methods do not
 * depend on one another and can be called in any order. Fixed clock and user values let a test
 * compare written dates and times exactly.
 */
#pragma once
// A company for the account reconciliation file run: a check journal's ledger lines, layout
// rows, the checking accounts' bank data, a fixed date and time (5 November 2024, 14:07:33) and
// a folder of the bank's own where the files go, one subfolder per account.

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "framework/ScriptedDesktopOpener.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace corlane::cormisc::testing {

inline constexpr int CheckJournal = 55;

// The defaults describe a layout used on every run, without headers or totals, so a test sets only
// the options it is about.
struct LayoutOptions {
    std::string orientation = "F";
    std::uint32_t recordLength = 0;
    std::string dateFormat = "mmddyyyy";
    bool everyRun = true;
    bool handwritten = false;
    bool accountTotal = false;
    bool fileTotal = false;
    bool transmissionHeader = false;
    bool fileHeader = false;
};

class ReconciliationCompany {
public:
    ReconciliationCompany()
    {
        company.context.setToday(makeDate(11, 5, 2024));
        company.context.setClock(makeTime(14, 7, 33));
        company.globals.USERID = "ABC";
        // Only accounts 1000 and 1010 get a folder here; folder() merely builds a path, so a test
        // with another account must create its directory itself.
        std::filesystem::create_directories(folder("1000"));
        std::filesystem::create_directories(folder("1010"));
    }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& port() { return company.port; }

    // The bank's folder of an account's files.
    std::filesystem::path folder(const std::string& account) const { return files_.path() / ("bank" + account); }

    // A ledger line of the check journal; `checkNo` blank for a payables summary line.
    void addJournalLine(const char* account, const char* checkNo, int journal = CheckJournal)
    {
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        ASSERT_EQ(lines.tryOpen(), 0);
        lines.clear();
        // Counts up over all journals, starting at 1, so no two lines share a record number.
        lines.rec().RecordID = ++lastLineId_;
        lines.rec().JournalNo = journal;
        lines.rec().AccountNumber = account;
        lines.rec().CheckNo = checkNo;
        ASSERT_EQ(lines.tryInsert(), 0);
    }

    // The layout lives in a general limits row, so its settings sit in columns with other names:
    // the account in NameTo, the file name in NameFrom, the record length in REFFROM and the date
    // format in ACCOUNTFROM. Returns the row's number.
    std::uint32_t addLayout(const char* account, const std::string& fileName, const std::string& layout,
                            const LayoutOptions& options = {})
    {
        data::Table<data::JCLIMITS>& limits = session().access<data::JCLIMITS>();
        EXPECT_EQ(limits.tryOpen(), 0);
        limits.clear();
        data::JCLIMITS::Record& row = limits.rec();
        row.Report = ReconciliationLayoutReport;
        row.ReportTitle = ReconciliationLayoutReport;
        row.NameTo = account;
        row.NameFrom = fileName;
        row.LAYOUT = layout;
        row.ORIENTATION = options.orientation;
        row.REFFROM = options.recordLength;
        row.ACCOUNTFROM = options.dateFormat;
        row.PRINTAMOUNTS = options.everyRun ? 1 : 0;
        row.TYPES = options.handwritten ? 1 : 0;
        row.TYPEL = options.accountTotal ? 1 : 0;
        row.TYPEM = options.fileTotal ? 1 : 0;
        row.TYPEG = options.transmissionHeader ? 1 : 0;
        row.TYPEE = options.fileHeader ? 1 : 0;
        // Draws the row's LimitID before the insert; the same number is returned to the caller.
        EXPECT_EQ(limits.tryPrimeAutoInc(), 0);
        EXPECT_EQ(limits.tryInsert(), 0);
        return limits.rec().LimitID;
    }

    void addBank(const char* account, const char* routing, const char* number)
    {
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        ASSERT_EQ(banks.tryOpen(), 0);
        banks.clear();
        banks.rec().Account = account;
        banks.rec().RoutingNumber = routing;
        banks.rec().BankAccountNumber = number;
        ASSERT_EQ(banks.tryInsert(), 0);
    }

    static ReconciliationCheck check(const char* account, const char* checkNo, const char* amount,
                                     const char* payee = "Acme Supply")
    {
        ReconciliationCheck c;
        c.checkingAccount = account;
        c.checkNo = checkNo;
        // One day before the fixed today, so a file that prints the run date in place of the check
        // date is noticed.
        c.checkDate = makeDate(11, 4, 2024);
        c.amount = Decimal::parse(amount).value();
        c.payee = payee;
        return c;
    }

    // Masks off the file type and keeps the nine permission bits: a mode of 0100600 gives 0600. A
    // file that can't be read by stat gives 0, the same as a file without permissions.
    static unsigned permissionsOf(const std::filesystem::path& file)
    {
        struct stat status {};
        return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
    }

    data::testing::TestCompany company;
    fw::ScriptedDesktopOpener desktop;

private:
    testsupport::TempFolder files_;
    std::int32_t lastLineId_ = 0;
};

} // namespace corlane::cormisc::testing
