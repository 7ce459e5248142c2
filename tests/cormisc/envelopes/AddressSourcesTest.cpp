// The address sources named in REPORTFILTER: which record is read and what the block holds.

#include "cormisc/envelopes/AddressSources.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"

#include "tests/cormisc/envelopes/EnvelopeTestRows.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using envelopetest::addRow;

// Checks how a filter string becomes an address source and how that source's record becomes a
// printed block. Each test starts with one employee, one vendor, one job and one contact, and most
// pass the text made by filterOf to buildAddressBlock. Group members go through
// buildGroupMemberBlock instead, with a record type and a number, and their blocks differ in
// places from those of a single source. Blocks are compared whole, so the order of lines, the
// blank lines and the CRLF breaks all count.
std::string filterOf(const char* word, const char* key)
{
    // The word fills ten characters and the key starts at the eleventh: "PREmp2" and "7" give
    // "PREmp2    7". A word longer than ten would be cut by the resize; "JCHeaderC", with nine,
    // still fits.
    std::string filter = word;
    filter.resize(10, ' ');
    return filter + key;
}

class AddressSourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The first and preferred names differ, and so do the two addresses, so a block shows
        // which fields it was built from.
        data::PREMP::Record employee{};
        employee.EmployeeID = 7;
        employee.FirstName = "Robert";
        employee.PreferredName = "Bob";
        employee.LastName = "Jones";
        employee.Address1 = "5 Mill Rd";
        employee.City = "Temple";
        employee.State = "TX";
        employee.Zip = "76501";
        employee.PhysicalAddress = "88 Quarry Ln";
        employee.PhysicalAddress2 = "Lot 9";
        employee.PhysicalCity = "Belton";
        employee.PhysicalState = "TX";
        employee.PhysicalZip = "76513";
        addRow<data::PREMP>(session(), employee);

        // Address and City stay empty on purpose, so that a block has to cope without them.
        data::APVENDOR::Record vendor{};
        vendor.VendorID = 12;
        vendor.VendorName = "Ridge Supply";
        vendor.Contact = "Ann Lee";
        vendor.State = "TX";
        vendor.Zip = "75001";
        vendor.ExtraLine1 = "Receiving door 4";
        addRow<data::APVENDOR>(session(), vendor);

        // The job, its owner and its CParty each have their own name, so a mixed-up party is seen
        // at once. RecordID 1 and JobID 2701 differ too, and the filters use the JobID.
        data::JCHEADER::Record job{};
        job.RecordID = 1;
        job.JobID = "2701";
        job.JobName = "Maple Street";
        job.OwnerName = "Maple Holdings";
        job.OwnerContact = "Dee Park";
        job.OwnerAddress = "9 Oak Ct";
        job.OwnerCity = "Waco";
        job.OwnerState = "TX";
        job.OwnerZip = "76701";
        job.CPartyName = "Stone Paving";
        job.CPartyAddress = "1 Quarry Rd";
        job.CPartyAddress2 = "Gate B";
        job.CPartyCity = "Temple";
        job.CPartyState = "TX";
        job.CPartyZip = "76501";
        job.CPartyExtraLine1 = "Yard office";
        addRow<data::JCHEADER>(session(), job);

        // Name and ContactName are equal, which is the case the Attn line test needs.
        data::CMMASTER::Record contact{};
        contact.RecordID = 3;
        contact.Name = "Lee Survey";
        contact.ContactName = "Lee Survey";
        contact.Address = "9 Elm";
        contact.City = "Waco";
        contact.State = "TX";
        contact.Zip = "76701";
        addRow<data::CMMASTER>(session(), contact);
    }

    data::Session& session() { return company.session(); }
    data::testing::TestCompany company;
};

TEST_F(AddressSourcesTest, TheFilterNamesAGroupACheckRunOrOneSource)
{
    // The two queue words count only when no key follows; trailing blanks do not matter.
    EXPECT_EQ(readAddressSource("CMGroup").mode, AddressMode::Group);
    EXPECT_EQ(readAddressSource("APCheckPrinting   ").mode, AddressMode::CheckPrinting);
    const AddressSource single = readAddressSource(filterOf("PREmp2", "7"));
    EXPECT_EQ(single.mode, AddressMode::Single);
    EXPECT_EQ(single.word, "PREmp2");
    EXPECT_EQ(single.key, "7");
    // With a key after it, even CMGroup is read as a single source.
    EXPECT_EQ(readAddressSource("CMGroup   12").mode, AddressMode::Single);
}

TEST_F(AddressSourcesTest, TheSecondEmployeeSourcePrintsTheSecondAddress)
{
    // PREmp2 takes the Physical fields and PREmp the plain ones, both with the preferred name. The
    // two calls also differ in their options, so the order of the names does not hang on the word
    // alone.
    const BuiltAddressBlock block = buildAddressBlock(session(), filterOf("PREmp2", "7"), {});
    EXPECT_EQ(block.block, "Bob Jones\r\n88 Quarry Ln\r\nLot 9\r\nBelton, TX  76513");
    EXPECT_EQ(buildAddressBlock(session(), filterOf("PREmp", "7"), {false, true, true}).block,
              "Jones, Bob\r\n5 Mill Rd\r\nTemple, TX  76501");
}

TEST_F(AddressSourcesTest, AGroupMemberEmployeeGoesByTheFirstName)
{
    // Same employee and options as the PREmp call in the test before, which gives "Jones, Bob";
    // the group path gives "Robert Jones".
    const auto block = buildGroupMemberBlock(session(), "PREmp", 7, {false, true, true});
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->block, "Robert Jones\r\n5 Mill Rd\r\nTemple, TX  76501");
}

TEST_F(AddressSourcesTest, AVendorWithoutStreetOrCityEndsOnTheStateAndZip)
{
    // One blank line stays ahead of the state, and the empty city takes its comma with it.
    EXPECT_EQ(buildAddressBlock(session(), filterOf("APVendor", "12"), {true, false, false}).block,
              "Ridge Supply\r\nAttn: Ann Lee\r\n\r\nTX  75001");
}

TEST_F(AddressSourcesTest, TheJobsPartiesAreFoundByTheJobAndTheirWord)
{
    EXPECT_EQ(buildAddressBlock(session(), filterOf("JobOwner", "2701"), {true, false, true}).block,
              "Maple Holdings\r\nAttn: Dee Park\r\n9 Oak Ct\r\nWaco, TX  76701");
    // The third option adds the line after the zip; the next call turns it off and loses just that
    // line.
    EXPECT_EQ(buildAddressBlock(session(), filterOf("JCHeaderC", "2701"), {true, false, true}).block,
              "Stone Paving\r\n1 Quarry Rd\r\nGate B\r\nTemple, TX  76501\r\nYard office");
    EXPECT_EQ(buildAddressBlock(session(), filterOf("JCHeaderC", "2701"), {true, false, false}).block,
              "Stone Paving\r\n1 Quarry Rd\r\nGate B\r\nTemple, TX  76501")
        << "labels print no extra lines";
    // Only the job's name is filled, so two empty lines follow it: the block is not trimmed.
    EXPECT_EQ(buildAddressBlock(session(), filterOf("JCHeader", "2701"), {}).block, "Maple Street\r\n\r\n");
    EXPECT_FALSE(buildAddressBlock(session(), filterOf("JCBank", "2702"), {}).problem.empty());
}

TEST_F(AddressSourcesTest, AnEnvelopePrintsTheLinesAfterTheZipAndAGroupMemberDoesNot)
{
    EXPECT_EQ(buildAddressBlock(session(), filterOf("APVendor", "12"), {false, false, true}).block,
              "Ridge Supply\r\n\r\nTX  75001\r\nReceiving door 4");
    EXPECT_EQ(buildGroupMemberBlock(session(), "APVendor", 12, {false, false, true})->block,
              "Ridge Supply\r\n\r\nTX  75001");
}

TEST_F(AddressSourcesTest, AContactWhosePersonIsItsNameHasNoAttnLine)
{
    // The first option asks for the Attn line, but it would only repeat the name.
    EXPECT_EQ(buildAddressBlock(session(), filterOf("CMMaster", "3"), {true, false, true}).block,
              "Lee Survey\r\n9 Elm\r\nWaco, TX  76701");
}

TEST_F(AddressSourcesTest, AMissingRecordPrintsNothingOfAnotherRecordAndSaysWhichWasMissing)
{
    // Vendor 12 is read first, so anything left over from it would show in the block for vendor
    // 99, which does not exist.
    ASSERT_FALSE(buildAddressBlock(session(), filterOf("APVendor", "12"), {}).block.empty());
    const BuiltAddressBlock block = buildAddressBlock(session(), filterOf("APVendor", "99"), {});
    EXPECT_EQ(block.block, "");
    EXPECT_NE(block.problem.find("APVendor 99"), std::string::npos) << block.problem;
}

TEST_F(AddressSourcesTest, GroupMembersThatAreGoneAreSkippedAndAnUnknownTypeIsNamed)
{
    // A missing member gives no block at all, while an unknown type gives an empty block with a
    // problem text. JCHeader works as a single source but not as a group member, even though
    // record 1 exists.
    EXPECT_FALSE(buildGroupMemberBlock(session(), "APVendor", 404, {}).has_value());
    const auto unknown = buildGroupMemberBlock(session(), "JCHeader", 1, {});
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->block, "");
    EXPECT_NE(unknown->problem.find("JCHeader"), std::string::npos);
}

TEST_F(AddressSourcesTest, AWordOutsideTheSourcesReadsNothing)
{
    // An unknown word raises no problem and yields three empty lines, unlike a missing record,
    // whose block is an empty string.
    const BuiltAddressBlock block = buildAddressBlock(session(), filterOf("Unknown", "1"), {});
    EXPECT_EQ(block.block, "\r\n\r\n");
    EXPECT_TRUE(block.problem.empty());
}

} // namespace
} // namespace corlane::cormisc
