// Capitalisation modes kept per user and field, the saved lists' names, counts and deletion, and
// the limits that the list copy offers per kind and table.

#include "LimitListTables.h"

#include "cordata/Transaction.h"
#include "cormisc/frame/editors/GetCase.h"
#include "cormisc/limits/LimitListCandidates.h"
#include "cormisc/limits/SavedLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

// Tests four services that share the LIMLIST table: the case modes of GETCASE, saved lists under a
// CRHEADER row, the search for limits whose list can be copied, and the entries of such a list.
// The fixture gives each test a new company with user DEM; tests add rows through the helpers of
// LimitListTables.h, call the service and compare flattened strings. The rows differ in what
// LimitFile holds: a user for a case mode, "CRHeader" for a saved list, and a limits table for a
// report limit. Two tests of fixed rules need no company and stand outside the fixture.
class LimitListsTest : public ::testing::Test {
protected:
    LimitListsTest() { company.globals.USERID = "DEM"; }

    // A test that scripts an answer expects a message. An answer left over means that the message
    // was not shown, so the test fails here even if its own checks passed.
    void TearDown() override { EXPECT_EQ(company.port.remaining(), 0u) << "scripted message answers left over"; }

    data::Session& session() { return company.session(); }

    // The text is exactly as long as the request, and GETCASE answers in that length. Expected
    // answers are therefore padded: the 15 characters of "000CON:LastName" come back as "UPR" and
    // twelve blanks.
    std::string getCase(const std::string& request)
    {
        FixedText text(static_cast<int>(request.size()));
        text = request;
        return GETCASE(session(), text).padded();
    }

    data::testing::TestCompany company{limitListCompanyTables()};
};

// ---- GETCASE ------------------------------------------------------------------------------------------

TEST_F(LimitListsTest, AModeNeverStoredAnswersBlankAndWritesNothing)
{
    // The leading 000 asks for the stored mode instead of setting one. With none stored the whole
    // answer is blank, and asking must not create a row.
    EXPECT_EQ(getCase("000CON:LastName"), std::string(15, ' '));
    EXPECT_TRUE(listRows(session()).empty());
}

TEST_F(LimitListsTest, CaseModesAreKeptPerUserAndField)
{
    struct Step {
        const char* user;
        const char* request;
        const char* answer;
    };
    // A step with a mode in front stores it and gets its own request back; a step with 000 reads.
    // The two users take turns on one field, so a mode kept per field alone would show the wrong
    // user's value. The last step asks for a field that was not set.
    const std::vector<Step> steps = {
        {"DEM", "UPRCON:LastName", "UPRCON:LastName"},
        {"DEM", "000CON:LastName", "UPR            "},
        {"DEM", "UPRCON:LastName", "UPRCON:LastName"}, // the same mode again: nothing written
        {"ABC", "000CON:LastName", "               "},
        {"ABC", "CAPCON:LastName", "CAPCON:LastName"},
        {"DEM", "000CON:LastName", "UPR            "},
        {"DEM", "DEFCON:LastName", "DEFCON:LastName"},
        {"DEM", "000CON:LastName", "DEF            "},
        {"ABC", "000CON:LastName", "CAP            "},
        {"DEM", "000NOTE:Heading", "               "},
    };
    for (const Step& step : steps) {
        company.globals.USERID = step.user;
        EXPECT_EQ(getCase(step.request), step.answer) << step.user << " " << step.request;
    }
    // The user stands in LimitFile, the field in LimitType and the mode in StringValue. DEM set a
    // mode three times but has one row, still ahead of ABC's in record id order, so DEF was
    // written over UPR in place.
    EXPECT_EQ(listRows(session()), (Strings{"DEM/1/CON:LastName/DEF/0", "ABC/1/CON:LastName/CAP/0"}));
}

TEST_F(LimitListsTest, AFieldKeyIsCutToTwentyCharacters)
{
    // The field part has 26 letters, of which A to T are kept as the key. The answer is still the
    // full request, not the shortened one.
    EXPECT_EQ(getCase("CAPABCDEFGHIJKLMNOPQRSTUVWXYZ"), "CAPABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Another key with the same first twenty characters shares the mode.
    EXPECT_EQ(getCase("000ABCDEFGHIJKLMNOPQRST"), "CAP                    ");
    // One row for both requests, with the key ending at T.
    EXPECT_EQ(listRows(session()), (Strings{"DEM/1/ABCDEFGHIJKLMNOPQRST/CAP/0"}));
}

// ---- Saved lists ----------------------------------------------------------------------------------

TEST_F(LimitListsTest, ASavedListNameIsTakenPerUserWithoutRegardToCaseOrTrailingBlanks)
{
    // The list has no values, so the name check rests on the header alone.
    addSavedList(session(), "DEM", "Concrete Suppliers", "Vendors", "VendorID", {});
    EXPECT_TRUE(savedListNameTaken(session(), "DEM", "concrete suppliers  "));
    EXPECT_TRUE(savedListNameTaken(session(), "DEM", "CONCRETE SUPPLIERS"));
    // The start of a taken name is still free: the comparison covers the whole title.
    EXPECT_FALSE(savedListNameTaken(session(), "DEM", "Concrete"));
    EXPECT_FALSE(savedListNameTaken(session(), "ABC", "Concrete Suppliers"));
}

TEST_F(LimitListsTest, DeletingASavedListRemovesItsRowsAndHeaderOnly)
{
    // This list is there to survive: it has the same user as the one to be deleted, but another
    // id.
    const std::int32_t kept = addSavedList(session(), "DEM", "Jobs", "Jobs", "JobID", {{"J100", 0}});
    const std::int32_t gone = addSavedList(session(), "DEM", "Vendors", "Vendors", "VendorID", {{"", 1}, {"", 2}});
    // A row of another kind under the same list, and a report limit's list with the same id.
    addListRow(session(), "CRHeader", static_cast<std::uint32_t>(gone), "JobID", "J200");
    // Report limits and saved lists are numbered independently, so the same id can occur under
    // both. The file name has to be part of the match, or this row would be counted and deleted
    // too.
    addListRow(session(), "APLimits", static_cast<std::uint32_t>(gone), "VendorID", "", 1);
    // Two vendor rows and the job row: the count goes by list and disregards the kind. The
    // APLimits row is not in it.
    EXPECT_EQ(savedListItemCount(session(), gone), 3);
    EXPECT_EQ(savedListItemCount(session(), kept), 1);

    EXPECT_EQ(deleteSavedList(session(), gone), 0);
    EXPECT_EQ(listRows(session()), (Strings{"CRHeader/" + std::to_string(kept) + "/JobID/J100/0",
                                            "APLimits/" + std::to_string(gone) + "/VendorID//1"}));
    EXPECT_EQ(savedListItemCount(session(), gone), 0);
    data::Table<data::CRHEADER>& headers = session().access<data::CRHEADER>();
    headers.clear();
    headers.rec().REPORTID = gone;
    // The header has to go along with its rows. The fetch of the kept id below shows that the
    // other header is still there.
    EXPECT_NE(headers.tryFetch(data::CRHEADER::KEYREPORTID), 0);
    headers.rec().REPORTID = kept;
    EXPECT_EQ(headers.tryFetch(data::CRHEADER::KEYREPORTID), 0);
}

TEST_F(LimitListsTest, ADeleteWhileAnotherStationHoldsTheTablesLeavesTheListAndSaysWhy)
{
    const std::int32_t id = addSavedList(session(), "DEM", "Vendors", "Vendors", "VendorID", {{"", 1}, {"", 2}});
    const Strings before = listRows(session());
    // A second session on the same company plays the other station. It is declared before the
    // transaction that uses it, and so is destroyed after it.
    std::unique_ptr<data::Session> otherStation = company.newSession();
    data::Transaction holding(*otherStation);
    // The other station claims LIMLIST alone. That is enough to stop the deletion, whose message
    // still names both tables it needs.
    ASSERT_EQ(holding.begin(1, {&data::LIMLIST::def()}), 0);

    company.port.expect("Another station is using the tables LimList and CRHeader.|The saved list was not deleted; "
                        "please try again when the other station is done.",
                        1);
    // Nonzero is the failure code; the caller learns from it that the list is still there.
    EXPECT_NE(deleteSavedList(session(), id), 0);
    // The other station lets go before the rows are read again, so the checks do not run against a
    // held table.
    ASSERT_EQ(holding.rollback(), 0);
    EXPECT_EQ(listRows(session()), before);
    EXPECT_EQ(savedListItemCount(session(), id), 2);
}

// ---- The list copy: the limits offered per kind --------------------------------------------------

TEST(LimitListCandidateRulesTest, EachKindScansItsTablesInOrder)
{
    struct Case {
        const char* kind;
        Strings tables;
    };
    // The order of the tables is part of the rule, since limits are offered in it: for JobID those
    // of JCLIMITS come first and those of EQLIMITS last. The ten kinds with an empty list have no
    // table to scan, so nothing can be offered for them.
    const std::vector<Case> cases = {
        {"EmployeeID", {"PRLIMITS"}},
        {"VendorID", {"APLIMITS", "POLIMITS"}},
        {"CustomerID", {"ARLIMITS"}},
        {"GLAccount", {"GLLIMITS", "JCLIMITS"}},
        {"JobID", {"JCLIMITS", "GLLIMITS", "APLIMITS", "POLIMITS", "ARLIMITS", "EQLIMITS"}},
        {"CostCode", {"JCLIMITS", "APLIMITS", "POLIMITS", "EQLIMITS"}},
        {"EquipmentID", {"EQLIMITS"}},
        {"CostCategory", {"EQLIMITS"}},
        {"ItemID", {"POLIMITS"}},
        {"PONumber", {"POLIMITS"}},
        {"APAccounts", {}}, {"VendorLoan", {}}, {"CustomerLoan", {}}, {"LocationID", {}}, {"ContactID", {}},
        {"GroupID", {}}, {"UnionID", {}}, {"CertifiedCraft", {}}, {"WorkCompCode", {}}, {"PRDed", {}},
    };
    for (const Case& c : cases) {
        Strings tables;
        // Collects the table names in the order given, so that a swapped pair fails as much as a
        // missing table.
        for (const CandidateSource& source : candidateSources(c.kind))
            tables.emplace_back(source.table);
        EXPECT_EQ(tables, c.tables) << c.kind;
    }
}

TEST(LimitListCandidateRulesTest, TheWindowIconFollowsTheCallersTableAndKind)
{
    struct Case {
        const char* table;
        const char* kind;
        const char* icon;
    };
    // Within one table the kind can change the icon: POLimits gives ~po.ico for JobID but ~in.ico
    // for ItemID and LocationID. A table that is not known yields an empty name.
    for (const Case& c : {Case{"APLimits", "JobID", "~ap.ico"}, Case{"ARLimits", "JobID", "~ar.ico"},
                          Case{"GLLimits", "JobID", "~gl.ico"}, Case{"GLLimits", "PRDed", "~pr.ico"},
                          Case{"PRLimits", "EmployeeID", "~pr.ico"}, Case{"POLimits", "JobID", "~po.ico"},
                          Case{"POLimits", "ItemID", "~in.ico"}, Case{"POLimits", "LocationID", "~in.ico"},
                          Case{"JCLimits", "JobID", "~jc.ico"}, Case{"EQLimits", "JobID", "~eq.ico"},
                          Case{"CRLimits", "JobID", "~gridmark.ico"}, Case{"Other", "JobID", ""}})
        EXPECT_EQ(duplicateListIcon(c.table, c.kind), c.icon) << c.table << " " << c.kind;
}

class LimitListCandidatesTest : public LimitListsTest {
protected:
    // Runs the search for one kind and flattens each candidate to "table id user report / title
    // kind", in the order of the queue, so a test compares content and order in one step.
    Strings offered(const std::string& kind)
    {
        Queue<LimitListCandidate> candidates;
        fillLimitListCandidates(session(), kind, candidates);
        Strings shown;
        for (const LimitListCandidate& c : candidates.entries())
            shown.push_back(c.limitFile.str() + " " + std::to_string(c.limitId) + " " + c.userId.str() + " "
                            + c.report.str() + " / " + c.reportTitle.str() + " " + c.limitType.str());
        return shown;
    }
};

TEST_F(LimitListCandidatesTest, JobListsComeFromSixTablesInTheirOrder)
{
    const TestLimitsTables& t = limitsTables();
    data::Session& s = session();
    // The limits are added in the reverse of the scan order and with falling ids, so neither
    // insertion order nor id order could produce the expected result. An option value of 2 marks a
    // limit that uses a list of the kind. This limit belongs to ABC and is still offered to DEM.
    addLimit(s, t.eq, 7, "ABC", "EQ Cost", "Equipment costs", {0, 0, 2, 0});
    addLimit(s, t.ar, 6, "DEM", "AR Aging", "Aging", {0, 2});
    addLimit(s, t.po, 5, "DEM", "PO Open", "Open orders", {2, 0, 0, 0});
    addLimit(s, t.ap, 4, "DEM", "AP Aging", "Aging by job", {0, 2, 0});
    // Its vendor option is 2 but its job option is 1, so it must be missing among the job lists
    // and appear among the vendor lists.
    addLimit(s, t.ap, 3, "DEM", "AP Vendors", "Vendor list only", {2, 1, 0});
    addLimit(s, t.gl, 2, "DEM", "GL Detail", "Jobs 2026", {2, 0});
    addLimit(s, t.jc, 1, "DEM", "JC Summary", "Current jobs", {2, 0, 0});
    EXPECT_EQ(offered("JobID"), (Strings{"JCLimits 1 DEM JC Summary / Current jobs JobID",
                                         "GLLimits 2 DEM GL Detail / Jobs 2026 JobID",
                                         "APLimits 4 DEM AP Aging / Aging by job JobID",
                                         "POLimits 5 DEM PO Open / Open orders JobID",
                                         "ARLimits 6 DEM AR Aging / Aging JobID",
                                         "EQLimits 7 ABC EQ Cost / Equipment costs JobID"}));
    // Limit 4 of the same table has 0 as its vendor option and is left out.
    EXPECT_EQ(offered("VendorID"), (Strings{"APLimits 3 DEM AP Vendors / Vendor list only VendorID"}));
    EXPECT_TRUE(offered("PRDed").empty());
    EXPECT_TRUE(offered("APAccounts").empty());
}

TEST_F(LimitListCandidatesTest, ItemsAndPurchaseOrdersShareAnOptionTheReportNameTellsApart)
{
    const TestLimitsTables& t = limitsTables();
    // The three limits have the same options and differ in the report name: "IN Valuation" counts
    // for items, "PO Register" for purchase orders, and "Other" for neither.
    addLimit(session(), t.po, 1, "DEM", "IN Valuation", "Stock", {0, 2, 0, 0});
    addLimit(session(), t.po, 2, "DEM", "PO Register", "Orders", {0, 2, 0, 0});
    addLimit(session(), t.po, 3, "DEM", "Other", "Neither", {0, 2, 0, 0});
    EXPECT_EQ(offered("ItemID"), (Strings{"POLimits 1 DEM IN Valuation / Stock ItemID"}));
    EXPECT_EQ(offered("PONumber"), (Strings{"POLimits 2 DEM PO Register / Orders PONumber"}));
}

TEST_F(LimitListCandidatesTest, AnEquipmentLimitWithEitherListServesBothEquipmentKinds)
{
    const TestLimitsTables& t = limitsTables();
    // One limit has the category option at 2 and the next the equipment option. The third has 1 in
    // both, which is not a list, so it must not be offered for either kind.
    addLimit(session(), t.eq, 1, "DEM", "EQ Usage", "Categories", {0, 2, 0, 0});
    addLimit(session(), t.eq, 2, "DEM", "EQ Costs", "Units", {2, 0, 0, 0});
    addLimit(session(), t.eq, 3, "DEM", "EQ Ranges", "Ranges", {1, 1, 0, 0});
    // The text of each candidate up to its kind; the kind asked for is appended in the
    // comparisons, since it is the one part that differs between the two searches.
    const Strings both = {"EQLimits 1 DEM EQ Usage / Categories ", "EQLimits 2 DEM EQ Costs / Units "};
    Strings equipment = offered("EquipmentID");
    Strings categories = offered("CostCategory");
    // The sizes are asserted first because the entries are then read by index.
    ASSERT_EQ(equipment.size(), 2u);
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(equipment[0], both[0] + "EquipmentID");
    EXPECT_EQ(equipment[1], both[1] + "EquipmentID");
    EXPECT_EQ(categories[0], both[0] + "CostCategory");
}

TEST_F(LimitListCandidatesTest, TheCallersRowIsInEachScannedBufferAgain)
{
    const TestLimitsTables& t = limitsTables();
    // Three limits, two with a job list. Limit 2 has none but is the one the caller stands on, so
    // the scan passes it without offering it.
    addLimit(session(), t.jc, 1, "DEM", "JC Summary", "Current jobs", {2, 0, 0});
    addLimit(session(), t.jc, 2, "DEM", "JC Detail", "All jobs", {0, 0, 0});
    addLimit(session(), t.gl, 3, "DEM", "GL Detail", "Jobs", {2, 0});
    // The caller's limit, read into its buffer and changed there but not yet written.
    data::TableManager& jc = session().manager(t.jc);
    // The read goes by the id alone: key 0 of the test tables is the limit id.
    jc.clear();
    static_cast<TestLimitsRecord*>(jc.record())->LimitID = 2;
    ASSERT_EQ(jc.tryFetch(0), 0);
    static_cast<TestLimitsRecord*>(jc.record())->ReportTitle = "Edited";
    data::TableManager& gl = session().manager(t.gl);
    // Here the caller has no limit at all: the cleared buffer has id 0.
    gl.clear();

    // The scan reads through the same table buffers that the caller uses, so afterwards they would
    // hold whatever row came last unless the caller's row was fetched again.
    EXPECT_EQ(offered("JobID").size(), 2u);
    const auto& jcRow = *static_cast<TestLimitsRecord*>(jc.record());
    // Id and report are those of limit 2, not of limit 1, which the scan offered.
    EXPECT_EQ(jcRow.LimitID, 2u);
    EXPECT_EQ(jcRow.Report.str(), "JC Detail");
    // An empty buffer (id 0) is not read back: it stays as the scan left it.
    EXPECT_EQ(static_cast<TestLimitsRecord*>(gl.record())->LimitID, 0u);
}

TEST_F(LimitListCandidatesTest, EntriesAreListedInTheirOrderWithTheirDescriptions)
{
    data::Session& s = session();
    data::Table<data::APVENDOR>& vendors = s.access<data::APVENDOR>();
    ASSERT_EQ(vendors.tryOpen(), 0);
    // Vendor 12 is added before vendor 3, so insertion order differs from the order expected
    // below. The buffer is cleared for each one, or fields of the previous vendor would carry
    // over.
    for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{{12, "Prairie Ready Mix"}, {3, "Smith;John"}}) {
        vendors.clear();
        vendors.rec().VendorID = id;
        vendors.rec().VendorName = name;
        ASSERT_EQ(vendors.tryInsert(), 0);
    }
    addListRow(s, "APLimits", 4, "VendorID", "", 12);
    addListRow(s, "APLimits", 4, "VendorID", "", 3);
    addListRow(s, "APLimits", 4, "VendorID", "", 40); // a vendor since removed
    // The same limit with another kind: it must not turn up among the vendors.
    addListRow(s, "APLimits", 4, "JobID", "J100");
    addListRow(s, "JCLimits", 4, "JobID", "ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 characters, whole
    // The two ids differ in the last of their 25 characters alone, so cutting even one would make
    // them equal. They are added in descending order to show the sorting.
    addListRow(s, "JCLimits", 4, "JobID", "ABCDEFGHIJKLMNOPQRSTUVWXA");

    // File, id and kind are what pick out a list; the other fields of the candidate stay empty.
    LimitListCandidate vendorList;
    vendorList.limitFile = "APLimits";
    vendorList.limitId = 4;
    vendorList.limitType = "VendorID";
    Strings shown;
    for (const LimitCandidateEntry& entry : limitListEntries(s, vendorList))
        shown.push_back(entry.id.str() + "|" + entry.description.str());
    // Sorted as numbers: as text, 12 would come before 3. The name is given as stored, not turned
    // round to "John Smith", and vendor 40 keeps its line with an empty description because it has
    // no record.
    EXPECT_EQ(shown, (Strings{"3|Smith;John", "12|Prairie Ready Mix", "40|"}));

    LimitListCandidate jobList;
    // The same id 4 as the vendor list but another table, so J100 of APLimits must not appear.
    jobList.limitFile = "JCLimits";
    jobList.limitId = 4;
    jobList.limitType = "JobID";
    shown.clear();
    for (const LimitCandidateEntry& entry : limitListEntries(s, jobList))
        shown.push_back(entry.id.str());
    EXPECT_EQ(shown, (Strings{"ABCDEFGHIJKLMNOPQRSTUVWXA", "ABCDEFGHIJKLMNOPQRSTUVWXY"}));
}

} // namespace
} // namespace corlane::cormisc::testing
