// The rows a report reads id after id through one walk are the rows a read of each id alone
// gives: in rising order with steps the walk covers and steps it does not, out of order, again,
// past the last row and across the walk's pages; for a key of many rows an id (the lines of an
// invoice) and for a unique key (the invoice itself); and so with a walk of some fields.

#include "cormisc/posting/sources/payables/APReportCompany.h"

#include "cormisc/postingreports/RisingKeyRows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

struct IdSequence {
    const char* name;
    std::vector<std::int64_t> ids;
};

std::vector<std::int64_t> risingByOne()
{
    std::vector<std::int64_t> ids;
    for (std::int64_t id = 1; id <= 60; ++id)
        ids.push_back(id);
    return ids;
}

const IdSequence Sequences[] = {
    {"RisingByOneOverManyPages", risingByOne()},
    {"StepsWithinTheWalksReach", {1, 3, 4, 9, 12, 13, 20, 28, 29, 30}},
    {"StepsBeyondTheWalksReach", {2, 25, 26, 45, 46, 47}},
    {"OutOfOrderAndAgain", {5, 4, 4, 6, 2, 7, 7, 3, 8, 1}},
    {"PastTheLastRow", {55, 57, 58, 59, 60, 61, 62, 70, 71, 200}},
    {"AWalkThatEndsAndStartsAgain", {58, 59, 60, 61, 1, 2, 3, 10}},
};

std::string sequenceName(const ::testing::TestParamInfo<IdSequence>& info)
{
    return info.param.name;
}

std::int64_t lineInvoice(const data::APDETAIL::Record& line)
{
    return line.InvoiceID;
}

void setLineInvoice(data::APDETAIL::Record& line, std::int64_t id)
{
    line.InvoiceID = static_cast<std::uint32_t>(id);
}

std::int64_t invoiceId(const data::APINV::Record& invoice)
{
    return invoice.InvoiceID;
}

void setInvoiceId(data::APINV::Record& invoice, std::int64_t id)
{
    invoice.InvoiceID = static_cast<std::uint32_t>(id);
}

class RisingKeyRowsTest : public ::testing::TestWithParam<IdSequence> {
protected:
    void SetUp() override
    {
        // Invoices 1 to 60 but every seventh; invoice n has n % 4 lines (none for 4, 8, ...).
        // The lines are added from the last invoice down, so that their order of storing is not
        // the order of the key.
        for (std::uint32_t id = 60; id >= 1; --id) {
            if (id % 7 != 0)
                company.addInvoice(id, 1042, ("N-" + std::to_string(id)).c_str(), "10.00");
            for (std::uint32_t line = 0; line < id % 4; ++line)
                company.addDetail(id, ("51" + std::to_string(line)).c_str(), "1.00");
        }
    }

    // The line ids a walk of the invoice alone reads, in its order.
    std::vector<std::uint32_t> linesAlone(std::int64_t id)
    {
        std::vector<std::uint32_t> ids;
        data::Table<data::APDETAIL>& lines = company.table<data::APDETAIL>();
        lines.clear();
        lines.rec().InvoiceID = static_cast<std::uint32_t>(id);
        if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) == 0)
            while (lines.tryNext() == 0)
                ids.push_back(lines.rec().DetailID);
        return ids;
    }

    // The invoice number a fetch of the invoice alone reads; "none" when it is not on file.
    std::string invoiceAlone(std::int64_t id)
    {
        data::Table<data::APINV>& invoices = company.table<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(id);
        if (invoices.tryFetch(data::APINV::KeyInvoiceID) != 0)
            return "none";
        return invoices.rec().InvoiceNo.str();
    }

    APReportCompany company;
};

TEST_P(RisingKeyRowsTest, TheLinesOfEachInvoiceAreThoseAWalkOfItAloneReads)
{
    const std::vector<std::int64_t>& ids = GetParam().ids;
    std::vector<std::vector<std::uint32_t>> expected;
    for (const std::int64_t id : ids)
        expected.push_back(linesAlone(id));

    auto reader = risingKeyRows(company.table<data::APDETAIL>(), data::APDETAIL::KeyInvoiceID, false, &lineInvoice,
                                &setLineInvoice);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::vector<std::uint32_t> read;
        for (const data::APDETAIL::Record& line : reader.rowsOf(ids[i])) {
            EXPECT_EQ(line.InvoiceID, static_cast<std::uint32_t>(ids[i]));
            read.push_back(line.DetailID);
        }
        EXPECT_EQ(read, expected[i]) << "invoice " << ids[i] << ", asked as number " << i + 1;
    }
}

TEST_P(RisingKeyRowsTest, EachInvoiceIsTheOneAFetchOfItAloneReads)
{
    const std::vector<std::int64_t>& ids = GetParam().ids;
    std::vector<std::string> expected;
    for (const std::int64_t id : ids)
        expected.push_back(invoiceAlone(id));

    auto reader =
        risingKeyRows(company.table<data::APINV>(), data::APINV::KeyInvoiceID, true, &invoiceId, &setInvoiceId);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::vector<data::APINV::Record>& rows = reader.rowsOf(ids[i]);
        ASSERT_LE(rows.size(), 1u);
        EXPECT_EQ(rows.empty() ? std::string("none") : rows.front().InvoiceNo.str(), expected[i])
            << "invoice " << ids[i] << ", asked as number " << i + 1;
    }
}

TEST_P(RisingKeyRowsTest, AWalkOfSomeFieldsGivesTheSameRowsWithThoseFields)
{
    const std::vector<std::int64_t>& ids = GetParam().ids;
    std::vector<std::vector<std::uint32_t>> expectedLines;
    std::vector<std::string> expectedNumbers;
    for (const std::int64_t id : ids) {
        expectedLines.push_back(linesAlone(id));
        expectedNumbers.push_back(invoiceAlone(id));
    }

    static constexpr std::array<int, 2> LineFields = {data::APDETAIL::F::DetailID, data::APDETAIL::F::InvoiceID};
    static constexpr std::array<int, 2> InvoiceFields = {data::APINV::F::InvoiceID, data::APINV::F::InvoiceNo};
    auto lines = risingKeyRows(company.table<data::APDETAIL>(), data::APDETAIL::KeyInvoiceID, false, &lineInvoice,
                               &setLineInvoice, LineFields);
    auto invoices = risingKeyRows(company.table<data::APINV>(), data::APINV::KeyInvoiceID, true, &invoiceId,
                                  &setInvoiceId, InvoiceFields);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::vector<std::uint32_t> read;
        for (const data::APDETAIL::Record& line : lines.rowsOf(ids[i]))
            read.push_back(line.DetailID);
        EXPECT_EQ(read, expectedLines[i]) << "invoice " << ids[i] << ", asked as number " << i + 1;
        const std::vector<data::APINV::Record>& rows = invoices.rowsOf(ids[i]);
        ASSERT_LE(rows.size(), 1u);
        EXPECT_EQ(rows.empty() ? std::string("none") : rows.front().InvoiceNo.str(), expectedNumbers[i])
            << "invoice " << ids[i] << ", asked as number " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, RisingKeyRowsTest, ::testing::ValuesIn(Sequences), sequenceName);

} // namespace
} // namespace corlane::cormisc::testing
