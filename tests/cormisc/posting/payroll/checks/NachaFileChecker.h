/*
 * Constructing the checker does the whole job. check() cuts the bytes into records and stops there
 * if a length, a character or the last line ending is wrong; otherwise checkRecords() walks them
 * in order with one index. The batch header leaves its service class and originating bank in
 * members, the entries add to the shared hash, totals and list, and the two control checks compare
 * their fields with those sums, so the order of the walk matters. Wrong field values are collected
 * and the walk goes on, while a missing batch header or control record ends it and leaves the
 * later members empty.
 */
#pragma once
// A strict reader of a one-batch NACHA file as a receiving bank checks it, written from the
// published record layouts alone: every record 94 printable ASCII characters ending in CR LF,
// the record order 1, 5, 6..., 8, 9 and "9" fill records to a whole number of blocks of ten,
// the routing numbers' check digits, the transaction codes against the service class, prenotes
// without an amount, ascending trace numbers that begin with the originating bank, and the
// counts, entry hash, debit and credit totals and block count of the batch control and file
// control records against the entries. It answers the problems it finds (none for a file the
// bank accepts) and the entries it read, for the tests to look at.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The text members hold the record's columns untrimmed, and an entry is kept even when problems
// were reported for it.
struct NachaCheckedEntry {
    std::string transactionCode; // "22" ...
    std::string routing;         // nine digits, check digit included
    std::string account;         // as it stands, blanks included (17)
    // Holds -1 when the amount columns are not all digits, because number() answers that.
    long long cents = 0;
    std::string identification;  // 15
    std::string name;            // 22
    long long trace = 0;         // the sequence part
};

// One object reads one file: check() runs only from the constructor and the sums are not reset.
// The accessors for problems, records and entries return references into the object, so it must
// outlive them.
class NachaFileChecker {
public:
    explicit NachaFileChecker(const std::string& bytes) { check(bytes); }

    const std::vector<std::string>& problems() const { return problems_; }
    // The problems, one a line, for a failed expectation to show.
    std::string report() const
    {
        std::string text;
        for (const std::string& problem : problems_)
            text += problem + "\n";
        return text;
    }
    const std::vector<std::string>& records() const { return records_; }
    const std::vector<NachaCheckedEntry>& entries() const { return entries_; }
    // The batch header, batch control and file control records (empty when missing).
    const std::string& batchHeader() const { return batchHeader_; }
    const std::string& batchControl() const { return batchControl_; }
    const std::string& fileControl() const { return fileControl_; }
    std::size_t fillRecords() const { return fills_; }

    static char checkDigit(const std::string& routing8)
    {
        static const int weights[8] = {3, 7, 1, 3, 7, 1, 3, 7};
        int sum = 0;
        // For 07100001 the products are 0, 49, 1, 0, 0, 0, 0 and 7, which sum to 57, so the digit
        // is 10 - 7 = 3. The outer % 10 turns the 10 that a sum ending in 0 would give into 0. The
        // caller must pass at least eight digits.
        for (std::size_t i = 0; i < 8; ++i)
            sum += (routing8[i] - '0') * weights[i];
        return static_cast<char>('0' + (10 - sum % 10) % 10);
    }

private:
    // Positions are counted from 1 with both ends included, as the record layouts give them:
    // positions 4 to 13 become substr(3, 10).
    static std::string field(const std::string& record, std::size_t first, std::size_t last)
    {
        return record.substr(first - 1, last - first + 1);
    }
    static bool digits(const std::string& text)
    {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    }
    // The -1 for blanks or letters can never equal a count or a total, so a malformed control
    // field shows up as a mismatch and needs no test of its own. The widest field passed here is
    // twelve digits, well within long long.
    static long long number(const std::string& text) { return digits(text) ? std::stoll(text) : -1; }
    static bool blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }
    static bool date(const std::string& yymmdd)
    {
        if (!digits(yymmdd) || yymmdd.size() != 6)
            return false;
        // The digit and length tests come first so that stoi cannot throw. The day is held to 1 to
        // 31 whatever the month, and the year may be any two digits.
        const int month = std::stoi(yymmdd.substr(2, 2));
        const int day = std::stoi(yymmdd.substr(4, 2));
        return month >= 1 && month <= 12 && day >= 1 && day <= 31;
    }
    static bool routingWithCheckDigit(const std::string& nine)
    {
        // The length must be tested before nine[8] is read, and the digits before checkDigit()
        // does arithmetic on them.
        return nine.size() == 9 && digits(nine) && nine[8] == checkDigit(nine.substr(0, 8));
    }

    // Takes the zero-based index and reports it counted from 1. The index may be one past the last
    // record, which is how a missing record is named.
    void problem(std::size_t record, const std::string& text)
    {
        problems_.push_back("record " + std::to_string(record + 1) + ": " + text);
    }

    void check(const std::string& bytes)
    {
        if (bytes.empty()) {
            problems_.push_back("the file is empty");
            return;
        }
        std::size_t start = 0;
        // A file ending in CR LF leaves start equal to the size, so no empty record is added after
        // the last one. A lone CR or LF stays inside its record and is caught below as
        // unprintable.
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) {
                problems_.push_back("the last record does not end in CR LF");
                records_.push_back(bytes.substr(start));
                break;
            }
            records_.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (records_[i].size() != 94)
                problem(i, "is " + std::to_string(records_[i].size()) + " characters long, not 94");
            // Bytes above 127 are caught whether char is signed or not: they are then either
            // negative, so below 32, or above 126. One problem per record is enough, hence the
            // break.
            for (const char c : records_[i])
                if (c < 32 || c > 126) {
                    problem(i, "holds a character that is not printable ASCII");
                    break;
                }
        }
        // The later checks index and cut records by fixed position without testing lengths, so
        // they may run only when each record is known to have 94 characters.
        if (!problems_.empty())
            return;
        // This does not stop the walk, because the record checks do not depend on the padding.
        if (records_.size() % 10 != 0)
            problems_.push_back("the file is not a whole number of blocks of ten records");
        checkRecords();
    }

    void checkRecords()
    {
        std::size_t i = 0;
        checkFileHeader(i++);
        // The size test must come before the index, since the file may end after any record.
        if (i >= records_.size() || records_[i][0] != '5') {
            problem(i, "is not a batch header after the file header");
            return;
        }
        batchHeader_ = records_[i];
        checkBatchHeader(i++);
        // The first record that is not a "6" ends the entries. An addenda record, type "7",
        // therefore fails the batch control test below.
        while (i < records_.size() && records_[i][0] == '6')
            checkEntry(i++);
        if (i >= records_.size() || records_[i][0] != '8') {
            problem(i, "is not the batch control record after the entries");
            return;
        }
        batchControl_ = records_[i];
        checkBatchControl(i++);
        // The file control record and the fill records both start with "9", so a record of nothing
        // but nines here means the control record is missing.
        if (i >= records_.size() || records_[i][0] != '9' || records_[i] == std::string(94, '9')) {
            problem(i, "is not the file control record after the batch control");
            return;
        }
        fileControl_ = records_[i];
        checkFileControl(i++);
        for (; i < records_.size(); ++i) {
            if (records_[i] != std::string(94, '9'))
                problem(i, "follows the file control record but is not a fill record");
            // Counts each record after the file control, also one just reported as not being fill.
            ++fills_;
        }
        // At most nine fills can be needed. Two entries make 6 records with the headers and
        // controls, so 4 fills; six entries make exactly 10 and need none.
        if (fills_ >= 10)
            problems_.push_back("a whole block of fill records");
    }

    void checkFileHeader(std::size_t i)
    {
        const std::string& header = records_[i];
        if (field(header, 1, 3) != "101")
            problem(i, "is not a file header of priority 01");
        const std::string destination = field(header, 4, 13);
        if (destination[0] != ' ' || !routingWithCheckDigit(destination.substr(1)))
            problem(i, "immediate destination is not a blank and a routing number with its check digit");
        if (blank(field(header, 14, 23)))
            problem(i, "immediate origin is blank");
        if (!date(field(header, 24, 29)))
            problem(i, "file creation date is not a date");
        const std::string time = field(header, 30, 33);
        // digits() has to come first, since stoi would throw on a blank time.
        if (!digits(time) || std::stoi(time.substr(0, 2)) > 23 || std::stoi(time.substr(2, 2)) > 59)
            problem(i, "file creation time is not a time");
        // Index 33 is position 34, as plain indexing counts from 0.
        const char modifier = header[33];
        if (!((modifier >= 'A' && modifier <= 'Z') || (modifier >= '0' && modifier <= '9')))
            problem(i, "file id modifier is not upper-case alphanumeric");
        // The three fields are compared together: size 094, blocking factor 10, format 1.
        if (field(header, 35, 40) != "094101")
            problem(i, "record size, blocking factor or format code is wrong");
    }

    void checkBatchHeader(std::size_t i)
    {
        const std::string& header = records_[i];
        // Kept even when it is not a valid class, since the entries and the batch control are
        // compared with it.
        serviceClass_ = field(header, 2, 4);
        if (serviceClass_ != "200" && serviceClass_ != "220" && serviceClass_ != "225")
            problem(i, "service class is not 200, 220 or 225");
        if (blank(field(header, 5, 20)))
            problem(i, "company name is blank");
        if (blank(field(header, 41, 50)))
            problem(i, "company identification is blank");
        if (field(header, 51, 53) != "PPD")
            problem(i, "standard entry class is not PPD");
        if (blank(field(header, 54, 63)))
            problem(i, "company entry description is blank");
        if (!date(field(header, 70, 75)))
            problem(i, "effective entry date is not a date");
        if (!blank(field(header, 76, 78)))
            problem(i, "settlement date is not left blank");
        if (field(header, 79, 79) != "1")
            problem(i, "originator status is not 1");
        // Each entry's trace number and the batch control must repeat these eight characters.
        originator_ = field(header, 80, 87);
        if (!digits(originator_))
            problem(i, "originating bank is not eight digits");
        if (field(header, 88, 94) != "0000001")
            problem(i, "the batch is not number 1");
    }

    void checkEntry(std::size_t i)
    {
        static const std::set<std::string> credits{"22", "23", "32", "33"};
        static const std::set<std::string> debits{"27", "28", "37", "38"};
        // These codes also stand in one of the two sets above, so a prenote is still held to the
        // service class as a credit or a debit.
        static const std::set<std::string> prenotes{"23", "28", "33", "38"};
        const std::string& record = records_[i];
        NachaCheckedEntry entry;
        entry.transactionCode = field(record, 2, 3);
        entry.routing = field(record, 4, 12);
        entry.account = field(record, 13, 29);
        entry.cents = number(field(record, 30, 39));
        entry.identification = field(record, 40, 54);
        entry.name = field(record, 55, 76);
        entry.trace = number(field(record, 88, 94));

        const bool credit = credits.count(entry.transactionCode) != 0;
        const bool debit = debits.count(entry.transactionCode) != 0;
        if (!credit && !debit)
            problem(i, "transaction code " + entry.transactionCode + " is not a checking or savings entry");
        if (credit && serviceClass_ == "225")
            problem(i, "a credit in a debits-only batch");
        if (debit && serviceClass_ == "220")
            problem(i, "a debit in a credits-only batch");
        // The hash takes the first eight digits, without the check digit. An entry with a bad
        // routing number adds nothing, so a hash mismatch may follow from this problem.
        if (!routingWithCheckDigit(entry.routing))
            problem(i, "receiving routing number or its check digit is wrong");
        else
            hash_ += number(entry.routing.substr(0, 8));
        if (blank(entry.account))
            problem(i, "receiver's account number is blank");
        // The order of the cases keeps a malformed amount (-1) and a prenote's forbidden amount
        // out of the totals. A proper prenote falls through and adds zero.
        if (entry.cents < 0)
            problem(i, "amount is not ten digits");
        else if (prenotes.count(entry.transactionCode) != 0 && entry.cents != 0)
            problem(i, "a prenotification carries an amount");
        else if (debit)
            debitCents_ += entry.cents;
        else
            creditCents_ += entry.cents;
        if (blank(entry.name))
            problem(i, "receiver's name is blank");
        if (field(record, 79, 79) != "0")
            problem(i, "announces an addenda record that does not follow");
        if (field(record, 80, 87) != originator_)
            problem(i, "trace number does not begin with the originating bank");
        // lastTrace_ starts at 0, so the first number must be at least 1. Gaps are allowed: 1, 3
        // passes, but 1, 1 does not.
        if (entry.trace <= lastTrace_)
            problem(i, "trace numbers do not ascend");
        lastTrace_ = entry.trace;
        // Added despite any problems, so that the control records' entry counts are compared with
        // the number of "6" records.
        entries_.push_back(entry);
    }

    std::string hashField() const
    {
        // Only the low ten digits of the sum are kept, so the padding length below cannot go
        // negative. Two entries at 07100001 sum to 14200002 and give "0014200002".
        const std::string digitsOfHash = std::to_string(hash_ % 10000000000LL);
        return std::string(10 - digitsOfHash.size(), '0') + digitsOfHash;
    }

    void checkBatchControl(std::size_t i)
    {
        const std::string& control = records_[i];
        if (field(control, 2, 4) != serviceClass_)
            problem(i, "service class differs from the batch header's");
        if (number(field(control, 5, 10)) != static_cast<long long>(entries_.size()))
            problem(i, "entry count does not match the batch");
        // Compared as text, so the leading zeros must be there too.
        if (field(control, 11, 20) != hashField())
            problem(i, "entry hash does not match the batch");
        if (number(field(control, 21, 32)) != debitCents_)
            problem(i, "total debit does not match the entries");
        if (number(field(control, 33, 44)) != creditCents_)
            problem(i, "total credit does not match the entries");
        if (field(control, 45, 54) != field(batchHeader_, 41, 50))
            problem(i, "company identification differs from the batch header's");
        if (!blank(field(control, 55, 79)))
            problem(i, "reserved positions are not blank");
        if (field(control, 80, 87) != originator_ || field(control, 88, 94) != field(batchHeader_, 88, 94))
            problem(i, "originating bank or batch number differs from the batch header's");
    }

    void checkFileControl(std::size_t i)
    {
        const std::string& control = records_[i];
        if (field(control, 2, 7) != "000001")
            problem(i, "batch count is not 1");
        // Rounds up, with the fill records included: 10 records are 1 block and 11 are 2.
        if (number(field(control, 8, 13)) != static_cast<long long>((records_.size() + 9) / 10))
            problem(i, "block count does not match the file");
        if (number(field(control, 14, 21)) != static_cast<long long>(entries_.size()))
            problem(i, "entry count does not match the file");
        // With a single batch, the file's hash, entry count and totals must equal the batch's, so
        // the same sums serve both control records.
        if (field(control, 22, 31) != hashField())
            problem(i, "entry hash does not match the file");
        if (number(field(control, 32, 43)) != debitCents_ || number(field(control, 44, 55)) != creditCents_)
            problem(i, "file totals do not match the entries");
        if (!blank(field(control, 56, 94)))
            problem(i, "reserved positions are not blank");
    }

    std::vector<std::string> problems_;
    std::vector<std::string> records_;
    std::vector<NachaCheckedEntry> entries_;
    std::string batchHeader_, batchControl_, fileControl_;
    std::string serviceClass_, originator_;
    // These initial values are set before the constructor's body calls check(), which adds to
    // them.
    long long hash_ = 0, debitCents_ = 0, creditCents_ = 0, lastTrace_ = 0;
    std::size_t fills_ = 0;
};

} // namespace corlane::cormisc::testing
