// The work on each line of the general journal posting: the posted entry and line with their
// notes and attachments, the balances, job cost and billing, equipment, customer refunds, vendor
// payments with their yearly history, depreciation rows and reconciliation rows, and a line that
// cannot be written, which settles none of them. The runs finish at once (MULTIPLEPOSTINGS), so
// that the tables can be read afterwards.

#include "GeneralJournalCompany.h"

#include "cormisc/posting/JobCostPrimitives.h"
#include "cormisc/sources/ApendAPHist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// A row with the next id of its auto-increment key, unless `set` gives one.
template <class T>
typename T::Record insertRow(GeneralJournalCompany& company, const std::function<void(typename T::Record&)>& set)
{
    data::Table<T>& table = company.session().access<T>();
    EXPECT_EQ(table.tryOpen(), 0);
    table.clear();
    if (table.def().autoIncKey >= 0) {
        EXPECT_EQ(table.tryPrimeAutoInc(), 0);
    }
    set(table.rec());
    EXPECT_EQ(table.tryInsert(), 0);
    return table.rec();
}

class GLPostingLinesTest : public ::testing::Test {
protected:
    GLPostingLinesTest() { posting.globals().MULTIPLEPOSTINGS = 1; }

    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u); }

    // A tagged batch with one entry; the lines are the test's.
    std::int16_t entryOfNewBatch(data::GLTRANSGROUP::Record entry = GeneralJournalCompany::entry(1))
    {
        posting.addBatch(1);
        return posting.addEntry(entry);
    }

    bool logged(const std::string& part)
    {
        const std::vector<std::string> log = posting.runLog();
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    template <class T>
    typename T::Record fetch(int key, const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = posting.session().access<T>();
        table.clear();
        set(table.rec());
        EXPECT_EQ(table.tryFetch(key), 0) << T::Name;
        return table.rec();
    }

    template <class T>
    typename T::Record insert(const std::function<void(typename T::Record&)>& set)
    {
        return insertRow<T>(posting, set);
    }

    GeneralJournalCompany posting;
};

TEST_F(GLPostingLinesTest, TheLineCarriesTheBatchLineIntoTheLedgerAndItsBalances)
{
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record deposit = GeneralJournalCompany::line(group, "1000", "D", "100.00", 3, "Deposit");
    deposit.CheckNo = "1042";
    deposit.SubsidiaryQuantity = dec("2.50");
    deposit.JobID = "100"; // with no subsidiary the job fields go
    deposit.CostCode = "200";
    posting.addLine(deposit);
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "100.00", 3, "Sales"));

    posting.post();

    const std::vector<data::GLTRANS::Record> lines = posting.journalLines();
    ASSERT_EQ(lines.size(), 2u);
    const data::GLTRANS::Record& line = lines[0];
    EXPECT_EQ(line.RecordID, 1);
    EXPECT_EQ(line.LineNo, Decimal(0)); // the batch line's own
    EXPECT_EQ(line.Description.str(), "Deposit");
    EXPECT_EQ(line.CheckNo.str(), "1042");
    EXPECT_EQ(line.ClearedStatus.str(), "N");
    EXPECT_EQ(line.SubsidiaryQuantity, dec("2.5"));
    EXPECT_TRUE(line.JobID.empty());
    EXPECT_TRUE(line.CostCode.empty());
    EXPECT_EQ(line.TransDate, makeDate(11, 4, 2024));
    EXPECT_EQ(line.PostingDate, makeDate(11, 5, 2024));
    EXPECT_EQ(line.PostingTime, makeTime(14, 7, 33));
    EXPECT_EQ(line.UserID.str(), "ABC");
    EXPECT_EQ(line.FiscalPeriodLabel.str(), "P03");
    EXPECT_EQ(line.Posted, 1); // reported by the posting report
    EXPECT_EQ(posting.balance("1000", 2).Balance, Decimal(0));
    EXPECT_EQ(posting.balance("1000", 3).Balance, dec("100.00"));
    EXPECT_EQ(posting.balance("1000", 12).RunningBalance, dec("100.00"));
    EXPECT_EQ(posting.balance("4000", 3).Balance, dec("-100.00"));
    EXPECT_EQ(posting.run->OutOfBalance, Decimal(0));
}

TEST_F(GLPostingLinesTest, NotesAndAttachmentsFollowTheEntryAndTheLine)
{
    const std::int16_t group = entryOfNewBatch();
    const std::int32_t lineId = posting.addLine(GeneralJournalCompany::line(group, "1000", "D", "10.00"));
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "10.00"));
    const auto note = [this](const char* kind, std::int32_t id) {
        insert<data::NOTES>([&](data::NOTES::Record& r) {
            r.EntityKind = kind;
            r.EntityID = std::to_string(id);
        });
    };
    const auto attachment = [this](const char* type, std::int32_t id) {
        insert<data::IMAGES>([&](data::IMAGES::Record& r) {
            r.Type = type;
            r.NumericID = id;
        });
    };
    note("GLTG", group);
    note("GLTG", group);
    note("GLTG", 77);
    note("GLTransB", lineId);
    attachment("GLTransGroup", group);
    attachment("GLTransGroup", group);
    attachment("GLTransGroup", 77);

    posting.post();

    const std::int16_t postedGroup = posting.journalLines().front().GroupID;
    EXPECT_EQ(posting.rows(data::NOTES::def()),
              (std::vector<std::string>{"1|" + std::to_string(postedGroup) + "|GLTP|",
                                        "2|" + std::to_string(postedGroup) + "|GLTP|", "3|77|GLTG|", "4|1|GLTrans|"}));
    EXPECT_EQ(posting.rows(data::IMAGES::def()),
              (std::vector<std::string>{"1|GLTGrpP|" + std::to_string(postedGroup) + "|",
                                        "2|GLTGrpP|" + std::to_string(postedGroup) + "|", "3|GLTransGroup|77|"}));
}

TEST_F(GLPostingLinesTest, AJobCostLineChargesItsCostLineAndTheJobBeyondSevenDigits)
{
    posting.addCostLine("100", "200", "L", "");
    const std::string costLine = jobCostRecordId("100", "200", "L", "");
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record labor = GeneralJournalCompany::line(group, "7000", "D", "250000.00");
    labor.SubsidiaryID = "J";
    labor.JobID = "100";
    labor.SubsidiaryCode = costLine;
    labor.CostType = "L";
    labor.SubsidiaryQuantity = dec("40");
    labor.OvertimeHours = dec("8");
    labor.OvertimeAmount = dec("50000.00");
    posting.addLine(labor);
    posting.addLine(GeneralJournalCompany::line(group, "1000", "C", "250000.00"));

    posting.post();

    const data::JCCOST::Record cost = posting.costLine(costLine);
    EXPECT_EQ(cost.CostToDate, dec("250000.00"));
    EXPECT_EQ(cost.CostThisPosting, dec("250000.00"));
    EXPECT_EQ(cost.UnitsToDate, dec("40"));
    EXPECT_EQ(cost.UnitsThisPosting, dec("40"));
    EXPECT_EQ(cost.RegularAmount, dec("200000.00"));
    EXPECT_EQ(cost.OvertimeAmount, dec("50000.00"));
    EXPECT_EQ(cost.RegularHours, dec("32"));
    EXPECT_EQ(cost.OvertimeHours, dec("8"));
    const data::JCHEADER::Record job = posting.job("100");
    EXPECT_EQ(job.TotalCostToDate, dec("250000.00"));
    EXPECT_EQ(job.LaborCostToDate, dec("250000.00"));
    EXPECT_EQ(job.TotalManHours, dec("40"));
    EXPECT_EQ(job.LaborHours1, dec("32"));
    EXPECT_EQ(job.LaborHours2, dec("8"));
    EXPECT_EQ(job.LaborAmount1, dec("200000.00"));
    EXPECT_EQ(job.LaborAmount2, dec("50000.00"));
    const data::GLTRANS::Record line = posting.journalLines().front();
    EXPECT_EQ(line.SubsidiaryCode.str(), String<24>(costLine).str());
    EXPECT_EQ(line.CostCode.str(), "200");
}

TEST_F(GLPostingLinesTest, ACreditToAJobCostLineLowersItAndItsChangeOrder)
{
    posting.addCostLine("100", "300", "M", "");
    const std::string costLine = jobCostRecordId("100", "300", "M", "");
    const std::int32_t changeOrder = insert<data::JCCOD>([](data::JCCOD::Record& r) { r.COID = "CO1"; }).CODID;
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record material = GeneralJournalCompany::line(group, "7000", "C", "30.00");
    material.SubsidiaryID = "J";
    material.JobID = "100";
    material.SubsidiaryCode = costLine;
    material.SubsidiaryQuantity = dec("3");
    material.CODID = changeOrder;
    material.ChangeOrder = "CO1";
    posting.addLine(material);
    posting.addLine(GeneralJournalCompany::line(group, "1000", "D", "30.00"));

    posting.post();

    const data::JCCOST::Record cost = posting.costLine(costLine);
    EXPECT_EQ(cost.CostToDate, dec("-30.00"));
    EXPECT_EQ(cost.UnitsToDate, dec("-3"));
    EXPECT_EQ(cost.COCostToDate, dec("-30.00"));
    EXPECT_EQ(cost.COUnitsToDate, dec("-3"));
    const data::JCCOD::Record co =
        fetch<data::JCCOD>(data::JCCOD::KeyCODID, [&](data::JCCOD::Record& r) { r.CODID = changeOrder; });
    EXPECT_EQ(co.CostToDate, dec("-30.00"));
    EXPECT_EQ(co.UnitsToDate, dec("-3"));
    EXPECT_EQ(posting.job("100").MaterialCostToDate, dec("-30.00"));
}

TEST_F(GLPostingLinesTest, AMissingCostLineOrChangeOrderIsLoggedAndLeavesTheTotals)
{
    posting.addCostLine("100", "300", "M", "");
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record missing = GeneralJournalCompany::line(group, "7000", "D", "10.00");
    missing.SubsidiaryID = "J";
    missing.JobID = "100";
    missing.SubsidiaryCode = jobCostRecordId("100", "999", "M", "");
    posting.addLine(missing);
    data::GLTRANSB::Record noChangeOrder = missing;
    noChangeOrder.SubsidiaryCode = jobCostRecordId("100", "300", "M", "");
    noChangeOrder.CODID = 99;
    noChangeOrder.ChangeOrder = "CO9";
    posting.addLine(noChangeOrder);
    posting.addLine(GeneralJournalCompany::line(group, "1000", "C", "20.00"));

    posting.post();

    EXPECT_TRUE(logged("JCCost Read Error35, GLposting10 - Subsidiary Code:100       999       M"));
    EXPECT_TRUE(logged("JCCOD Read Error35, JCCOD:CODID=99 CO9 - GLposting25-1"));
    const data::JCCOST::Record cost = posting.costLine(jobCostRecordId("100", "300", "M", ""));
    EXPECT_EQ(cost.CostToDate, dec("10.00"));
    EXPECT_EQ(cost.COCostToDate, Decimal(0));
    EXPECT_EQ(posting.job("100").TotalCostToDate, dec("10.00"));
}

TEST_F(GLPostingLinesTest, ABillingLineChangesTheJobsBilledOrReceived)
{
    struct Case {
        const char* name;
        const char* journal;
        const char* creditDebit;
        const char* billed;
        const char* received;
        bool journalError;
    };
    for (const Case& c : {Case{"APJournalStillBills", "A/P", "C", "500.00", "0", true},
                          Case{"CashReceipt", "C/R", "C", "0", "500.00", false},
                          Case{"SalesDebit", "S/J", "D", "-500.00", "0", false}}) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany company;
        company.globals().MULTIPLEPOSTINGS = 1;
        company.addBatch(1);
        const std::int16_t group = company.addEntry(GeneralJournalCompany::entry(1));
        data::GLTRANSB::Record billing = GeneralJournalCompany::line(group, "4000", c.creditDebit, "500.00");
        billing.SubsidiaryID = "J";
        billing.JobID = "100";
        billing.CostCode = "0000000000";
        billing.JournalID = c.journal;
        company.addLine(billing);
        company.addLine(GeneralJournalCompany::line(group, "1000", c.creditDebit == std::string("C") ? "D" : "C",
                                                    "500.00"));

        company.post();

        const data::JCHEADER::Record job = company.job("100");
        EXPECT_EQ(job.Billed, dec(c.billed));
        EXPECT_EQ(job.Received, dec(c.received));
        const std::vector<std::string> log = company.runLog();
        const bool error = std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("Journal ID must be \"C/R\" or \"S/J\" in GLTrans Record:1") != std::string::npos;
        });
        EXPECT_EQ(error, c.journalError);
    }
}

TEST_F(GLPostingLinesTest, EquipmentLinesMoveTheUnitsIncomeOrTheCostCategory)
{
    insert<data::EQHEADER>([](data::EQHEADER::Record& r) { r.EQUIPMENTID = "D9"; });
    insert<data::EQCOST>([](data::EQCOST::Record& r) { r.RecordID = "D9        FUEL"; });
    const std::int16_t group = entryOfNewBatch();
    const auto equipment = [&](const char* creditDebit, const char* amount, const char* category, const char* quantity) {
        data::GLTRANSB::Record line = GeneralJournalCompany::line(group, "4000", creditDebit, amount);
        line.SubsidiaryID = "E";
        line.EquipmentID = "D9";
        line.CostCategory = category;
        line.SubsidiaryCode = "D9        FUEL      0001";
        line.SubsidiaryQuantity = dec(quantity);
        posting.addLine(line);
    };
    equipment("C", "300.00", ".R", "10");
    equipment("C", "80.00", ".I", "2");
    equipment("D", "120.00", "FUEL", "4");
    posting.addLine(GeneralJournalCompany::line(group, "1000", "D", "260.00"));

    posting.post();

    const data::EQHEADER::Record unit =
        fetch<data::EQHEADER>(data::EQHEADER::KeyEquipmentID, [](data::EQHEADER::Record& r) { r.EQUIPMENTID = "D9"; });
    EXPECT_EQ(unit.RentalIncomePosted, dec("-300.00"));
    EXPECT_EQ(unit.CumulativeRentalIncome, dec("-300.00"));
    EXPECT_EQ(unit.RentalIncomeTotal3, dec("-300.00"));
    EXPECT_EQ(unit.CumulativeRentalUnits, dec("-10"));
    EXPECT_EQ(unit.RentalUnitsTotal2, dec("-10"));
    EXPECT_EQ(unit.CUMULATIVEINTERNALINCOME, dec("-80.00"));
    EXPECT_EQ(unit.InternalUnitsPosted, dec("-2"));
    const data::EQCOST::Record cost =
        fetch<data::EQCOST>(data::EQCOST::KeyRecordID, [](data::EQCOST::Record& r) { r.RecordID = "D9        FUEL"; });
    EXPECT_EQ(cost.CumulativeAmount, dec("120.00"));
    EXPECT_EQ(cost.CostTotal2, dec("120.00"));
    EXPECT_EQ(cost.UsageTotal3, dec("4"));
    EXPECT_EQ(cost.CumulativeUnitUsed, dec("4"));
}

TEST_F(GLPostingLinesTest, ARefundCheckLinksTheReceiptOnlyWhenItsAmountMatchesToTheCent)
{
    struct Case {
        const char* name;
        const char* lineAmount;
        const char* checkAmount;
        bool linked;
        const char* logged;
    };
    for (const Case& c : {Case{"Matching", "100.00", "100.00", true, nullptr},
                          Case{"NoCheckAmount", "100.00", "0", false, nullptr},
                          Case{"OneCentShort", "99.99", "99.99", false,
                               "ARRcpt Read Error0, GLposting32 Cus[7 7] Amt[100 99.99]"}}) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany company;
        company.globals().MULTIPLEPOSTINGS = 1;
        data::Table<data::ARRCPT>& receipts = company.session().access<data::ARRCPT>();
        ASSERT_EQ(receipts.tryOpen(), 0);
        receipts.clear();
        receipts.rec().ReceiptNumber = 55;
        receipts.rec().CUSTOMERID = 7;
        receipts.rec().RefundAmount = dec("100.00");
        ASSERT_EQ(receipts.tryInsert(), 0);
        company.addBatch(1);
        data::GLTRANSGROUP::Record check = GeneralJournalCompany::entry(1, "Refund check");
        check.InstantCheck = 1;
        check.ReceiptNumber = 55;
        check.CustomerID = 7;
        check.CheckAmount = dec(c.checkAmount);
        const std::int16_t group = company.addEntry(check);
        data::GLTRANSB::Record refund = GeneralJournalCompany::line(group, "4000", "D", c.lineAmount, 3, "Refund");
        refund.CustomerID = 7;
        company.addLine(refund);
        company.addLine(GeneralJournalCompany::line(group, "1000", "C", c.lineAmount, 3, "Cash"));

        company.post();

        receipts.clear();
        receipts.rec().ReceiptNumber = 55;
        ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
        const std::int16_t postedGroup = company.journalLines().front().GroupID;
        EXPECT_EQ(receipts.rec().RefundGroupID, c.linked ? postedGroup : 0);
        const std::vector<std::string> log = company.runLog();
        if (c.logged != nullptr) {
            EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                    [&](const std::string& line) { return line.find(c.logged) != std::string::npos; }));
        } else {
            EXPECT_EQ(log.size(), 2u); // the header and the closing line
        }
        EXPECT_EQ(company.journalLines().front().Description.str(), "Refund Refund check");
    }
}

TEST_F(GLPostingLinesTest, AVendorCheckPaysTheVendorAndKeepsTheYearsHistory)
{
    insert<data::APVENDOR>([](data::APVENDOR::Record& r) {
        r.VendorID = 300;
        r.CurrentBalance = dec("1000.00");
    });
    insert<data::APHIST>([](data::APHIST::Record& r) {
        r.VendorID = 300;
        r.Year = 2024;
        r.Amount = dec("50.00");
    });
    data::GLTRANSGROUP::Record check = GeneralJournalCompany::entry(1, "Vendor check");
    check.InstantCheck = 1;
    const std::int16_t group = entryOfNewBatch(check);
    data::GLTRANSB::Record thisYear = GeneralJournalCompany::line(group, "2000", "D", "400.00");
    thisYear.VendorID = 300;
    posting.addLine(thisYear);
    data::GLTRANSB::Record lastYear = thisYear;
    lastYear.Amount = dec("100.00");
    lastYear.TransDate = makeDate(12, 30, 2023);
    posting.addLine(lastYear);
    data::GLTRANSB::Record unknown = thisYear;
    unknown.VendorID = 999;
    unknown.Amount = dec("1.00");
    const std::int32_t unknownId = posting.addLine(unknown);
    posting.addLine(GeneralJournalCompany::line(group, "1000", "C", "501.00"));

    posting.post();

    const data::APVENDOR::Record vendor =
        fetch<data::APVENDOR>(data::APVENDOR::KeyVendorID, [](data::APVENDOR::Record& r) { r.VendorID = 300; });
    EXPECT_EQ(vendor.PaidThisYear, dec("500.00"));
    EXPECT_EQ(vendor.CurrentBalance, dec("500.00"));
    EXPECT_EQ(posting.rows(data::APHIST::def()), (std::vector<std::string>{"1|300|2024|450.00|", "2|300|2023|100.00|"}));
    EXPECT_TRUE(logged("APVendor Read Error35 on GLTB:RecordID=" + std::to_string(unknownId) + ", GLposting30"));
}

TEST_F(GLPostingLinesTest, AReversalLowersTheVendorsYear)
{
    insert<data::APHIST>([](data::APHIST::Record& r) {
        r.VendorID = 300;
        r.Year = 2024;
        r.Amount = dec("450.00");
    });
    posting.startRunLog();

    ApendAPHist(*posting.run, {300, 2024, dec("-200.00")});
    ApendAPHist(*posting.run, {300, 2025, dec("75.00")});

    EXPECT_EQ(posting.rows(data::APHIST::def()), (std::vector<std::string>{"1|300|2024|250.00|", "2|300|2025|75.00|"}));
    EXPECT_EQ(posting.runLog().size(), 1u);
}

TEST_F(GLPostingLinesTest, ADepreciationEntryChangesOnlyTheFirstRowItBooksOrReleases)
{
    struct Case {
        const char* name;
        bool bookedRowFirst;
    };
    for (const Case& c : {Case{"BookedRowFirst", true}, Case{"ReleasedRowFirst", false}}) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany company;
        company.globals().MULTIPLEPOSTINGS = 1;
        company.addBatch(1);
        data::GLTRANSGROUP::Record depreciation = GeneralJournalCompany::entry(1, "Depreciation");
        depreciation.Depreciation = 1;
        const std::int16_t group = company.addEntry(depreciation);
        company.addLine(GeneralJournalCompany::line(group, "5100", "C", "250.00", 3, "Reversal Ref 1234 truck"));
        const std::int32_t debitId = company.addLine(GeneralJournalCompany::line(group, "5200", "D", "250.00"));
        data::Table<data::GLDEPR>& rows = company.session().access<data::GLDEPR>();
        ASSERT_EQ(rows.tryOpen(), 0);
        const auto addRow = [&](std::int32_t linkedTo, const char* amount, std::uint8_t posted) {
            rows.clear();
            rows.rec().GLTRecordID = linkedTo;
            rows.rec().Amount = dec(amount);
            rows.rec().Posted = posted;
            rows.rec().FiscalPeriod = posted != 0 ? 2 : 0;
            ASSERT_EQ(rows.tryInsert(), 0);
        };
        if (c.bookedRowFirst) {
            addRow(debitId, "0", 0);
            addRow(1234, "500.00", 1);
        } else {
            addRow(1234, "500.00", 1);
            addRow(debitId, "0", 0);
        }

        company.post();

        const std::int32_t debitLine = company.journalLines()[1].RecordID;
        const std::string booked = "1|3|P03|250.00|";
        const std::string released = "0|0||250.00|";
        const std::vector<std::string> after = company.rows(data::GLDEPR::def());
        if (c.bookedRowFirst) {
            EXPECT_EQ(after, (std::vector<std::string>{std::to_string(debitLine) + "|" + booked, "1234|1|2||500.00|"}));
        } else {
            EXPECT_EQ(after, (std::vector<std::string>{"0|" + released, std::to_string(debitId) + "|0|0||0.00|"}));
        }
    }
}

TEST_F(GLPostingLinesTest, ADepreciationDebitWithoutItsRowIsLogged)
{
    data::GLTRANSGROUP::Record depreciation = GeneralJournalCompany::entry(1, "Depreciation");
    depreciation.Depreciation = 1;
    const std::int16_t group = entryOfNewBatch(depreciation);
    posting.addLine(GeneralJournalCompany::line(group, "5100", "C", "250.00", 3, "No reference"));
    const std::int32_t debitId = posting.addLine(GeneralJournalCompany::line(group, "5200", "D", "250.00"));

    posting.post();

    EXPECT_TRUE(logged("GLDepr Read Error33 on GLTB:RecordID=" + std::to_string(debitId) + ", GLposting28"));
}

TEST_F(GLPostingLinesTest, AReconciledLineMovesItsReconciliationRowToThePostedLine)
{
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record cleared = GeneralJournalCompany::line(group, "1000", "D", "75.00");
    cleared.ReconcileDetailID = 5;
    const std::int32_t lineId = posting.addLine(cleared);
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "75.00"));
    insert<data::GLRECDET>([&](data::GLRECDET::Record& r) {
        r.RecordID = 5;
        r.BatchLineID = lineId;
    });

    posting.post();

    EXPECT_EQ(posting.rows(data::GLRECDET::def()), std::vector<std::string>{"5|0|1|"});
}

TEST_F(GLPostingLinesTest, ALineWithoutJournalIdIsPostedAndLogged)
{
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record noJournal = GeneralJournalCompany::line(group, "1000", "D", "5.00");
    noJournal.JournalID = "";
    posting.addLine(noJournal);
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "5.00"));

    posting.post();

    EXPECT_TRUE(logged("Journal ID must have a value, GLTrans Record:1"));
    EXPECT_EQ(posting.journalLines().size(), 2u);
}


// ---- A line that cannot be written ----------------------------------------------------------

// The store refuses the journal line of a batch line so described.
constexpr const char* UnwritableDescription = "Unwritable";

// One kind of line that settles something besides the balances: `add` adds what it settles and
// the line (on `account`, 100.00, whose journal line the store refuses) to the entry, and
// answers the batch line's id. A balancing line follows it.
struct UnwrittenLineCase {
    const char* name;
    const char* account;
    const char* creditDebit;
    std::uint8_t instantCheck; // the entry's kind
    std::uint8_t depreciation;
    std::function<std::int32_t(GeneralJournalCompany&, data::GLTRANSB::Record line)> add;
};

std::int16_t entryOf(GeneralJournalCompany& company, data::GLTRANSGROUP::Record entry = GeneralJournalCompany::entry(1))
{
    company.addBatch(1);
    return company.addEntry(entry);
}

data::GLTRANSB::Record unwritableLine(std::int16_t group, const char* account, const char* creditDebit)
{
    data::GLTRANSB::Record line = GeneralJournalCompany::line(group, account, creditDebit, "100.00");
    line.Description = UnwritableDescription;
    line.SubsidiaryQuantity = dec("4");
    return line;
}

std::vector<UnwrittenLineCase> unwrittenLineCases()
{
    using Company = GeneralJournalCompany;
    using Line = data::GLTRANSB::Record;
    return {
        {"Plain", "4000", "C", 0, 0, [](Company& c, Line line) { return c.addLine(line); }},
        {"JobCost", "7000", "D", 0, 0,
         [](Company& c, Line line) {
             c.addCostLine("100", "200", "L", "");
             line.SubsidiaryID = "J";
             line.JobID = "100";
             line.SubsidiaryCode = jobCostRecordId("100", "200", "L", "");
             line.CostType = "L";
             return c.addLine(line);
         }},
        {"JobBilling", "4000", "C", 0, 0,
         [](Company& c, Line line) {
             line.SubsidiaryID = "J";
             line.JobID = "100";
             line.CostCode = "0000000000";
             line.JournalID = "S/J";
             return c.addLine(line);
         }},
        {"EquipmentIncome", "4000", "C", 0, 0,
         [](Company& c, Line line) {
             insertRow<data::EQHEADER>(c, [](data::EQHEADER::Record& r) { r.EQUIPMENTID = "D9"; });
             line.SubsidiaryID = "E";
             line.EquipmentID = "D9";
             line.CostCategory = ".R";
             return c.addLine(line);
         }},
        {"EquipmentCost", "7000", "D", 0, 0,
         [](Company& c, Line line) {
             insertRow<data::EQHEADER>(c, [](data::EQHEADER::Record& r) { r.EQUIPMENTID = "D9"; });
             insertRow<data::EQCOST>(c, [](data::EQCOST::Record& r) { r.RecordID = "D9        FUEL"; });
             line.SubsidiaryID = "E";
             line.EquipmentID = "D9";
             line.CostCategory = "FUEL";
             line.SubsidiaryCode = "D9        FUEL      0001";
             return c.addLine(line);
         }},
        {"VendorCheck", "2000", "D", 1, 0,
         [](Company& c, Line line) {
             insertRow<data::APVENDOR>(c, [](data::APVENDOR::Record& r) {
                 r.VendorID = 300;
                 r.CurrentBalance = dec("1000.00");
             });
             line.VendorID = 300;
             return c.addLine(line);
         }},
        {"Reconciled", "4000", "C", 0, 0,
         [](Company& c, Line line) {
             line.ReconcileDetailID = 5;
             const std::int32_t id = c.addLine(line);
             insertRow<data::GLRECDET>(c, [id](data::GLRECDET::Record& r) {
                 r.RecordID = 5;
                 r.BatchLineID = id;
             });
             return id;
         }},
        {"DepreciationDebit", "5200", "D", 0, 1,
         [](Company& c, Line line) {
             const std::int32_t id = c.addLine(line);
             insertRow<data::GLDEPR>(c, [id](data::GLDEPR::Record& r) { r.GLTRecordID = id; });
             return id;
         }},
    };
}

TEST_F(GLPostingLinesTest, ALineThatCannotBeWrittenSettlesNothingAndCountsNowhere)
{
    for (const UnwrittenLineCase& c : unwrittenLineCases()) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany company;
        company.globals().MULTIPLEPOSTINGS = 1;
        company.refuseInserts(data::GLTRANS::def(), "NEW.\"Description\" = '" + std::string(UnwritableDescription) + "'");
        data::GLTRANSGROUP::Record entry = GeneralJournalCompany::entry(1);
        entry.InstantCheck = c.instantCheck;
        entry.Depreciation = c.depreciation;
        const std::int16_t group = entryOf(company, entry);
        c.add(company, unwritableLine(group, c.account, c.creditDebit));
        const bool debit = std::string(c.creditDebit) == "D";
        company.addLine(GeneralJournalCompany::line(group, "1000", debit ? "C" : "D", "100.00"));
        const std::vector<const data::TableDef*> settled{
            &data::JCCOST::def(),   &data::JCHEADER::def(), &data::JCCOD::def(),    &data::EQHEADER::def(),
            &data::EQCOST::def(),   &data::APVENDOR::def(), &data::APHIST::def(),   &data::ARRCPT::def(),
            &data::GLRECDET::def(), &data::GLDEPR::def()};
        std::vector<std::vector<std::string>> before;
        for (const data::TableDef* table : settled)
            before.push_back(company.rows(*table));

        company.post();

        const std::vector<std::string> log = company.runLog();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[1], "0002 14:07:33  Error90 - Cannot create a GLTrans Record:1");
        const std::vector<data::GLTRANS::Record> lines = company.journalLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.front().AccountNumber.str(), "1000");
        for (int period = 1; period <= LastPeriod; ++period) {
            EXPECT_EQ(company.balance(c.account, period).Balance, Decimal(0)) << period;
            EXPECT_EQ(company.balance(c.account, period).RunningBalance, Decimal(0)) << period;
        }
        // Only the balancing line is in the running balance.
        EXPECT_EQ(company.run->OutOfBalance, debit ? dec("-100.00") : dec("100.00"));
        for (std::size_t table = 0; table < settled.size(); ++table)
            EXPECT_EQ(company.rows(*settled[table]), before[table]) << settled[table]->name;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
