/*
 * Checks the bytes of a NACHA file and keeps each fault it finds as a line of text. The
 * constructor runs the whole check: read() cuts the bytes into records, readFile() walks them with
 * one index, and readBatch() moves that same index past a batch while adding to the file's totals.
 * An empty file, a wrong record length or an unprintable character ends the check early, since the
 * later steps index fixed positions without testing the size. A wrong field is noted and the walk
 * goes on, while a missing control record ends the method that needed it.
 */
#pragma once
// Reads a NACHA file as a bank's receiving software does, from the published record layouts of
// the file header (1), batch header (5), entry detail (6), addenda (7), batch control (8), file
// control (9) and the filler: record lengths, type codes and field formats, the entry hash, the
// counts and totals of each batch and of the file, the trace numbers and the block count. It
// knows nothing of the writer that made the file; it answers the problems it finds, none for a
// file the bank accepts.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class NachaReader {
public:
    // The members are initialized before this body runs, so read() starts from an empty problem
    // list; its early return depends on that.
    explicit NachaReader(const std::string& bytes) { read(bytes); }

    const std::vector<std::string>& problems() const { return problems_; }
    std::size_t entryCount() const { return entries_; }

private:
    // The field at 1-based positions first..last.
    static std::string field(const std::string& record, std::size_t first, std::size_t last)
    {
        // Positions 4 to 13 become substr(3, 10). A record shorter than first - 1 would make
        // substr throw, so read() must have checked the lengths before.
        return record.substr(first - 1, last - first + 1);
    }
    static bool digits(const std::string& text)
    {
        // Empty text counts as not numeric, so std::stoll in number() is not handed an empty
        // string.
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    }
    // -1 stands for text that is not a number. The counts and sums it is compared with are not
    // negative, so a garbled control field shows up as a mismatch instead of an exception.
    static long long number(const std::string& text) { return digits(text) ? std::stoll(text) : -1; }
    static bool validDate(const std::string& yymmdd)
    {
        // The digit test comes first because std::stoi throws on text that holds no number.
        // Callers pass six positions: "240228" gives month 2 and day 28.
        if (!digits(yymmdd))
            return false;
        const int month = std::stoi(yymmdd.substr(2, 2));
        const int day = std::stoi(yymmdd.substr(4, 2));
        return month >= 1 && month <= 12 && day >= 1 && day <= 31;
    }
    static char routingCheckDigit(const std::string& routing8)
    {
        // The weights 3, 7, 1 repeat over the eight digits. For "12345678" the sum is
        // 3+14+3+12+35+6+21+56 = 150.
        static const int weights[8] = {3, 7, 1, 3, 7, 1, 3, 7};
        int sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += (routing8[static_cast<std::size_t>(i)] - '0') * weights[i];
        // The digit lifts the sum to the next multiple of ten: a sum of 3 gives 7. The outer
        // remainder turns 10 into 0 when the sum is already a multiple, as 150 is.
        return static_cast<char>('0' + (10 - sum % 10) % 10);
    }

    void problem(std::size_t line, const std::string& text)
    {
        // Callers pass a zero-based index and the text counts from one. When the walk ran off the
        // end, the number is one past the last record.
        problems_.push_back("record " + std::to_string(line + 1) + ": " + text);
    }

    void read(const std::string& bytes)
    {
        std::vector<std::string> records;
        std::size_t start = 0;
        // A final newline adds no empty record, because start then equals the size. A blank line
        // in the middle does give an empty record, which fails the length test below.
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            std::string record = bytes.substr(start, end - start);
            // CRLF and bare LF endings are both accepted; the carriage return must go before the
            // length is measured.
            if (!record.empty() && record.back() == '\r')
                record.pop_back();
            records.push_back(record);
            start = end + 1;
        }
        if (records.empty()) {
            problems_.push_back("the file is empty");
            return;
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].size() != 94)
                problem(i, "is " + std::to_string(records[i].size()) + " characters long");
            for (const char c : records[i])
                if (c < 32 || c > 126)
                    problem(i, "holds a character that is not printable ASCII");
        }
        // From here on each record is known to have 94 characters, which field() and the [0] tests
        // in readFile() and readBatch() rely on.
        if (!problems_.empty())
            return;
        if (records.size() % 10 != 0)
            problems_.push_back("the file is not a whole number of blocks of ten records");
        readFile(records);
    }

    void readFile(const std::vector<std::string>& records)
    {
        std::size_t i = 0;
        const std::string& header = records[i];
        if (field(header, 1, 1) != "1" || field(header, 2, 3) != "01")
            problem(i, "is not a file header with priority 01");
        const std::string destination = field(header, 4, 13);
        // Two forms pass: a blank followed by nine digits, or ten digits.
        if (!(destination[0] == ' ' && digits(destination.substr(1))) && !digits(destination))
            problem(i, "immediate destination is not a routing number");
        if (!validDate(field(header, 24, 29)))
            problem(i, "file creation date is not a date");
        if (!digits(field(header, 30, 33)))
            problem(i, "file creation time is not a time");
        if (field(header, 35, 37) != "094" || field(header, 38, 39) != "10" || field(header, 40, 40) != "1")
            problem(i, "record size, blocking factor or format code is wrong");
        // Index 33 is position 34 in the one-based count that field() uses.
        const char modifier = header[33];
        if (!((modifier >= 'A' && modifier <= 'Z') || (modifier >= '0' && modifier <= '9')))
            problem(i, "file id modifier is not upper-case alphanumeric");
        ++i;

        long long batches = 0, fileEntries = 0, fileHash = 0, fileDebit = 0, fileCredit = 0;
        // readBatch() steps past the batch header at least, even when the batch turns out broken,
        // so this loop cannot stall.
        while (i < records.size() && records[i][0] == '5') {
            ++batches;
            readBatch(records, i, fileEntries, fileHash, fileDebit, fileCredit);
        }
        // Without a control record there is nothing to compare the totals with, so the checks
        // below are skipped, the filler check among them.
        if (i >= records.size() || records[i][0] != '9') {
            problem(i, "is not the file control record");
            return;
        }
        const std::string& control = records[i];
        if (number(field(control, 2, 7)) != batches)
            problem(i, "batch count does not match the batches");
        if (number(field(control, 8, 13)) != static_cast<long long>(records.size() / 10))
            problem(i, "block count does not match the file");
        if (number(field(control, 14, 21)) != fileEntries)
            problem(i, "entry/addenda count does not match");
        // The control field has room for ten digits, so just the low ten of the sum count:
        // 12345678901 is compared as 2345678901.
        if (number(field(control, 22, 31)) != fileHash % 10000000000LL)
            problem(i, "entry hash does not match");
        if (number(field(control, 32, 43)) != fileDebit || number(field(control, 44, 55)) != fileCredit)
            problem(i, "file totals do not match the entries");
        if (field(control, 56, 94) != std::string(39, ' '))
            problem(i, "reserved positions are not blank");
        // Filler also begins with '9', so the first '9' record is taken as the control record and
        // each one after it must be nines throughout.
        for (++i; i < records.size(); ++i)
            if (records[i] != std::string(94, '9'))
                problem(i, "follows the file control record but is not filler");
    }

    // On entry i is at the batch header; on success it is left just past the batch control. When
    // that control is missing, i stays at the record found in its place and the batch adds nothing
    // to the file's totals.
    void readBatch(const std::vector<std::string>& records, std::size_t& i, long long& fileEntries,
                   long long& fileHash, long long& fileDebit, long long& fileCredit)
    {
        const std::string& header = records[i];
        const std::string serviceClass = field(header, 2, 4);
        if (serviceClass != "200" && serviceClass != "220" && serviceClass != "225")
            problem(i, "service class code is not 200, 220 or 225");
        const std::string entryClass = field(header, 51, 53);
        if (entryClass.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
            problem(i, "standard entry class is not a code");
        if (!validDate(field(header, 70, 75)))
            problem(i, "effective entry date is not a date");
        if (field(header, 79, 79) != "1")
            problem(i, "originator status code is not 1");
        const std::string originator = field(header, 80, 87);
        if (!digits(originator))
            problem(i, "originating bank is not eight digits");
        const std::string batchNumber = field(header, 88, 94);
        if (!digits(batchNumber))
            problem(i, "batch number is not numeric");
        ++i;

        static const std::set<std::string> credits{"22", "23", "32", "33"};
        static const std::set<std::string> debits{"27", "28", "37", "38"};
        // These codes also stand in credits or debits, so a prenotification with a zero amount
        // passes the test below and adds zero to its side.
        static const std::set<std::string> prenotes{"23", "28", "33", "38"};
        long long count = 0, hash = 0, debit = 0, credit = 0, lastTrace = -1;
        while (i < records.size() && (records[i][0] == '6' || records[i][0] == '7')) {
            const std::string& entry = records[i];
            // Addenda are counted here, before they are skipped, because the control record counts
            // entries and addenda together; entries_ leaves them out.
            ++count;
            if (entry[0] == '7') {
                ++i;
                continue;
            }
            ++entries_;
            const std::string code = field(entry, 2, 3);
            if (credits.count(code) == 0 && debits.count(code) == 0)
                problem(i, "transaction code " + code + " is not a credit or debit to an account");
            const std::string routing = field(entry, 4, 11);
            // The digit test must come first, since routingCheckDigit() subtracts '0' from each
            // character. A routing number that fails here stays out of the hash.
            if (!digits(routing) || field(entry, 12, 12)[0] != routingCheckDigit(routing))
                problem(i, "receiving routing number or its check digit is wrong");
            else
                hash += number(routing);
            const std::string amount = field(entry, 30, 39);
            if (!digits(amount))
                problem(i, "amount is not ten digits");
            else if (prenotes.count(code) != 0 && number(amount) != 0)
                problem(i, "a prenotification carries an amount");
            else if (debits.count(code) != 0)
                debit += number(amount);
            else
                credit += number(amount);
            if (field(entry, 13, 29) == std::string(17, ' '))
                problem(i, "receiver's account number is blank");
            const std::string addenda = field(entry, 79, 79);
            if (addenda != "0" && addenda != "1")
                problem(i, "addenda record indicator is not 0 or 1");
            if (field(entry, 80, 87) != originator)
                problem(i, "trace number does not start with the originating bank");
            const long long trace = number(field(entry, 88, 94));
            // lastTrace starts at -1 for each batch, so a first trace of 0 passes. A repeated
            // number is reported, and so is a trace that is not numeric, which number() turns into
            // -1.
            if (trace <= lastTrace)
                problem(i, "trace numbers do not ascend");
            lastTrace = trace;
            ++i;
        }
        if (i >= records.size() || records[i][0] != '8') {
            problem(i, "is not the batch control record");
            return;
        }
        const std::string& control = records[i];
        if (field(control, 2, 4) != serviceClass)
            problem(i, "service class differs from the batch header's");
        if (number(field(control, 5, 10)) != count)
            problem(i, "entry/addenda count does not match the batch");
        if (number(field(control, 11, 20)) != hash % 10000000000LL)
            problem(i, "entry hash does not match the batch");
        if (number(field(control, 21, 32)) != debit || number(field(control, 33, 44)) != credit)
            problem(i, "batch totals do not match the entries");
        if (field(control, 45, 54) != field(header, 41, 50))
            problem(i, "company identification differs from the batch header's");
        if (field(control, 80, 87) != originator || field(control, 88, 94) != batchNumber)
            problem(i, "originating bank or batch number differs from the batch header's");
        if (serviceClass == "220" && debit != 0)
            problem(i, "a credits-only batch holds debits");
        ++i;
        fileEntries += count;
        // The full sum is passed on, not its low ten digits; readFile() cuts it once all batches
        // are added.
        fileHash += hash;
        fileDebit += debit;
        fileCredit += credit;
    }

    std::vector<std::string> problems_;
    // Counts entry detail records over all batches. It stays 0 when read() returns before the
    // walk.
    std::size_t entries_ = 0;
};

} // namespace corlane::cormisc::testing
