// A posted AP invoice and its lines put back into an AP batch.

#include "APVoidCompany.h"

#include "cordata/RecordCopy.h"
#include "cordata/tables/APINVALIAS.h"
#include "cormisc/posting/sources/payables/BatchAPInvRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace corlane::cormisc::testing {
namespace {

using data::FieldDef;

// Every field of a record takes a value of its own that is not zero or blank.
void fillEveryField(const data::TableDef& table, void* record)
{
    // The counter runs on across elements and fields, so a field of three elements reached at 5
    // takes 5, 6 and 7. Starting at 2 means 1 is never written, which lets the tests tell a new
    // batch key of 1 from a value copied out of the filled record.
    std::int64_t value = 2;
    for (const FieldDef& field : table.fields) {
        if (field.gap)
            continue;
        for (int element = 0; element < field.dim; ++element)
            data::writeField(field, record, element, data::FieldValue(value++));
    }
}

// The reference points into the table's own field list, so nothing is copied. An unknown name
// records a failure and falls back to the first field, which lets the caller's loop finish and
// report the other fields too; the table must therefore have at least one field.
const FieldDef& fieldNamed(const data::TableDef& table, std::string_view name)
{
    for (const FieldDef& field : table.fields)
        if (!field.gap && field.name == name)
            return field;
    ADD_FAILURE() << "no field " << name << " in " << table.name;
    return table.fields.front();
}

data::FieldValue valueOf(const data::TableDef& table, const void* record, std::string_view name)
{
    return data::readField(fieldNamed(table, name), record);
}

// Text is the common form in which a batch field is compared with the posted field of the same
// name, and it also makes the failure message readable.
std::string valueText(const data::TableDef& table, const void* record, std::string_view name)
{
    return data::toText(valueOf(table, record, name));
}

// Zero or blank, as a cleared field reads.
bool isBlank(const data::FieldValue& value)
{
    // A text field counts as blank only when it is empty, so the text "0" is not blank. Any other
    // kind of value is judged as a decimal.
    if (const auto* text = std::get_if<std::string>(&value))
        return text->empty();
    return data::toDecimal(value).isZero();
}

class APVoidBatchRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log is started before the tables are opened and before any helper runs, since
        // errorsLogged drops the first entry and treats what follows as errors.
        company.startRunLog();
        company.makePayablesReady();
        company.globals().POSTTYPE = PostType::APInvoiceVoid;
    }

    std::vector<std::string> errorsLogged()
    {
        // The log must hold at least one entry, because the copy starts one past the beginning.
        // With only that first entry the result is an empty list, which is what the tests without
        // errors expect.
        std::vector<std::string> log = company.runLog();
        return {log.begin() + 1, log.end()};
    }

    APVoidCompany company;
};

// What the batch invoice holds of the posted one: the entered figures are carried, everything
// that belongs to the posting, a payment or a void is not.
TEST_F(APVoidBatchRecordsTest, ABatchInvoiceCarriesTheEnteredFiguresAndNoneOfThePostedOnes)
{
    // This reference is the APINV buffer, not the stored row. The fill comes after the insert, so
    // it changes the buffer alone, and it also overwrites the key, which is why InvoiceID is set
    // back to 40 before the call.
    data::APINV::Record& posted = company.addInvoice(40, 12, "1000.00");
    fillEveryField(data::APINV::def(), &posted);
    posted.InvoiceID = 40;

    BatchAPInvRecord(*company.run, 40, 7);

    const std::vector<data::APINVB::Record> batch = company.all<data::APINVB>();
    ASSERT_EQ(batch.size(), 1u);
    const data::APINVB::Record& row = batch.front();
    EXPECT_EQ(row.RecordID, 1u);
    EXPECT_EQ(row.BatchNo.str(), "7");
    EXPECT_EQ(row.PayStatusFlag.str(), "O");

    // Field names on the batch side that must come out blank although the posted invoice had a
    // value in each. A batch field in neither this set nor ownValues is compared with its APINV
    // namesake, so a field added to APINVB needs a namesake there or an entry in one of the sets;
    // otherwise fieldNamed records a failure.
    const std::set<std::string_view> cleared = {
        "Posted", "FPPosted", "FPPostedLabel", "PostedJournalNo", "Prepaid", "PaidDate", "CheckNo",
        "CheckingAccount", "DiscountTaken", "PartialPayment", "RetentionBillingsApplied", "RetentionToBePosted",
        "DISCOUNTTOBEPOSTED", "PreTaxAmount", "Payments", "PENDINGPAYMENTS", "ReadyFlag", "RetentionPayments",
        "PendingCoPayeeName", "EFT", "Voided", "VoidReason", "FuelSurcharge", "Attachments", "FedTaxWithheld"};
    // These three are left out of the loop because their exact values, 1, 7 and O, are checked
    // above.
    const std::set<std::string_view> ownValues = {"RecordID", "BatchNo", "PayStatusFlag"};
    const data::APINV::Record& source = company.session().rec<data::APINV>();
    for (const FieldDef& field : data::APINVB::def().fields) {
        if (field.gap || ownValues.count(field.name) != 0)
            continue;
        const std::string got = valueText(data::APINVB::def(), &row, field.name);
        if (cleared.count(field.name) != 0)
            EXPECT_TRUE(isBlank(valueOf(data::APINVB::def(), &row, field.name))) << field.name << " = " << got;
        else
            EXPECT_EQ(got, valueText(data::APINV::def(), &source, field.name)) << field.name;
    }
    EXPECT_EQ(errorsLogged(), std::vector<std::string>{});
}

// The notes and attachments of the posted invoice follow it into the batch; those of other
// invoices stay. Only the invoice's posted schedules are unposted and moved to the batch
// invoice; the loans keep their amounts.
TEST_F(APVoidBatchRecordsTest, NotesAttachmentsAndPostedSchedulesFollowTheInvoiceIntoTheBatch)
{
    // Invoice 41 is the bystander: its note and attachment must come through untouched. Invoice 40
    // gets two notes, so moving only the first one found would fail the test.
    company.addNote("APInv", 41);
    company.addAttachment("APInv", 41);
    company.addNote("APInv", 40);
    company.addAttachment("APInv", 40);
    company.addNote("APInv", 40);
    company.addLoan(1, "5000.00");
    // Three schedules separate the two conditions: the first is posted and belongs to invoice 40,
    // the second belongs to 40 but is unposted, and the third is posted but belongs to 41. Only
    // the first meets both.
    company.addSchedule(1, 1, 40, "250.00", 1);
    company.addSchedule(2, 1, 40, "250.00", 0);
    company.addSchedule(3, 1, 41, "250.00", 1);
    company.addInvoice(40, 12, "1000.00");

    BatchAPInvRecord(*company.run, 40, 7);

    std::vector<std::string> notes;
    for (const data::NOTES::Record& note : company.all<data::NOTES>())
        notes.push_back(note.Filename.str() + ":" + note.EntityID.str());
    EXPECT_EQ(notes, (std::vector<std::string>{"APInv:41", "APInvB:1", "APInvB:1"}));
    std::vector<std::string> images;
    for (const data::IMAGES::Record& image : company.all<data::IMAGES>())
        images.push_back(image.Type.str() + ":" + std::to_string(image.NumericID));
    EXPECT_EQ(images, (std::vector<std::string>{"APInv:41", "APInvB:1"}));

    std::vector<std::string> schedules;
    for (const data::GLAMORT::Record& schedule : company.all<data::GLAMORT>())
        schedules.push_back(std::to_string(schedule.APInvoiceID) + "/" + std::to_string(schedule.Posted) + "/" +
                            std::to_string(schedule.ScheduleStatus));
    // Each text reads invoice, posted flag, status. The first schedule goes from 40/1/1 to 1/0/1,
    // where 1 is the RecordID of the new batch invoice; the other two stay as they were added.
    EXPECT_EQ(schedules, (std::vector<std::string>{"1/0/1", "40/0/1", "41/1/1"}));
    EXPECT_EQ(company.all<data::GLLOAN>().front().Amount, dec("5000.00"));
    EXPECT_EQ(errorsLogged(), std::vector<std::string>{});
}

TEST_F(APVoidBatchRecordsTest, ABatchInvoiceThatCannotBeWrittenIsLoggedAndTheVoidGoesOn)
{
    company.addInvoice(40, 12, "1000.00");
    // The refusal is set after the posted invoice is stored and applies to APINVB, so the only
    // insert it is meant to stop is the one made by the call below.
    company.refuseInserts(data::APINVB::def());

    BatchAPInvRecord(*company.run, 40, 7);

    EXPECT_TRUE(company.all<data::APINVB>().empty());
    const std::vector<std::string> errors = errorsLogged();
    // This has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("Error Inserting APInvB record, BatchAPInvRecord2"), std::string::npos)
        << errors.front();
}

// A batch line carries the posted line's entered figures, never its payments.
TEST_F(APVoidBatchRecordsTest, ABatchLineCarriesTheEnteredFiguresAndNoPayments)
{
    company.addInvoice(40, 12, "1000.00");
    // The batch invoice must exist before its lines: the line's expected InvoiceID of 1 is that
    // invoice's RecordID. The invoice has the default type T, so AmtRec belongs among the cleared
    // fields here; on an R invoice an invoice void would keep it.
    BatchAPInvRecord(*company.run, 40, 7);
    data::APDETAIL::Record& posted = company.addLine(90, 40, "600.00");
    // The fill also overwrites the line's DetailID and InvoiceID in the buffer. Neither can become
    // 1, so the two 1s expected below cannot have been carried over.
    fillEveryField(data::APDETAIL::def(), &posted);

    BatchAPDetailRecord(*company.run, PostType::APInvoiceVoid);

    const std::vector<data::APDETB::Record> lines = company.all<data::APDETB>();
    ASSERT_EQ(lines.size(), 1u);
    const data::APDETB::Record& row = lines.front();
    EXPECT_EQ(row.DetailID, 1u);
    EXPECT_EQ(row.InvoiceID, 1u);
    const std::set<std::string_view> cleared = {"AmtRec", "PayAmount", "Payments", "PendingPayments",
                                                 "ApplyShipping", "ApplyFuelSurcharge", "FreightAmount",
                                                 "FuelSurchargeAmount"};
    for (const FieldDef& field : data::APDETB::def().fields) {
        if (field.name == "DetailID" || field.name == "InvoiceID")
            continue;
        const std::string got = valueText(data::APDETB::def(), &row, field.name);
        if (cleared.count(field.name) != 0)
            EXPECT_TRUE(isBlank(valueOf(data::APDETB::def(), &row, field.name))) << field.name << " = " << got;
        else
            EXPECT_EQ(got, valueText(data::APDETAIL::def(), &posted, field.name)) << field.name;
    }
}

// A retention release put back into a batch by an invoice void keeps the retention it releases,
// and the subcontract invoice gets that retention back to post; nothing else does so.
struct RetentionCase {
    // Used as the last part of the generated test name, so it must be unique among the cases and
    // hold only letters, digits or underscores.
    const char* name;
    std::uint8_t postType;
    const char* invoiceType;
    // The expected AmtRec of the batch line, followed by the expected RetentionToBePosted of
    // subcontract invoice 30, which starts at 100.00 in each case.
    const char* batchAmtRec;
    const char* subcontractToBePosted;
};

class APVoidRetentionLineTest : public APVoidBatchRecordsTest,
                                public ::testing::WithParamInterface<RetentionCase> {};

TEST_P(APVoidRetentionLineTest, ReturnsTheReleasedRetentionOnlyForARetentionInvoiceVoid)
{
    const RetentionCase& c = GetParam();
    data::APINV::Record& subcontract = company.addInvoice(30, 12, "5000.00", "500.00", "S");
    // addInvoice has already stored the row, so this figure reaches the table only through the
    // update below. That must happen before invoice 40 is added, because adding it clears the same
    // buffer; from then on `subcontract` refers to invoice 40's record.
    subcontract.RetentionToBePosted = dec("100.00");
    ASSERT_EQ(company.session().access<data::APINV>().tryUpdate(), 0);
    company.addInvoice(40, 12, "400.00", "0", c.invoiceType);
    BatchAPInvRecord(*company.run, 40, 7);
    data::APDETAIL::Record& line = company.addLine(90, 40, "400.00");
    // Both values are set after the insert and stay in the APDETAIL buffer, so the expected
    // results depend on the helper taking the line from there and not reading the stored row
    // again.
    line.RecInvID = 30;
    line.AmtRec = dec("400.00");

    BatchAPDetailRecord(*company.run, c.postType);

    const std::vector<data::APDETB::Record> lines = company.all<data::APDETB>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().AmtRec, dec(c.batchAmtRec));
    EXPECT_EQ(lines.front().RecInvID, 30);
    // The invoice is read back from the table, so the change must have been stored. In the
    // retention void it is 100.00 + 400.00 = 500.00; in the other cases it stays at 100.00.
    EXPECT_EQ(company.invoice(30).RetentionToBePosted, dec(c.subcontractToBePosted));
}

// The first case meets both conditions, an R invoice and an invoice void. Each of the others
// breaks just one: the second has type T, the third passes the check void type. In the third, the
// global POSTTYPE still says invoice void, so the argument has to decide.
INSTANTIATE_TEST_SUITE_P(Cases, APVoidRetentionLineTest,
                         ::testing::Values(RetentionCase{"RetentionInvoiceVoid", PostType::APInvoiceVoid, "R",
                                                         "400.00", "500.00"},
                                           RetentionCase{"TradeInvoiceVoid", PostType::APInvoiceVoid, "T", "0",
                                                         "100.00"},
                                           RetentionCase{"RetentionInvoiceOfACheckVoid", PostType::APCheckVoid,
                                                         "R", "0", "100.00"}),
                         [](const ::testing::TestParamInfo<RetentionCase>& row) { return std::string(row.param.name); });

TEST_F(APVoidBatchRecordsTest, AReleaseOfAMissingSubcontractInvoiceIsLoggedAndTheLineStillGoesToTheBatch)
{
    company.addInvoice(40, 12, "400.00", "0", "R");
    BatchAPInvRecord(*company.run, 40, 7);
    data::APDETAIL::Record& line = company.addLine(90, 40, "400.00");
    // No invoice 31 was added, so the lookup of the subcontract invoice fails. The single error
    // must name that id, and the line must reach the batch all the same.
    line.RecInvID = 31;
    line.AmtRec = dec("400.00");

    BatchAPDetailRecord(*company.run, PostType::APInvoiceVoid);

    EXPECT_EQ(company.all<data::APDETB>().size(), 1u);
    const std::vector<std::string> errors = errorsLogged();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("APInvAlias Read Error35, BatchAPDetailRecord3 - API1:InvoiceID=31"),
              std::string::npos)
        << errors.front();
}

} // namespace
} // namespace corlane::cormisc::testing
