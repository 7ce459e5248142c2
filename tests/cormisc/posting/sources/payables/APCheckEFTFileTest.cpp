// The EFT file of an AP check run: the records of the NACHA writer, the golden file of three
// payments (checking, savings, a prenotification) with its offset entry, every file a run writes
// read by an independent NACHA reader, and an earlier "EFT.TXT" kept rather than replaced.

#include "APCheckCompany.h"
#include "APCheckNachaReader.h"

#include "cormisc/posting/engine/NachaRecords.h"
#include "runtime/Strings.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;

// The NachaRecords tests call the record builders directly and compare columns of the 94-character
// records. The other tests post a whole check run with APCheckCompany and read the EFT.TXT it
// leaves. Such a test first changes the rows it is about and queues the answer to the closing
// message, then calls postChecks(), then checks the file by bytes, by NachaReader or record by
// record. Tests with several cases build a new company for each, since a posting changes the
// tables it works on.
fs::path apCheckGoldenFile() { return fs::path(CORLANE_TEST_FIXTURES) / "nacha" / "ap_check_eft.txt"; }

TEST(NachaRecords, CheckDigitBringsTheWeightedSumToTheNextMultipleOfTen)
{
    // The digits are weighted 3, 7, 1 in turn. For 09100001 that gives 63 + 1 + 7 = 71, and 9
    // brings it to 80. A sum already on a multiple of ten, 150 for 12345678, gives 0 and not 10. A
    // ninth digit is left out of the sum, and a letter adds nothing: 0910000A sums to 64 and gives
    // 6.
    const std::vector<std::pair<const char*, char>> cases{
        {"12345678", '0'}, {"11111111", '8'}, {"07100001", '3'}, {"11100002", '5'},
        {"09100001", '9'}, {"021000021", '1'}, {"0910000A", '6'},
    };
    for (const auto& [routing, digit] : cases)
        EXPECT_EQ(nachaCheckDigit(routing), digit) << routing;
}

TEST(NachaRecords, BatchHeaderCarriesTheDayBeforeAndTheEffectiveDate)
{
    NachaBatchHeader header;
    header.serviceClass = "200";
    header.companyName = "Prairie Builders Incorporated";
    header.discretionaryData = "ABC";
    header.companyIdPrefix = "1";
    header.companyId = "123456789";
    header.entryClass = "CCD";
    header.entryDescription = "Payables";
    header.effectiveDate = makeDate(3, 1, 2024);
    // The day before March 1 in a leap year is February 29, so the date arithmetic has to cross
    // the month's end properly.
    header.descriptiveDate = makeDate(3, 1, 2024) - 1;
    header.originatingBank = "09100001";

    const std::string record = nachaBatchHeaderRecord(header);
    ASSERT_EQ(record.size(), 94u);
    // The company name has 16 columns, so "Incorporated" is cut off.
    EXPECT_EQ(record.substr(0, 20), "5200Prairie Builders");
    // The discretionary data is set to the right of its 20 columns, unlike the names, which start
    // at the left.
    EXPECT_EQ(record.substr(20, 20), std::string(17, ' ') + "ABC");
    EXPECT_EQ(record.substr(40, 10), "1123456789");
    EXPECT_EQ(record.substr(50, 13), "CCDPayables  ");
    // The two dates are written differently: the descriptive date as month, day, year and the
    // effective date as year, month, day.
    EXPECT_EQ(record.substr(63, 6), "022924");
    EXPECT_EQ(record.substr(69, 6), "240301");
    EXPECT_EQ(record.substr(75, 4), "   1");
    // The eight digits of the originating bank are followed by the batch number in seven digits.
    EXPECT_EQ(record.substr(79), "091000010000001");
}

TEST(NachaRecords, EntryPlacesEachFieldAndRefusesAnAmountItCannotHold)
{
    NachaEntry entry;
    entry.transactionCode = "32";
    entry.receivingRouting = "111000025";
    entry.accountNumber = "7788990011";
    entry.amount = dec("980.40");
    entry.identification = "362222222";
    entry.receiverName = "Ace Pipes DBA Smith Pl";
    entry.originatingBank = "09100001";

    // The body is built without its number; the sequence number, 12 here, is added when the record
    // is completed.
    const std::string record = nachaEntryRecord(nachaEntryBody(entry), 12);
    ASSERT_EQ(record.size(), 94u);
    EXPECT_EQ(record.substr(0, 12), "632111000025");
    EXPECT_EQ(record.substr(12, 17), "7788990011       ");
    // Amounts are in cents without a point, filled with zeros to ten digits: 980.40 becomes
    // 0000098040.
    EXPECT_EQ(record.substr(29, 10), "0000098040");
    EXPECT_EQ(record.substr(39, 15), "362222222      ");
    EXPECT_EQ(record.substr(54, 22), "Ace Pipes DBA Smith Pl");
    // Two blanks and a 0 come before the trace number, which is the originating bank followed by
    // the sequence number in seven digits.
    EXPECT_EQ(record.substr(76), "  0091000010000012");

    // 100000000.00 is 10,000,000,000 cents, one digit more than the field has. A negative amount
    // has no form in it either. Both give no value rather than a cut one.
    for (const char* refused : {"-1.00", "100000000.00"})
        EXPECT_EQ(nachaEntryAmount(dec(refused)), std::nullopt) << refused;
    // The largest amount that still fits fills all ten digits.
    EXPECT_EQ(nachaEntryAmount(dec("99999999.99")), "9999999999");
}

class APCheckEFTFileTest : public ::testing::Test {
protected:
    APCheckEFTFileTest() { company.addCheckRun(); }

    void setBank(const std::function<void(data::GLBANK::Record&)>& change)
    {
        data::Table<data::GLBANK>& banks = company.session().access<data::GLBANK>();
        banks.clear();
        banks.rec().Account = "1000";
        ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
        change(banks.rec());
        ASSERT_EQ(banks.tryUpdate(), 0);
    }

    // The folder is the one the bank row of account 1000 names as its EFT folder. Without that row
    // the file goes elsewhere.
    fs::path eftFile() const { return company.exportFolder() / "EFT.TXT"; }

    APCheckCompany company;
};

TEST_F(APCheckEFTFileTest, ThreePaymentsMakeTheGoldenFileByteForByte)
{
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    ASSERT_TRUE(fs::exists(eftFile())) << company.runLog().back();
    EXPECT_EQ(readBytes(eftFile()), readBytes(apCheckGoldenFile()));
    const NachaReader reader(readBytes(eftFile()));
    EXPECT_EQ(reader.problems(), std::vector<std::string>{});
    // The entries are the checking payment, the savings payment, the prenotification and the
    // offset.
    EXPECT_EQ(reader.entryCount(), 4u);

    data::Table<data::PRDDEP>& deposits = company.session().access<data::PRDDEP>();
    struct DepositCase {
        std::int32_t vendorId;
        const char* current;
        const char* toDate;
    };
    // Each deposit row starts with 100.00 to date. The two EFT payments add to it, 100.00 +
    // 1500.00 = 1600.00 for vendor 502. Vendor 504 was paid by printed check with only a
    // prenotification, so its current deposit shows 2250.00 while its total stays at 100.00.
    for (const DepositCase& c : std::vector<DepositCase>{
             {502, "1500.00", "1600.00"}, {503, "980.40", "1080.40"}, {504, "2250.00", "100.00"}}) {
        deposits.clear();
        deposits.rec().VendorID = c.vendorId;
        ASSERT_EQ(deposits.tryFetch(data::PRDDEP::KeyVendorID), 0);
        EXPECT_EQ(Decimal(deposits.rec().CurrentDeposit), dec(c.current)) << c.vendorId;
        EXPECT_EQ(Decimal(deposits.rec().DepositToDate), dec(c.toDate)) << c.vendorId;
    }
}

TEST_F(APCheckEFTFileTest, EveryFileARunWritesReadsAsNacha)
{
    struct Case {
        const char* name;
        std::function<void(data::GLBANK::Record&)> bank;
        const char* serviceClass;
        std::size_t entries;
    };
    // The company's bank row asks for an offset entry, so three entries plus the offset make four.
    // With the offset switched off the service class is 220. Without the bank's account number the
    // offset entry is missing as well, but the class stays 200: it follows the setting, not the
    // entries written.
    const std::vector<Case> cases{
        {"capitals", [](data::GLBANK::Record& bank) { bank.UpperCase = 1; }, "200", 4},
        {"no offset", [](data::GLBANK::Record& bank) { bank.OffsetEntry = 0; }, "220", 3},
        {"offset to the originating bank", [](data::GLBANK::Record& bank) { bank.OffsetEntry = 2; }, "200", 4},
        {"offset without the bank's account number",
         [](data::GLBANK::Record& bank) { bank.BankAccountNumber = ""; }, "200", 3},
        {"names of their own",
         [](data::GLBANK::Record& bank) {
             bank.NameArrangement = 2;
             bank.DestinationName = "Dest";
             bank.OriginName = "Orig";
             bank.CompanyID = "98-7654321";
         },
         "200", 4},
    };
    for (const Case& c : cases) {
        APCheckCompany run;
        run.addCheckRun();
        data::Table<data::GLBANK>& banks = run.session().access<data::GLBANK>();
        banks.clear();
        banks.rec().Account = "1000";
        ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
        c.bank(banks.rec());
        ASSERT_EQ(banks.tryUpdate(), 0);
        // This answer names no message text, so the cases do not depend on how the closing message
        // is worded.
        run.port().answer("Finish");

        run.postChecks();

        const std::string bytes = readBytes(run.exportFolder() / "EFT.TXT");
        const NachaReader reader(bytes);
        EXPECT_EQ(reader.problems(), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(reader.entryCount(), c.entries) << c.name;
        // The first record is 94 characters and its line end two, so the batch header starts at
        // 96.
        EXPECT_EQ(bytes.substr(96, 4), std::string("5") + c.serviceClass) << c.name; // after "\r\n"
        if (std::string(c.name) == "capitals") {
            EXPECT_EQ(bytes.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        }
    }
}

// The records of a bank file, without their line ends.
std::vector<std::string> recordsOf(const std::string& bytes)
{
    std::vector<std::string> records;
    // A line end at the very end of the file adds no empty record, and a last record without one
    // is still taken: "ab\r\ncd" gives "ab" and "cd", and so does "ab\r\ncd\r\n".
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        records.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return records;
}

TEST_F(APCheckEFTFileTest, EntriesFollowTheCapitalisedNamesOfTheirReceivers)
{
    struct Case {
        const char* renamed; // the new name of vendor 504, Mason Concrete
        std::vector<std::string> order;
    };
    // Names are compared in capitals but written as the vendor row has them. By plain bytes "mason
    // Concrete" would come after "Zenith Electric", and "ACE LUMBER YARD" before "Ace Lumber".
    // Where one name begins with the whole of the other, the shorter comes first.
    const std::vector<Case> cases{
        {"Mason Concrete", {"Ace Lumber", "Mason Concrete", "Zenith Electric"}},
        {"mason Concrete", {"Ace Lumber", "mason Concrete", "Zenith Electric"}},
        {"ACE LUMBER YARD", {"Ace Lumber", "ACE LUMBER YARD", "Zenith Electric"}},
        {"zenith Electrical", {"Ace Lumber", "Zenith Electric", "zenith Electrical"}},
    };
    for (const Case& c : cases) {
        APCheckCompany run;
        run.addCheckRun();
        data::Table<data::APVENDOR>& vendors = run.session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = 504;
        ASSERT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
        vendors.rec().VendorName = c.renamed;
        ASSERT_EQ(vendors.tryUpdate(), 0);
        run.port().answer("Finish");

        run.postChecks();

        const std::vector<std::string> records = recordsOf(readBytes(run.exportFolder() / "EFT.TXT"));
        ASSERT_GE(records.size(), 5u) << c.renamed;
        std::vector<std::string> names;
        // Records 0 and 1 are the file and batch headers, 2 to 4 the vendors' entries. The offset
        // after them carries no vendor and is left out.
        for (std::size_t i = 2; i < 5; ++i)
            names.push_back(clip(records[i].substr(54, 22)));
        EXPECT_EQ(names, c.order) << c.renamed;
    }
}

TEST_F(APCheckEFTFileTest, OffsetEntryDebitsCheckingWith27AndSavingsWith37)
{
    struct Case {
        std::uint8_t checkingAccount;
        const char* code;
    };
    // The account's CheckingAccount flag decides the code: 1 gives 27, and 0 makes the offset a
    // savings debit, 37. The leading 6 marks an entry record.
    for (const Case& c : std::vector<Case>{{1, "627"}, {0, "637"}}) {
        APCheckCompany run;
        run.addCheckRun();
        data::Table<data::GLMASTER>& accounts = run.session().access<data::GLMASTER>();
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        ASSERT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
        accounts.rec().CheckingAccount = c.checkingAccount;
        ASSERT_EQ(accounts.tryUpdate(), 0);
        run.port().answer("Finish");

        run.postChecks();

        const std::vector<std::string> records = recordsOf(readBytes(run.exportFolder() / "EFT.TXT"));
        ASSERT_GE(records.size(), 6u) << c.code;
        EXPECT_EQ(records[5].substr(0, 29), std::string(c.code) + "091000019" + "40012345         ") << c.code;
        // The offset is the sum of the two EFT payments, 1500.00 + 980.40 = 2480.40. The
        // prenotification moves no money, so the 2250.00 of its printed check is not in it.
        EXPECT_EQ(records[5].substr(29, 10), "0000248040") << c.code;
        EXPECT_EQ(records[6].substr(0, 1), "8") << c.code; // the offset is the last entry
    }
}

TEST_F(APCheckEFTFileTest, WithoutABankRowTheCompanysAchDestinationAndOriginServe)
{
    data::Table<data::GLBANK>& banks = company.session().access<data::GLBANK>();
    banks.clear();
    banks.rec().Account = "1000";
    // The row is fetched first because the removal acts on the current row.
    ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
    ASSERT_EQ(banks.tryRemove(), 0);
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    // These three fields take the place of the bank row's destination routing, bank name and
    // origin.
    systems.rec().ACHDestination = "091000019";
    systems.rec().ACHDestinationName = "First Builders Bank";
    systems.rec().ACHOrigin = "1123456789";
    ASSERT_EQ(systems.tryUpdate(), 0);
    company.port().expect(APCheckCompleted, "Finish");

    company.postChecks();

    // No bank row names an EFT folder: the file is put in the data folder.
    const fs::path file = fs::path(company.globals().DATAPATH.str()) / "EFT.TXT";
    ASSERT_TRUE(fs::exists(file)) << company.runLog().back();
    const std::vector<std::string> records = recordsOf(readBytes(file));
    ASSERT_GE(records.size(), 6u);
    // Record type 1 and priority 01 are followed by the destination, a blank and nine digits, and
    // then the ten-character origin.
    EXPECT_EQ(records[0].substr(0, 23), "101 0910000191123456789");
    // Both names have 23 columns. The second is the company name from the SYSTEMS row.
    EXPECT_EQ(records[0].substr(40, 46), "First Builders Bank    Prairie Builders Inc   ");
    EXPECT_EQ(records[1].substr(0, 4), "5200");
    // The prefix digit comes from the bank row, so its place is blank here. The federal tax ID
    // 12-3456789 follows without its hyphen.
    EXPECT_EQ(records[1].substr(40, 10), " 123456789");
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_EQ(records[i].substr(79, 8), std::string(8, ' ')) << i; // no originating bank
    // Without the bank's offset settings there is no offset entry.
    EXPECT_EQ(records[5].substr(0, 1), "8");
    EXPECT_EQ(company.journalTexts().empty(), false);
}

TEST_F(APCheckEFTFileTest, AnEarlierEftFileIsKeptUnderANameOfItsOwnWithAWarning)
{
    // The earlier file has to be there before the run, under the very name the run will write.
    testsupport::writeBytes(eftFile(), "the file of the last run, not yet sent\r\n");
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    // The kept file's name is built from a date and time, the same in both runs of this test.
    const fs::path kept = company.exportFolder() / "EFT-20241105-140733.TXT";
    EXPECT_EQ(readBytes(kept), "the file of the last run, not yet sent\r\n");
    // Keeping the earlier file changes nothing in the new one, which still matches the golden
    // file.
    EXPECT_EQ(readBytes(eftFile()), readBytes(apCheckGoldenFile()));
    const std::vector<std::string> log = company.runLog();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [&](const std::string& line) {
                               return line.find("an earlier EFT.TXT was kept as " + kept.string()) != std::string::npos;
                           }),
              log.end());

    // A second earlier file within the same second takes the next free name.
    APCheckCompany again;
    again.addCheckRun();
    testsupport::writeBytes(again.exportFolder() / "EFT.TXT", "first\r\n");
    // The name the earlier file would be moved to is taken already. That file must stay as it is,
    // so the earlier EFT.TXT gets -2 added to its name.
    testsupport::writeBytes(again.exportFolder() / "EFT-20241105-140733.TXT", "older\r\n");
    again.port().answer("Finish");
    again.postChecks();
    EXPECT_EQ(readBytes(again.exportFolder() / "EFT-20241105-140733.TXT"), "older\r\n");
    EXPECT_EQ(readBytes(again.exportFolder() / "EFT-20241105-140733-2.TXT"), "first\r\n");
}

} // namespace
} // namespace corlane::cormisc::testing
