// The direct-deposit file of a payroll check run as the bank receives it: the records the run's
// steps write and the completion closes, read by a strict NACHA reader: record layouts, the order
// of the entries by name, the offset entry the bank settings ask for, the counts, hash, totals
// and fill, capitals, and the work files.

#include "ACHCompany.h"
#include "NachaFileChecker.h"

#include "cormisc/posting/engine/NachaRecords.h"
#include "runtime/Strings.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>


namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Takes the 1-based, inclusive positions in which record layouts are written: 14 to 23 becomes
// substr(13, 10). The first position must be at least 1, since 0 would wrap to a huge offset and
// throw. A record that ends before the last position gives a shorter text, which then fails the
// comparison.
std::string positions(const std::string& record, std::size_t first, std::size_t last)
{
    return record.substr(first - 1, last - first + 1);
}

// Three employees whose names sort otherwise than their numbers; Carl Brown splits his pay
// between checking and savings.
void addThreeEmployees(ACHCompany& company)
{
    // By last and then first name the order is Amy Adams, Zoe Adams, Carl Brown, so employee 3
    // must come first in the file. The two Adams rows make the first name decide.
    company.addEmployee(1, "Zoe", "Adams", "");
    company.addAccount(1, "091000019", "111222333", "C", "500.00");
    company.addEmployee(2, "Carl", "Brown", "J");
    company.addAccount(2, "071000013", "5550001", "C", "300.00");
    company.addAccount(2, "111000025", "7788", "S", "200.00");
    company.addEmployee(3, "Amy", "Adams", "B");
    company.addAccount(3, "021000021", "999", "S", "150.25");
}

// Needs the employees added and the run started. The amounts repeat the deposits on the bank
// account rows: the entries come from the rows, while the fixture's booked total comes from these
// figures, so a change to one set must be made in the other too.
void runThreeEmployees(ACHCompany& company)
{
    company.employeeEntries({1, dec("500.00"), Decimal(0), Decimal(0)});
    company.employeeEntries({2, dec("300.00"), dec("200.00"), Decimal(0)});
    company.employeeEntries({3, Decimal(0), dec("150.25"), Decimal(0)});
}

TEST(ACHFile, EntriesSortedByNameThenTheOffsetPassTheStrictReader)
{
    ACHCompany company;
    addThreeEmployees(company);
    company.startRun();
    runThreeEmployees(company);
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();

    struct Expected {
        const char* code;
        const char* routing;
        const char* account;
        long long cents;
        const char* name;
    };
    // Carl's two entries share a name and keep the order of his accounts, checking before savings.
    // The offset comes last whatever its name, with 500.00 + 300.00 + 200.00 + 150.25 = 1150.25 as
    // a debit. Its name is the bank row's company name cut to the 22 characters of the name field.
    const std::vector<Expected> expected{
        {"32", "021000021", "999", 15025, "Amy B Adams"},
        {"22", "091000019", "111222333", 50000, "Zoe Adams"},
        {"22", "071000013", "5550001", 30000, "Carl J Brown"},
        {"32", "111000025", "7788", 20000, "Carl J Brown"},
        {"27", "091000019", "40012345", 115025, "Test Contracting Payro"},
    };
    ASSERT_EQ(file.entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const NachaCheckedEntry& entry = file.entries()[i];
        EXPECT_EQ(entry.transactionCode, expected[i].code) << i;
        EXPECT_EQ(entry.routing, expected[i].routing) << i;
        EXPECT_EQ(clip(entry.account), expected[i].account) << i;
        EXPECT_EQ(entry.cents, expected[i].cents) << i;
        EXPECT_EQ(clip(entry.name), expected[i].name) << i;
        // Trace numbers run 1 to 5 in the sorted order, so they have to be given after the sort
        // and not as the employees are posted.
        EXPECT_EQ(entry.trace, static_cast<long long>(i + 1)) << i;
        // The employees' identification is nine zeros; the offset carries the company's.
        EXPECT_EQ(entry.identification, i + 1 < expected.size() ? "000000000      " : "371234567      ") << i;
    }
    // The bank receives what the run booked as "D.Deposit Transfer".
    EXPECT_EQ(company.depositTotal, dec("1150.25"));
    // Positions 44 to 55 hold the credits and 32 to 43 the debits. They are equal because the
    // offset entry balances the deposits.
    EXPECT_EQ(positions(file.fileControl(), 44, 55), "000000115025");
    EXPECT_EQ(positions(file.fileControl(), 32, 43), "000000115025");
    EXPECT_EQ(file.records().size(), 10u); // 5 entries and 4 headers and controls, 1 fill record
    EXPECT_EQ(file.fillRecords(), 1u);
}

// The company setup carries other values for destination and origin, such as "999999999". Finding
// the bank row's values in the header shows that those of the cash account are the ones used.
TEST(ACHFile, HeadersCarryTheBankSettingsAndTheRunDates)
{
    ACHCompany company;
    addThreeEmployees(company);
    company.startRun();
    runThreeEmployees(company);
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();

    const std::string& header = file.records().front();
    EXPECT_EQ(positions(header, 1, 13), "101 091000019");
    EXPECT_EQ(positions(header, 14, 23), "1371234567");
    EXPECT_EQ(positions(header, 24, 33), "2411051407"); // created on the run's clock
    // File id "A", record size 094, blocking factor 10 and format code 1, as the NACHA file header
    // lays them out.
    EXPECT_EQ(positions(header, 34, 40), "A094101");
    EXPECT_EQ(positions(header, 41, 63), "First Builders Bank    ");
    EXPECT_EQ(positions(header, 64, 86), "Test Contracting Payrol");
    EXPECT_EQ(positions(header, 87, 94), "        "); // no reference code

    const std::string& batch = file.batchHeader();
    // Service class 200 announces both debits and credits, which the offset entry makes necessary.
    EXPECT_EQ(positions(batch, 1, 4), "5200");
    EXPECT_EQ(positions(batch, 5, 20), "Test Contracting");
    EXPECT_EQ(positions(batch, 41, 50), "1371234567"); // the prefix, then the federal id's digits
    EXPECT_EQ(positions(batch, 51, 63), "PPDPayroll   ");
    // The two dates are laid out differently: the first ends with its year, the second begins with
    // it, as 24 12 13.
    EXPECT_EQ(positions(batch, 64, 75), "121224241213"); // the day before the run's date, then the run's date
    // Three blanks for the settlement date that the bank fills in, status code 1, the originating
    // bank 09100001 and batch number 0000001.
    EXPECT_EQ(positions(batch, 76, 94), "   1091000010000001");
    // The last six of these digits count the batch's entries: four deposits and the offset.
    EXPECT_EQ(positions(file.batchControl(), 1, 10), "8200000005");
}

struct OffsetCase {
    const char* label;
    std::uint8_t offset;
    const char* routing;
    const char* originatingBank;
    const char* type;
    const char* bankAccount;
    const char* offsetRouting;  // the offset entry's routing; empty: no offset entry
    const char* warning;        // the warning of the run log; empty: none
};

TEST(ACHFile, OffsetEntryAsTheBankSettingsAskForIt)
{
    // Where an offset is written, the originating bank differs from the routing number, so the
    // entry shows which one was used. Setting 2 has only eight digits to start from, and 02100002
    // gets its check digit 1 to become 021000021. Each of the last four cases spoils one setting
    // and must lose the offset entry with a warning.
    const std::vector<OffsetCase> cases{
        {"no offset", 0, "091000019", "09100001", "G", "40012345", "", ""},
        {"from the routing number", 1, "091000019", "02100002", "G", "40012345", "091000019", ""},
        {"from the originating bank", 2, "091000019", "02100002", "G", "40012345", "021000021", ""},
        {"short routing number", 1, "0910000", "09100001", "G", "40012345", "",
         "ACH Offset Account Warning, 1010 has incorrect Routing #0910000, PRCheckPosting58"},
        {"short originating bank", 2, "091000019", "0910001", "G", "40012345", "",
         "ACH Offset Account Warning, 1010 has incorrect Bank #0910001, PRCheckPosting59"},
        {"not an offset account", 1, "091000019", "09100001", "C", "40012345", "",
         "ACH Offset Account Warning, 1010 is not Type G, PRCheckPosting60"},
        {"no bank account", 1, "091000019", "09100001", "G", "", "",
         "ACH Offset Account Warning, 1010 is missing GLBK:BankAccountNumber, PRCheckPosting61"},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.label);
        ACHCompany company;
        company.changeBank([&c](data::GLBANK::Record& bank) {
            bank.OffsetEntry = c.offset;
            bank.RoutingNumber = c.routing;
            bank.OriginatingDFI = c.originatingBank;
            bank.Type = c.type;
            bank.BankAccountNumber = c.bankAccount;
        });
        company.addEmployee(1, "Zoe", "Adams", "");
        company.addAccount(1, "091000019", "111222333", "C", "100.00");
        company.startRun();
        company.employeeEntries({1, dec("100.00"), Decimal(0), Decimal(0)});
        const NachaFileChecker file(company.finishRun());
        // Only the presence of a batch control is required at this point, because the cases with a
        // short number do produce a file that the strict reader objects to.
        ASSERT_FALSE(file.batchControl().empty()) << file.report();

        const bool offset = *c.offsetRouting != '\0';
        ASSERT_EQ(file.entries().size(), offset ? 2u : 1u);
        // The service class follows the setting and not the outcome: a bank row that asks for an
        // offset gets 200 even when the entry is then left out with a warning.
        EXPECT_EQ(positions(file.batchHeader(), 2, 4), c.offset == 0 ? "220" : "200");
        // Without an offset entry the debits stay at zero, while the employee's 100.00 is sent in
        // every case. A wrong offset setting must not hold back the deposits.
        EXPECT_EQ(positions(file.batchControl(), 21, 32), offset ? "000000010000" : "000000000000"); // debits
        EXPECT_EQ(positions(file.batchControl(), 33, 44), "000000010000");                          // credits
        if (offset) {
            EXPECT_EQ(file.entries().back().transactionCode, "27");
            EXPECT_EQ(file.entries().back().routing, c.offsetRouting);
            EXPECT_EQ(clip(file.entries().back().account), c.bankAccount);
        }
        if (*c.warning != '\0') {
            EXPECT_TRUE(company.logHolds(c.warning)) << c.warning;
        } else {
            EXPECT_EQ(company.run->LogWarningCount, 0);
        }
        // A routing number or originating bank the bank cannot read spoils the headers too; every
        // other file passes whole.
        if (std::string(c.label).find("short") == std::string::npos) {
            // This check hangs on the word "short" in the case's label, so renaming a label or
            // adding a case with that word changes what is verified.
            EXPECT_TRUE(file.problems().empty()) << file.report();
        }
    }
}

// The records include the fill records: six employees, the offset and four headers and controls
// make 11, and nine fill records bring them to 20.
struct BlockCase {
    int employees;
    std::uint8_t offset;
    std::size_t records;
    std::size_t fill;
};

TEST(ACHFile, ControlRecordsCountEveryEntryAndFillTheLastBlock)
{
    const char* routings[] = {"091000019", "071000013", "111000025", "021000021", "100000010"};
    // 15 employees and the offset: 20 records, no fill; six and the offset: 11 records and nine
    // fill records; five and no offset: 9 records and one.
    for (const BlockCase& c : std::vector<BlockCase>{{15, 1, 20, 0}, {6, 1, 20, 9}, {5, 0, 10, 1}}) {
        SCOPED_TRACE(c.employees);
        ACHCompany company;
        company.changeBank([&c](data::GLBANK::Record& bank) { bank.OffsetEntry = c.offset; });
        company.startRun();
        Decimal total;
        for (int i = 1; i <= c.employees; ++i) {
            // The letter follows the number, "WorkerB" for 1 up to "WorkerP" for 15, so every name
            // is distinct. More than 25 employees would run past "Z".
            const std::string last = "Worker" + std::string(1, static_cast<char>('A' + i));
            company.addEmployee(static_cast<std::uint32_t>(i), "Pat", last.c_str(), "");
            // Every amount differs, also in its cents: employee 7 gets 107.07 and employee 10 gets
            // 110.00. A lost or doubled entry therefore changes the total.
            const std::string amount = std::to_string(100 + i) + ".0" + std::to_string(i % 10);
            // Cycling through five routing numbers gives the entry hash different banks to add up,
            // instead of a multiple of one number.
            company.addAccount(static_cast<std::uint32_t>(i), routings[i % 5], ("A" + std::to_string(i)).c_str(), "C",
                               amount.c_str());
            company.employeeEntries({static_cast<std::uint32_t>(i), dec(amount.c_str()), Decimal(0), Decimal(0)});
            total += dec(amount.c_str());
        }
        const NachaFileChecker file(company.finishRun());
        ASSERT_TRUE(file.problems().empty()) << file.report();
        EXPECT_EQ(file.records().size(), c.records);
        EXPECT_EQ(file.fillRecords(), c.fill);
        EXPECT_EQ(file.entries().size(), static_cast<std::size_t>(c.employees + (c.offset ? 1 : 0)));
        EXPECT_EQ(company.depositTotal, total);
    }
}

TEST(ACHFile, CheckDigitOfAWeightedSumThatIsAMultipleOfTenIsZero)
{
    // The digits are weighted 3, 7, 1 in turn and the check digit fills the sum up to the next
    // ten. For 07100001 that is 49 + 1 + 7 = 57, giving 3. For 10000001 it is 3 + 7 = 10, where
    // plain subtraction of the last digit from ten would give 10 and not a single digit.
    const std::vector<std::pair<const char*, char>> cases{
        {"10000001", '0'}, {"09100001", '9'}, {"07100001", '3'}, {"02100002", '1'}};
    for (const auto& [routing, digit] : cases)
        EXPECT_EQ(nachaCheckDigit(routing), digit) << routing;

    // The same number then goes through a whole run, so that the zero check digit is also accepted
    // for an employee's account and written to the entry.
    ACHCompany company;
    company.addEmployee(1, "Zoe", "Adams", "");
    company.addAccount(1, "100000010", "1", "C", "10.00");
    company.startRun();
    company.employeeEntries({1, dec("10.00"), Decimal(0), Decimal(0)});
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    EXPECT_EQ(file.entries().front().routing, "100000010");
}

TEST(ACHFile, CapitalsWhenTheBankAsksForThem)
{
    ACHCompany company;
    company.changeBank([](data::GLBANK::Record& bank) { bank.UpperCase = 1; });
    addThreeEmployees(company);
    company.startRun();
    runThreeEmployees(company);
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    // Every record is compared with its own capitals, so headers and the offset entry are covered
    // as well as the employees' names.
    for (const std::string& record : file.records())
        EXPECT_EQ(record, upper(record));
    EXPECT_EQ(clip(file.entries().front().name), "AMY B ADAMS");
    EXPECT_EQ(positions(file.batchHeader(), 5, 20), "TEST CONTRACTING");
}

TEST(ACHFile, ShortCompanyIdentificationIsTheSameInTheBatchHeaderAndControl)
{
    ACHCompany company;
    // The dash is dropped and five digits remain. With the bank's own identification filled in, it
    // takes the place of the federal id that the other tests see.
    company.changeBank([](data::GLBANK::Record& bank) { bank.CompanyID = "12-345"; });
    addThreeEmployees(company);
    company.startRun();
    runThreeEmployees(company);
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    // The prefix keeps the first position and the digits are set to the right of the remaining
    // nine, with blanks between. The offset entry carries the same digits without the prefix, set
    // to the left of its 15 positions.
    EXPECT_EQ(positions(file.batchHeader(), 41, 50), "1    12345");
    EXPECT_EQ(positions(file.batchControl(), 45, 54), "1    12345");
    EXPECT_EQ(file.entries().back().identification, "12345          ");
}

TEST(ACHFile, DiscretionaryDataKeepsItsFirstTwentyCharacters)
{
    ACHCompany company;
    company.changeBank([](data::GLBANK::Record& bank) {
        // All 26 letters differ, so the cut after "T" shows that the first twenty are kept. The
        // reference code of five characters is shorter than its field and is set to the right of
        // eight positions.
        bank.DiscretionaryData = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        bank.ReferenceCode = "DEC13";
    });
    addThreeEmployees(company);
    company.startRun();
    runThreeEmployees(company);
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    EXPECT_EQ(positions(file.batchHeader(), 21, 40), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(positions(file.records().front(), 87, 94), "   DEC13");
}

TEST(ACHFile, WorkFilesHoldOneLinePerEntryAndAreTheOwnersAloneInTheRunsOwnFolder)
{
    ACHCompany company;
    addThreeEmployees(company);
    company.startRun();
    runThreeEmployees(company);
    // Both paths are asked for after the entries, when the run's work folder exists, and kept for
    // the check that the completion removes the files.
    const fs::path post1 = bankWorkFile(*company.run, 1);
    const fs::path post2 = bankWorkFile(*company.run, 2);
    EXPECT_EQ(RunEndCompany::permissionsOf(post1), 0600u);
    EXPECT_EQ(RunEndCompany::permissionsOf(post2), 0600u);
    // Not in the data folder, which every station of the company shares: in a folder of the
    // run's own that only its owner may enter.
    EXPECT_EQ(post1.parent_path(), company.run->WorkFiles.path());
    EXPECT_EQ(post2.parent_path(), company.run->WorkFiles.path());
    // The folder's mode matters beside that of the files: 0700 keeps other users from even listing
    // what the run is writing.
    EXPECT_EQ(RunEndCompany::permissionsOf(post1.parent_path()), 0700u);
    for (const char* name : {"Post1.TXT", "Post2.TXT"})
        EXPECT_FALSE(fs::exists(company.dataFolder() / name)) << name;
    // The lines stand in the order of posting, with Amy Adams last although she is first in the
    // finished file, so the sort by name belongs to a later step. This has to be read before
    // finishRun.
    EXPECT_EQ(testsupport::readBytes(post1),
              "22,091000019,111222333,500.00,000-00-0000,\"Zoe Adams\"\r\n"
              "22,071000013,5550001,300.00,000-00-0000,\"Carl J Brown\"\r\n"
              "32,111000025,7788,200.00,000-00-0000,\"Carl J Brown\"\r\n"
              "32,021000021,999,150.25,000-00-0000,\"Amy B Adams\"\r\n");

    company.finishRun();
    EXPECT_FALSE(fs::exists(post1));
    EXPECT_FALSE(fs::exists(post2));
    // The finished file is open to its group as well, unlike the work files, which are readable by
    // their owner alone and are gone by now.
    EXPECT_EQ(RunEndCompany::permissionsOf(company.exportFolder() / "ACH.TXT"), 0660u);
}

} // namespace
} // namespace corlane::cormisc::testing
