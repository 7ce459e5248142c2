// The demonstration company's bank files as a bank's parser reads them: the AP check run's
// "EFT.TXT" and the payroll check run's "ACH.TXT", each written by a run started from the command
// line, checked by a reader of the NACHA format that knows nothing of the writer: records of 94
// characters, the record types 1, 5, 6..., 8, 9 in that order, blocks of ten records filled with
// lines of "9", each routing number's check digit, and the counts, entry hash and totals of the
// batch control and file control records against the entries. The direct-deposit lines that a
// posting of the company keeps (PLDDEP, shown by the posting log's tools) read as the same file.

#include "DemoCheckRuns.h"
#include "HostTestProgram.h"

#include "cordata/Session.h"
#include "cordata/tables/PLDDEP.h"
#include "cormisc/posting/sources/payables/APCheckNachaReader.h"
#include "host/CommandLine.h"
#include "runtime/Strings.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {
namespace demo_bank_files_test {

using testing::HostTestProgram;

// What a bank's parser finds wrong with a NACHA file: nothing for a file it takes. `entries`
// gets the number of entry detail records.
class NachaParse {
public:
    explicit NachaParse(const std::string& bytes) { parse(bytes); }

    std::vector<std::string> problems;
    std::size_t entries = 0;

private:
    static std::string field(const std::string& record, std::size_t first, std::size_t last)
    {
        return record.substr(first - 1, last - first + 1);
    }
    static bool digits(const std::string& text)
    {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    }
    static long long number(const std::string& text) { return digits(text) ? std::stoll(text) : -1; }
    static bool routingNumber(const std::string& nine)
    {
        if (nine.size() != 9 || !digits(nine))
            return false;
        const int weights[9] = {3, 7, 1, 3, 7, 1, 3, 7, 1};
        int sum = 0;
        for (std::size_t i = 0; i < 9; ++i)
            sum += (nine[i] - '0') * weights[i];
        return sum % 10 == 0;
    }

    void fail(std::size_t record, const std::string& what)
    {
        problems.push_back("record " + std::to_string(record + 1) + ": " + what);
    }

    void parse(const std::string& bytes)
    {
        std::vector<std::string> records;
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            std::string record = bytes.substr(start, end - start);
            if (!record.empty() && record.back() == '\r')
                record.pop_back();
            records.push_back(record);
            start = end + 1;
        }
        if (records.empty()) {
            problems.push_back("the file is empty");
            return;
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].size() != 94)
                fail(i, "is " + std::to_string(records[i].size()) + " characters long, not 94");
            for (const char c : records[i])
                if (c < 0x20 || c > 0x7e) {
                    fail(i, "holds a character outside printable ASCII");
                    break;
                }
        }
        if (!problems.empty())
            return;
        if (records.size() % 10 != 0)
            problems.push_back("the records are no whole number of blocks of ten");
        readRecords(records);
    }

    void readRecords(const std::vector<std::string>& records)
    {
        std::size_t i = 0;
        if (records[i][0] != '1')
            fail(i, "is no file header");
        else if (field(records[i], 35, 40) != "094101" || !routingNumber(field(records[i], 5, 13)))
            fail(i, "file header: record size, blocking factor, format or destination routing number is wrong");
        ++i;
        long long fileHash = 0, fileDebit = 0, fileCredit = 0, batches = 0, fileEntries = 0;
        while (i < records.size() && records[i][0] == '5') {
            ++batches;
            ++i;
            long long hash = 0, debit = 0, credit = 0, count = 0;
            for (; i < records.size() && records[i][0] == '6'; ++i) {
                const std::string& entry = records[i];
                ++count;
                const std::string routing = field(entry, 4, 12);
                if (!routingNumber(routing))
                    fail(i, "receiving routing number " + routing + " or its check digit is wrong");
                else
                    hash += number(routing.substr(0, 8));
                const long long cents = number(field(entry, 30, 39));
                const std::string code = field(entry, 2, 3);
                if (cents < 0)
                    fail(i, "amount is not ten digits");
                else if (code == "27" || code == "28" || code == "37" || code == "38")
                    debit += cents;
                else if (code == "22" || code == "23" || code == "32" || code == "33")
                    credit += cents;
                else
                    fail(i, "transaction code " + code + " is unknown");
            }
            if (i >= records.size() || records[i][0] != '8') {
                fail(i, "is not the batch control after the entries");
                return;
            }
            const std::string& control = records[i];
            if (number(field(control, 5, 10)) != count || number(field(control, 11, 20)) != hash % 10000000000LL ||
                number(field(control, 21, 32)) != debit || number(field(control, 33, 44)) != credit)
                fail(i, "batch control's count, hash or totals do not match its entries");
            ++i;
            fileEntries += count;
            fileHash += hash;
            fileDebit += debit;
            fileCredit += credit;
        }
        entries = static_cast<std::size_t>(fileEntries);
        if (i >= records.size() || records[i][0] != '9' || records[i] == std::string(94, '9')) {
            fail(i, "is not the file control after the batches");
            return;
        }
        const std::string& control = records[i];
        if (number(field(control, 2, 7)) != batches ||
            number(field(control, 8, 13)) != static_cast<long long>(records.size() / 10) ||
            number(field(control, 14, 21)) != fileEntries || number(field(control, 22, 31)) != fileHash % 10000000000LL ||
            number(field(control, 32, 43)) != fileDebit || number(field(control, 44, 55)) != fileCredit)
            fail(i, "file control's counts, hash or totals do not match the file");
        std::size_t fill = 0;
        for (++i; i < records.size(); ++i, ++fill)
            if (records[i] != std::string(94, '9'))
                fail(i, "follows the file control but is no line of \"9\"");
        if (fill >= 10)
            problems.push_back("a whole block of fill lines");
    }
};

class DemoBankFilesTest : public ::testing::Test {
protected:
    std::string bankFile(const char* name) const
    {
        return testsupport::readBytes(test.dataFolder() / "Bank" / name);
    }

    HostTestProgram test;
};

TEST_F(DemoBankFilesTest, TheAPCheckRunsEftFileReadsAsNacha)
{
    const auto [status, output] = testing::call(test.dataFolder(), testing::answered(testing::apCheckRun(), {1}));
    ASSERT_EQ(status, ExitDone) << output;

    const NachaParse file(bankFile("EFT.TXT"));

    EXPECT_EQ(file.problems, std::vector<std::string>{});
    EXPECT_EQ(file.entries, 3u) << "two EFT payments and a prenotification";
}

TEST_F(DemoBankFilesTest, ThePayrollCheckRunsAchFileReadsAsNacha)
{
    const auto [posted, postedOutput] = testing::call(test.dataFolder(), testing::payrollPosting());
    ASSERT_EQ(posted, ExitDone) << postedOutput;
    const auto [status, output] = testing::call(test.dataFolder(), testing::answered(testing::payrollCheckRun(), {1}));
    ASSERT_EQ(status, ExitDone) << output;

    const NachaParse file(bankFile("ACH.TXT"));

    EXPECT_EQ(file.problems, std::vector<std::string>{});
    EXPECT_EQ(file.entries, 4u) << "Hale's and Marquez's deposits and Whitcomb's prenote";
}

// Each posting's stored direct-deposit lines, in the order they were added and 94 characters each
// as the export writes them, are the bank file that posting handed to the bank: a file the bank's
// reader takes, whose batch control carries the batch header's company and the entries' credits.
TEST_F(DemoBankFilesTest, EveryPostingsStoredDirectDepositLinesReadAsNacha)
{
    data::Table<data::PLDDEP>& deposits = test.program.session().access<data::PLDDEP>();
    ASSERT_EQ(deposits.tryOpen(), 0);
    ASSERT_EQ(deposits.setStored(), 0);
    std::map<std::string, std::vector<std::pair<std::int32_t, std::string>>> postings;
    while (deposits.tryNext() == 0)
        postings[clip(deposits.rec().ConfirmationNo.str())].emplace_back(deposits.rec().RecordID,
                                                                         deposits.rec().DataString.str());
    ASSERT_FALSE(postings.empty()) << "the demonstration keeps a posting's direct-deposit lines";
    for (auto& [confirmation, lines] : postings) {
        std::sort(lines.begin(), lines.end());
        std::string bytes;
        for (auto& line : lines) {
            // The store keeps a line without its trailing blanks; the export writes it whole.
            line.second.resize(std::max<std::size_t>(line.second.size(), 94), ' ');
            bytes += line.second + "\r\n";
        }
        const cormisc::testing::NachaReader file(bytes);
        EXPECT_EQ(file.problems(), std::vector<std::string>{}) << confirmation;
        EXPECT_GT(file.entryCount(), 0u) << confirmation;
    }
}

} // namespace demo_bank_files_test
} // namespace corlane::host
