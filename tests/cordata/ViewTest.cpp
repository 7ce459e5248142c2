/*
 * Exercises View, the ordered and filtered walk over a table and its joined tables, on a small set
 * of invoices, customers and regions. A view reads rows into the record buffers of the session's
 * table managers, so the tests look at those buffers after next() and also write through the
 * managers in the middle of a walk. A filter is applied by the store where SQL can express it and
 * in memory otherwise, and several tests demand the same rows from both ways. A second fixture
 * adds 330 invoices for walks over several pages. The last two tests examine the generated SQL
 * without a store.
 */
#include "cordata/View.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FilterParser.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"
#include "TestCompany.h"
#include "ViewTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>
#include <set>
#include <string>
#include <vector>

namespace corlane::data {
namespace {

using testing::CUSTOMERS;
using testing::INVOICES;
using testing::REGIONS;
using testing::TestCompany;
using Ids = std::vector<std::string>;

// The text has to be a decimal, since the parse result is dereferenced without a check.
Decimal money(const char* text)
{
    return *Decimal::parse(text);
}

// The expected lists rest on a few traits of these rows: a-2 is lower-case and voided, B-1 is
// dated in the year before and has a note that reads as a number, C-1 belongs to customer 9, who
// has no row, and the region WEST has no row either. Changing one of them alters the outcome of
// many tests.
class ViewTest : public ::testing::Test {
protected:
    // setToday pins Today() to 10 April 2023, on which the InvoiceDate + 30 filter depends.
    // Invoices are numbered in the order they are added: B-1 is the third and has RecordID 3,
    // which the narrowed-view test expects.
    ViewTest() : company({&INVOICES::def(), &CUSTOMERS::def(), &REGIONS::def()})
    {
        company.context.setToday(makeDate(4, 10, 2023));
        addCustomer(1, "Acme Concrete", "east");
        addCustomer(2, "Birch Lumber", "WEST");
        addRegion("EAST", "Eastern District");
        addInvoice("A-1", 1, "150.50", "150.50", makeDate(3, 5, 2023), "O", 0, 1.5, "x' y");
        addInvoice("a-2", 1, "99.99", "0", makeDate(3, 20, 2023), "o", 1, 0.25, "");
        addInvoice("B-1", 2, "1000.00", "999.60", makeDate(12, 31, 2022), "P", 0, 2.0, "5.00");
        addInvoice("B-2", 2, "40.00", "40.00", makeDate(4, 1, 2023), "X", 0, 1.49, "paid");
        addInvoice("C-1", 9, "250.00", "0", makeDate(3, 15, 2023), "O", 0, 3.0, "orphan");
    }

    Session& session() { return company.session(); }
    TableManager& manager(const TableDef& def)
    {
        TableManager& found = session().manager(def);
        EXPECT_EQ(found.tryOpen(), 0);
        return found;
    }
    // These three return the buffer itself, which the manager shares with the views of this
    // session. Reading another row of the table overwrites it, so copy out what is needed later.
    INVOICES::Record& invoice() { return *static_cast<INVOICES::Record*>(manager(INVOICES::def()).record()); }
    CUSTOMERS::Record& customer() { return *static_cast<CUSTOMERS::Record*>(manager(CUSTOMERS::def()).record()); }
    REGIONS::Record& region() { return *static_cast<REGIONS::Record*>(manager(REGIONS::def()).record()); }

    // Works in the table's own buffer, so the row a caller had there is gone afterwards. The
    // RecordID comes from lastRecordId and goes up by one for each invoice.
    void addInvoice(const char* id, int customerId, const char* amount, const char* paid, Date date,
                    const char* status, int voided, double rate, const char* note)
    {
        TableManager& table = manager(INVOICES::def());
        table.clear();
        INVOICES::Record& r = invoice();
        r.RecordID = ++lastRecordId;
        r.InvoiceID = id;
        r.CustomerID = customerId;
        r.Amount = money(amount);
        r.Paid = money(paid);
        r.InvoiceDate = date;
        r.Status = status;
        r.Voided = static_cast<std::uint8_t>(voided);
        r.Rate = rate;
        r.Note = note;
        ASSERT_EQ(table.tryInsert(), 0) << session().errorText();
    }

    void addCustomer(int id, const char* name, const char* regionCode)
    {
        TableManager& table = manager(CUSTOMERS::def());
        table.clear();
        customer().CustomerID = id;
        customer().Name = name;
        customer().Region = regionCode;
        ASSERT_EQ(table.tryInsert(), 0) << session().errorText();
    }

    void addRegion(const char* code, const char* title)
    {
        TableManager& table = manager(REGIONS::def());
        table.clear();
        region().Region = code;
        region().Title = title;
        ASSERT_EQ(table.tryInsert(), 0) << session().errorText();
    }

    // The invoice ids the view gives, in its order.
    Ids read(View& view)
    {
        // The view is opened afresh on each call, so one View can be read again after its filter,
        // its order or a bound value has changed.
        Ids ids;
        EXPECT_EQ(view.open(), 0) << session().errorText();
        while (view.next() == 0)
            ids.push_back(invoice().InvoiceID.str());
        // next() is non-zero both at the end and after a failed read. The code 33 tells that the
        // walk stopped because it reached the end.
        EXPECT_EQ(session().errorCode(), 33);
        view.close();
        return ids;
    }

    // The invoice ids whose buffers meet the predicate in memory, walked in invoice id order.
    Ids matchingInMemory(const Predicate& predicate)
    {
        // This view has no filter: the predicate is tested only once a row is in the session's
        // buffers, which keeps the store out of the decision.
        View all(session(), INVOICES::def());
        all.setOrder(INVOICES::KeyInvoiceID);
        Ids ids;
        EXPECT_EQ(all.open(), 0);
        while (all.next() == 0)
            if (predicate.matches(sessionBuffers(session())))
                ids.push_back(invoice().InvoiceID.str());
        return ids;
    }

    TestCompany company;
    std::int32_t lastRecordId = 0;
};

struct FilterCase {
    const char* text;
    Ids expected; // in invoice id order
};

TEST_F(ViewTest, FilterTextsSelectTheSameRowsInSqlAndInMemory)
{
    // A customer record that is not one of the session's buffers. It is bound by address below, so
    // CUS:CustomerID reads 2 from it, and it has to live as long as the predicates that use it.
    CUSTOMERS::Record outside;
    outside.CustomerID = 2;
    // Some results need a second look. INV:InvoiceID > 'B' takes a-2, because lower-case letters
    // sort after capitals. INV:Note = 5 takes B-1, whose note "5.00" is read as a number.
    // InvoiceDate + 30 is 4 April for A-1, before today's 10 April, but 14 April for C-1. In the
    // last case B-2 gives 40.00 + 40.00 = 80.00 against 1.49 + 80 = 81.49 and falls out.
    const std::vector<FilterCase> cases = {
        {"", {"A-1", "a-2", "B-1", "B-2", "C-1"}},
        {"UPPER(INV:Status) = 'O'", {"A-1", "a-2", "C-1"}},
        {"INV:Status = 'O'", {"A-1", "C-1"}},
        {"INV:Amount > 100", {"A-1", "B-1", "C-1"}},
        {"INV:Amount - INV:Paid > .001", {"a-2", "B-1", "C-1"}},
        {"ABS(INV:Paid - INV:Amount) <= 0.5", {"A-1", "B-1", "B-2"}},
        {"YEAR(INV:InvoiceDate) = 2023 AND MONTH(INV:InvoiceDate) = 3", {"A-1", "a-2", "C-1"}},
        {"INLIST(CLIP(UPPER(INV:InvoiceID)), 'A-2', 'B-2', '0')", {"a-2", "B-2"}},
        {"INV:Status NOT= 'O' and inv:voided = 0", {"B-1", "B-2"}},
        {"(INV:Voided=1 OR INV:Amount < 50) AND NOT INV:Status = 'X'", {"a-2"}},
        {"HideVoided = 0 OR INV:Voided = 0", {"A-1", "B-1", "B-2", "C-1"}},
        {"Today() > INV:InvoiceDate + 30", {"A-1", "B-1"}},
        {"INV:Rate >= 1.5", {"A-1", "B-1", "C-1"}},
        {"INV:Note = 'x'' y'", {"A-1"}},
        {"(0=1)", {}},
        {"INV:Note = ''", {"a-2"}},
        {"INV:InvoiceID > 'B'", {"a-2", "B-1", "B-2", "C-1"}},
        {"INV:Note = 5", {"B-1"}},
        {"INV:Amount = '150.5'", {"A-1"}},
        {"INV:CustomerID = CUS:CustomerID", {"B-1", "B-2"}},
        {"~(INV:Voided = 1) AND INV:Amount >= 99.99 AND INV:Amount =< 150.5", {"A-1"}},
        {"-INV:Amount < -200", {"B-1", "C-1"}},
        {"INV:Voided", {"a-2"}},
        {"INV:Amount > 100 AND INV:Note = 5", {"B-1"}},
        {"INV:Note = 5 OR INV:Status = 'X'", {"B-1", "B-2"}},
        {"INV:Amount+INV:Paid>=INV:Rate+80", {"A-1", "a-2", "B-1", "C-1"}}, // real and decimal mixed
    };
    for (const FilterCase& c : cases) {
        View view(session(), INVOICES::def());
        view.setOrder(INVOICES::KeyInvoiceID);
        // filterNames() knows the fields of the view's own tables. HideVoided and the customer
        // record are not part of this view, so they have to be bound before the texts that name
        // them are parsed.
        FilterNames names = view.filterNames();
        names.bind("HideVoided", [] { return FieldValue{std::int64_t{1}}; });
        names.bindRecord(CUSTOMERS::def(), &outside);
        const ParsedFilter parsed = parseFilter(c.text, names);
        ASSERT_TRUE(parsed.predicate) << c.text << ": " << parsed.problem;
        view.setFilter(*parsed.predicate);
        EXPECT_EQ(read(view), c.expected) << c.text;
        // read() has closed the view by now, so records() has to count without an open walk.
        EXPECT_EQ(view.records(), static_cast<std::int64_t>(c.expected.size())) << c.text;
        EXPECT_EQ(matchingInMemory(*parsed.predicate), c.expected) << "in memory: " << c.text;
    }
}

// A text holding a part: counted and read by the store, tested alike in memory; letters compare
// as they are unless both sides are upper-cased, and SQL's wildcards are plain characters.
TEST_F(ViewTest, AContainsConditionSelectsTheSameRowsInSqlAndInMemory)
{
    using filter::contains;
    using filter::field;
    using filter::upper;
    // In invoice order the notes are "x' y", "", "5.00", "paid" and "orphan". "pha" lies inside
    // "orphan", and an empty part is contained in all five, the empty note included.
    const Operand note = field(INVOICES::def(), "Note");
    const struct {
        const char* name;
        Predicate predicate;
        Ids expected;
    } cases[] = {
        {"plain", contains(note, "pha"), {"C-1"}},
        {"case kept", contains(note, "PAID"), {}},
        {"both upper", contains(upper(note), upper("PAID")), {"B-2"}},
        {"quote", contains(note, "' "), {"A-1"}},
        {"wildcards are characters", contains(note, "%"), {}},
        {"underscore is a character", contains(note, "_"), {}},
        {"empty part", contains(note, ""), {"A-1", "a-2", "B-1", "B-2", "C-1"}},
        {"with other terms", contains(note, "0") && field(INVOICES::def(), "Status") == "P", {"B-1"}},
        {"negated", !contains(note, "a") && field(INVOICES::def(), "Voided") == 0, {"A-1", "B-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View view(session(), INVOICES::def());
        view.setOrder(INVOICES::KeyInvoiceID);
        view.setFilter(c.predicate);
        EXPECT_EQ(read(view), c.expected);
        EXPECT_EQ(view.records(), static_cast<std::int64_t>(c.expected.size()));
        EXPECT_EQ(matchingInMemory(c.predicate), c.expected);
        // Checks how the predicate is divided, not just which rows come back: a residual that is
        // always true means that the store does the whole test. The table entry points to layout,
        // so layout has to outlive it.
        const ColumnLayout layout = layoutOf(INVOICES::def());
        const std::vector<SqlTable> tables{{&INVOICES::def(), "t0", &layout, false}};
        EXPECT_TRUE(splitForSql(c.predicate, tables).residual.isAlways()) << "left for memory";
    }
}

// Doubled quotes in a filter text stand for single ones, so the value compared is x' OR '1'='1 as
// a whole, and no invoice has that id. Pasted into the SQL as text, the OR would select all five
// rows.
TEST_F(ViewTest, AValueThatLooksLikeSqlSelectsNothingExtra)
{
    View view(session(), INVOICES::def());
    view.setOrder(INVOICES::KeyInvoiceID);
    const ParsedFilter parsed = parseFilter("INV:InvoiceID = 'x'' OR ''1''=''1'", view.filterNames());
    ASSERT_TRUE(parsed.predicate) << parsed.problem;
    view.setFilter(*parsed.predicate);
    EXPECT_EQ(read(view), Ids{});

    // The same check for a value that is handed over directly and does not pass through the
    // parser.
    view.setFilter(filter::field(INVOICES::def(), "Note") == "x' y' OR 'a'='a");
    EXPECT_EQ(read(view), Ids{});

    // The filter language has no semicolon, so the whole text is refused, including its valid
    // first half, and the problem names the character. The count of five below shows that no
    // invoice was deleted.
    const ParsedFilter smuggled =
        parseFilter("INV:InvoiceID = 'A-1'; DELETE FROM INVOICES", view.filterNames());
    EXPECT_FALSE(smuggled.predicate);
    EXPECT_NE(smuggled.problem.find("';'"), std::string::npos) << smuggled.problem;
    view.setFilter(Predicate());
    EXPECT_EQ(view.records(), 5);
}

TEST_F(ViewTest, TextsThatCannotBeAppliedAreReportedNotGuessed)
{
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text is paired with a piece that its problem has to contain, such as the unknown name,
    // the operator that is not supported or the token that was expected.
    const Case cases[] = {
        {"LEFT(INV:Note,2) = 'ab'", "LEFT"},
        {"INV:Missing = 1", "INV:Missing"},
        {"Unbound = 1", "Unbound"},
        {"INV:Amount * 2 > 5", "*"},
        {"INV:Note & 'x' = 'y'", "&"},
        {"INV:Note = 'abc", "not closed"},
        {"INV:Amount >", "ends too soon"},
        {"(INV:Amount > 1", "')' expected"},
        {"INV:Amount > 1 XOR INV:Voided", "XOR"},
        {"UPPER(INV:Amount > 1) = 'A'", "condition"},
        {"INV:Amount = 1 = 2", "comparisons"},
        {"INV:Note[2] = 'a'", "INV:Note[2]"},
    };
    // The view is not opened: the texts are judged by the names it supplies, without reading a
    // row.
    View view(session(), INVOICES::def());
    const FilterNames names = view.filterNames();
    for (const Case& c : cases) {
        const ParsedFilter parsed = parseFilter(c.text, names);
        EXPECT_FALSE(parsed.predicate) << c.text;
        EXPECT_NE(parsed.problem.find(c.problem), std::string::npos)
            << c.text << " gave: " << parsed.problem;
    }
}

TEST_F(ViewTest, AnInnerJoinFillsBothBuffersAndLeavesOutRowsWithoutAMatch)
{
    // Without a JoinKind the join is an inner one. C-1 belongs to customer 9, who has no row, so
    // four of the five invoices remain, and records() counts them after the join.
    View view(session(), INVOICES::def());
    view.join(CUSTOMERS::def(), CUSTOMERS::KeyCustomerID,
              {{&INVOICES::def(), INVOICES::def().fieldIndex("CustomerID")}});
    view.setOrder(INVOICES::KeyInvoiceID);
    ASSERT_EQ(view.open(), 0) << session().errorText();
    std::vector<std::string> pairs;
    while (view.next() == 0)
        pairs.push_back(invoice().InvoiceID.str() + "/" + customer().Name.str());
    EXPECT_EQ(pairs, (std::vector<std::string>{"A-1/Acme Concrete", "a-2/Acme Concrete",
                                               "B-1/Birch Lumber", "B-2/Birch Lumber"}));
    EXPECT_EQ(view.records(), 4);
}

TEST_F(ViewTest, AnOuterJoinClearsTheBufferOfATableWithoutAMatch)
{
    View view(session(), INVOICES::def());
    view.join(CUSTOMERS::def(), CUSTOMERS::KeyCustomerID,
              {{&INVOICES::def(), INVOICES::def().fieldIndex("CustomerID")}}, JoinKind::Outer);
    // This join hangs on a field of CUSTOMERS, which is outer-joined itself. For C-1 there is no
    // customer to take a region from, and both buffers have to come out cleared.
    view.join(REGIONS::def(), REGIONS::KeyRegion,
              {{&CUSTOMERS::def(), CUSTOMERS::def().fieldIndex("Region")}}, JoinKind::Outer);
    view.setOrder(INVOICES::KeyInvoiceID);
    ASSERT_EQ(view.open(), 0) << session().errorText();
    std::vector<std::string> rows;
    while (true) {
        // The buffers are filled with other text before each next(). A view that merely skipped a
        // table without a match would leave "left over" in the row.
        customer().Name = "left over";
        region().Title = "left over";
        if (view.next() != 0)
            break;
        rows.push_back(invoice().InvoiceID.str() + "/" + std::to_string(customer().CustomerID) + "/"
                       + customer().Name.str() + "/" + region().Title.str());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "A-1/1/Acme Concrete/Eastern District", // "east" finds "EAST": the key ignores case
                        "a-2/1/Acme Concrete/Eastern District",
                        "B-1/2/Birch Lumber/", // no region WEST
                        "B-2/2/Birch Lumber/",
                        "C-1/0//",
                    }));
    // C-1 was the last row read and had no customer. A row id of 0 stands for no row.
    EXPECT_EQ(view.rowId(CUSTOMERS::def()), 0);
}

TEST_F(ViewTest, AFilterOnAnOuterJoinedTableSeesTheClearedBuffer)
{
    // For a missing row SQL yields NULL, and NULL = 0 is not true. The filter still has to take
    // C-1 for CUS:CustomerID = 0, because the cleared buffer holds 0 there, and for CUS:Name = ''
    // because it holds an empty name.
    View view(session(), INVOICES::def());
    view.join(CUSTOMERS::def(), CUSTOMERS::KeyCustomerID,
              {{&INVOICES::def(), INVOICES::def().fieldIndex("CustomerID")}}, JoinKind::Outer);
    view.setOrder(INVOICES::KeyInvoiceID);
    for (const FilterCase& c : std::vector<FilterCase>{
             {"CUS:CustomerID = 0", {"C-1"}},
             {"UPPER(CUS:Name) = 'BIRCH LUMBER'", {"B-1", "B-2"}},
             {"CUS:Name = '' OR INV:Voided = 1", {"a-2", "C-1"}},
         }) {
        const ParsedFilter parsed = parseFilter(c.text, view.filterNames());
        ASSERT_TRUE(parsed.predicate) << parsed.problem;
        view.setFilter(*parsed.predicate);
        EXPECT_EQ(read(view), c.expected) << c.text;
    }
}

TEST_F(ViewTest, OrdersByAKeyOrByOrderTerms)
{
    View view(session(), INVOICES::def());
    view.setOrder(INVOICES::KeyCustomer); // customer, then date descending
    EXPECT_EQ(read(view), (Ids{"a-2", "A-1", "B-2", "B-1", "C-1"}));

    // A leading minus means descending: 1000.00, 250.00, 150.50, 99.99, 40.00. terms is empty when
    // a text cannot be parsed, so it is checked before it is dereferenced.
    const ParsedOrder byAmount = parseOrder("-INV:Amount,+INV:InvoiceID", view.filterNames());
    ASSERT_TRUE(byAmount.terms) << byAmount.problem;
    view.setOrder(*byAmount.terms);
    EXPECT_EQ(read(view), (Ids{"B-1", "C-1", "A-1", "a-2", "B-2"}));

    // Folding puts a-2 between A-1 and B-1. Compared as stored, the lower-case id would come after
    // C-1.
    const ParsedOrder byId = parseOrder("+UPPER(INV:InvoiceID)", view.filterNames());
    ASSERT_TRUE(byId.terms) << byId.problem;
    view.setOrder(*byId.terms);
    EXPECT_EQ(read(view), (Ids{"A-1", "a-2", "B-1", "B-2", "C-1"}));

    EXPECT_FALSE(parseOrder("+INV:Nothing", view.filterNames()).terms);
}

TEST_F(ViewTest, OrdersByAnOuterJoinedTableWithMissingRowsFirst)
{
    View view(session(), INVOICES::def());
    view.join(CUSTOMERS::def(), CUSTOMERS::KeyCustomerID,
              {{&INVOICES::def(), INVOICES::def().fieldIndex("CustomerID")}}, JoinKind::Outer);
    // A missing customer counts as an empty name, the lowest of all. The name runs descending
    // here, so C-1 comes last; ascending, it would come first. Within Birch Lumber, B-2 of 1 April
    // 2023 leads B-1 of 31 December 2022.
    const ParsedOrder order = parseOrder("-UPPER(CUS:Name),-INV:InvoiceDate", view.filterNames());
    ASSERT_TRUE(order.terms) << order.problem;
    view.setOrder(*order.terms);
    EXPECT_EQ(read(view), (Ids{"B-2", "B-1", "a-2", "A-1", "C-1"}));
}

TEST_F(ViewTest, ARangeFixesLeadingKeyComponentsOrBoundsTheNext)
{
    // fixed holds values for the first components of the key, in key order, and between bounds the
    // component that follows them.
    struct RangeCase {
        int key;
        std::vector<FieldValue> fixed;
        std::optional<std::pair<FieldValue, FieldValue>> between;
        Ids expected;
    };
    // With nothing fixed, the bounds 2 and 9 apply to the customer, and both ends are included.
    // With customer 2 fixed, the bounds move on to the date: B-2 of 1 April 2023 lies in the year
    // 2023, while B-1 of 31 December 2022 does not.
    const std::vector<RangeCase> cases = {
        {INVOICES::KeyCustomer, {std::int64_t{1}}, std::nullopt, {"a-2", "A-1"}},
        {INVOICES::KeyCustomer, {}, std::pair<FieldValue, FieldValue>{std::int64_t{2}, std::int64_t{9}},
         {"B-2", "B-1", "C-1"}},
        {INVOICES::KeyCustomer, {std::int64_t{2}},
         std::pair<FieldValue, FieldValue>{std::int64_t{makeDate(1, 1, 2023)}, std::int64_t{makeDate(12, 31, 2023)}},
         {"B-2"}},
        {INVOICES::KeyInvoiceID, {std::string("a-1")}, std::nullopt, {"A-1"}}, // the key ignores case
        {INVOICES::KeyCustomer, {std::int64_t{7}}, std::nullopt, {}},
    };
    for (const RangeCase& c : cases) {
        View view(session(), INVOICES::def());
        view.setOrder(c.key);
        if (c.between)
            view.setRange(c.fixed, c.between->first, c.between->second);
        else
            view.setRange(c.fixed);
        EXPECT_EQ(read(view), c.expected);
    }
}

// Case-insensitive keys fold accented letters as the runtime's UPPER does, so the key's order,
// a range on it and a join on it agree with the filter's UPPER.
TEST_F(ViewTest, AccentedLettersFoldAlikeInKeyOrderRangesJoinsAndFilters)
{
    // "éb" is stored before "Éa", so a result in the order Éa, éb has to come from the key and not
    // from the order of the inserts.
    addInvoice("éb", 1, "1", "0", makeDate(1, 2, 2023), "O", 0, 0, "");
    addInvoice("Éa", 1, "1", "0", makeDate(1, 2, 2023), "O", 0, 0, "");
    addRegion("ÉST", "Accented District");
    addCustomer(3, "Crane Hire", "éSt");

    View ordered(session(), INVOICES::def());
    ordered.setOrder(INVOICES::KeyInvoiceID);
    // The bounds are folded like the stored ids and reach from ÉA to ÉZ. Both accented ids lie
    // within them, and the fixture's plain A, B and C ids do not.
    ordered.setRange({}, std::string("ÉA"), std::string("éz"));
    EXPECT_EQ(read(ordered), (Ids{"Éa", "éb"}));

    View fixed(session(), INVOICES::def());
    fixed.setOrder(INVOICES::KeyInvoiceID);
    fixed.setRange({std::string("ÉB")});
    EXPECT_EQ(read(fixed), (Ids{"éb"}));

    const ParsedFilter parsed = parseFilter("UPPER(INV:InvoiceID) = 'ÉA'", fixed.filterNames());
    ASSERT_TRUE(parsed.predicate) << parsed.problem;
    View filtered(session(), INVOICES::def());
    filtered.setFilter(*parsed.predicate);
    EXPECT_EQ(read(filtered), (Ids{"Éa"}));

    // Customer 1 reaches EAST and customer 3 reaches ÉST by folding. Customer 2 has the region
    // WEST, which has no row, so the inner join gives two rows and then the end.
    View joined(session(), CUSTOMERS::def());
    joined.join(REGIONS::def(), REGIONS::KeyRegion, {{&CUSTOMERS::def(), CUSTOMERS::def().fieldIndex("Region")}});
    ASSERT_EQ(joined.open(), 0) << session().errorText();
    ASSERT_EQ(joined.next(), 0);
    EXPECT_EQ(customer().Name, "Acme Concrete"); // "east" finds "EAST"
    ASSERT_EQ(joined.next(), 0);
    EXPECT_EQ(customer().Name, "Crane Hire");
    EXPECT_EQ(region().Title, "Accented District");
    EXPECT_EQ(joined.next(), ErrorCode::RecordNotAvailable);
}

// A row read through a view is the current row of its table's manager: an update or a delete
// there acts on that row, never on the row the manager read before.
TEST_F(ViewTest, ARowReadThroughAViewCanBeUpdatedAndDeletedThroughItsManager)
{
    // Makes A-1 the manager's current row. If a read through the view did not replace it, the
    // update and the delete below would hit A-1, which the list at the end expects unchanged.
    TableManager& invoices = manager(INVOICES::def());
    invoices.clear();
    invoice().InvoiceID = "A-1";
    ASSERT_EQ(invoices.fetch(INVOICES::KeyInvoiceID), 0); // the manager's own current row

    View view(session(), INVOICES::def());
    view.join(CUSTOMERS::def(), CUSTOMERS::KeyCustomerID,
              {{&INVOICES::def(), INVOICES::def().fieldIndex("CustomerID")}});
    view.setOrder(INVOICES::KeyInvoiceID);
    ASSERT_EQ(view.open(), 0) << session().errorText();
    ASSERT_EQ(view.next(), 0);
    ASSERT_EQ(view.next(), 0);
    ASSERT_EQ(invoice().InvoiceID, "a-2");
    // After two steps the view stands on a-2. The manager has to carry the same row id, so that a
    // write through it lands on that row.
    EXPECT_EQ(invoices.rowId(), view.rowId(INVOICES::def()));
    invoice().Note = "changed";
    ASSERT_EQ(invoices.update(), 0) << session().errorText();
    customer().Name = "Acme Concrete Ltd";
    ASSERT_EQ(manager(CUSTOMERS::def()).update(), 0) << session().errorText();
    // The walk goes on to B-1 although a-2 and its customer have been written since the last read.
    // B-1 is then deleted while the view is still open.
    ASSERT_EQ(view.next(), 0);
    ASSERT_EQ(invoice().InvoiceID, "B-1");
    ASSERT_EQ(invoices.remove(), 0) << session().errorText();
    view.close();

    const struct {
        const char* id;
        int found;
        const char* note;
    } expected[] = {{"A-1", 0, "x' y"}, {"a-2", 0, "changed"}, {"B-1", ErrorCode::RecordNotFound, ""}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        invoices.clear();
        invoice().InvoiceID = e.id;
        ASSERT_EQ(invoices.tryFetch(INVOICES::KeyInvoiceID), e.found);
        if (e.found == 0) {
            EXPECT_EQ(invoice().Note, e.note);
        }
    }
    // The row of the joined table could be written as well: customer 1 is the one that was read
    // beside a-2.
    customer().CustomerID = 1;
    ASSERT_EQ(manager(CUSTOMERS::def()).fetch(CUSTOMERS::KeyCustomerID), 0);
    EXPECT_EQ(customer().Name, "Acme Concrete Ltd");
    EXPECT_TRUE(company.errors.reports.empty());
}

TEST_F(ViewTest, AnOuterJoinedTableWithoutAMatchHasNoCurrentRowToWrite)
{
    TableManager& customers = manager(CUSTOMERS::def());
    // The manager holds customer 2 first. The view then reads C-1, which has no customer, and has
    // to take that row away from the manager; otherwise tryUpdate and tryRemove would act on Birch
    // Lumber.
    customer().CustomerID = 2;
    ASSERT_EQ(customers.fetch(CUSTOMERS::KeyCustomerID), 0);

    View view(session(), INVOICES::def());
    view.join(CUSTOMERS::def(), CUSTOMERS::KeyCustomerID,
              {{&INVOICES::def(), INVOICES::def().fieldIndex("CustomerID")}}, JoinKind::Outer);
    // The range is given before the order here, and it still applies to KeyInvoiceID, the key
    // chosen afterwards.
    view.setRange({std::string("C-1")});
    view.setOrder(INVOICES::KeyInvoiceID);
    ASSERT_EQ(view.open(), 0) << session().errorText();
    ASSERT_EQ(view.next(), 0);
    EXPECT_EQ(customers.rowId(), 0);
    EXPECT_EQ(customers.tryUpdate(), ErrorCode::RecordNotAvailable);
    EXPECT_EQ(customers.tryRemove(), ErrorCode::RecordNotAvailable);

    customers.clear();
    customer().CustomerID = 2;
    ASSERT_EQ(customers.fetch(CUSTOMERS::KeyCustomerID), 0);
    EXPECT_EQ(customer().Name, "Birch Lumber") << "the customer the manager had read is untouched";
}

TEST_F(ViewTest, ARangeAndAFilterApplyTogether)
{
    View view(session(), INVOICES::def());
    view.setOrder(INVOICES::KeyCustomer);
    // The range leaves A-1 and a-2, and the filter then drops a-2, which is voided.
    view.setRange({std::int64_t{1}});
    view.setFilter(filter::field(INVOICES::def(), "Voided") == 0);
    EXPECT_EQ(read(view), Ids{"A-1"});
}

TEST_F(ViewTest, ReadsManyPagesInOrderAndSeesWritesMadeDuringTheWalk)
{
    for (int i = 1; i <= 250; ++i) {
        // Padding with zeros makes text order and number order agree from P-001 to P-250.
        char id[16];
        std::snprintf(id, sizeof id, "P-%03d", i);
        addInvoice(id, 5, "10.00", "0", makeDate(5, 1, 2023), "O", 0, 1, "");
    }
    View view(session(), INVOICES::def());
    view.setOrder(INVOICES::KeyInvoiceID);
    // Bounds the invoice id, so the five invoices of the fixture stay out of the walk.
    view.setRange({}, std::string("P-000"), std::string("P-999"));
    ASSERT_EQ(view.open(), 0);
    Ids ids;
    std::string noteOf100;
    TableManager& invoices = manager(INVOICES::def());
    while (view.next() == 0) {
        // Copied out at once, because the writes further down reuse the invoice buffer.
        const std::string id = invoice().InvoiceID.str();
        ids.push_back(id);
        if (id == "P-100")
            noteOf100 = invoice().Note.str();
        if (id != "P-010")
            continue;
        // Change a row ahead, delete another ahead, and add one ahead of the walk.
        invoices.clear();
        // These calls load other rows into the very buffer that the view fills. The walk still has
        // to continue with P-011, so its position cannot depend on what the buffer holds.
        invoice().InvoiceID = "P-100";
        ASSERT_EQ(invoices.tryFetch(INVOICES::KeyInvoiceID), 0);
        invoice().Note = "changed";
        ASSERT_EQ(invoices.tryUpdate(), 0);
        invoice().InvoiceID = "P-101";
        ASSERT_EQ(invoices.tryFetch(INVOICES::KeyInvoiceID), 0);
        ASSERT_EQ(invoices.tryRemove(), 0);
        addInvoice("P-200a", 5, "1", "0", 0, "", 0, 0, "");
    }
    // 250 invoices, less the deleted P-101, plus the added P-200a.
    EXPECT_EQ(ids.size(), 250u);
    EXPECT_EQ(noteOf100, "changed");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "P-101"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "P-200a"), 1);
    // The comparison is by characters, in which P-200a belongs between P-200 and P-201, so a row
    // added during the walk has to turn up in its proper place.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "no row twice";
}

TEST_F(ViewTest, TheEndOfTheViewLeavesTheBuffersAsTheyWere)
{
    View view(session(), INVOICES::def());
    // A view that has not been opened gives 37, which differs from the 33 at the end of the rows.
    EXPECT_EQ(view.next(), 37);
    view.setFilter(filter::field(INVOICES::def(), "InvoiceID") == "C-1");
    ASSERT_EQ(view.open(), 0);
    ASSERT_EQ(view.next(), 0);
    // Marks the buffer after the read. The next() that finds the end must neither clear nor reload
    // it.
    invoice().Note = "kept";
    EXPECT_EQ(view.next(), 33);
    EXPECT_EQ(invoice().Note.str(), "kept");
    EXPECT_EQ(invoice().InvoiceID.str(), "C-1");
}

TEST_F(ViewTest, MatchesTestsTheBuffersInMemory)
{
    // The view is not opened at all: matches() tests its filter against what the buffers hold,
    // here values set by hand.
    View view(session(), INVOICES::def());
    view.setFilter(filter::upper(filter::field(INVOICES::def(), "Status")) == "O"
                   && filter::year(filter::field(INVOICES::def(), "InvoiceDate")) == 2023);
    invoice().Status = "o";
    invoice().InvoiceDate = makeDate(7, 4, 2023);
    EXPECT_TRUE(view.matches());
    invoice().InvoiceDate = makeDate(7, 4, 2022);
    EXPECT_FALSE(view.matches());
}

TEST_F(ViewTest, BoundValuesAreReadWhenTheViewOpens)
{
    // Captured by reference, so the filter sees later changes. It is declared before the view and
    // the names, and so outlives them.
    std::int64_t hide = 0;
    View view(session(), INVOICES::def());
    view.setOrder(INVOICES::KeyInvoiceID);
    FilterNames names = view.filterNames();
    names.bind("HideVoided", [&hide] { return FieldValue{hide}; });
    const ParsedFilter parsed = parseFilter("(HideVoided=0 OR INV:Voided=0)", names);
    ASSERT_TRUE(parsed.predicate) << parsed.problem;
    view.setFilter(*parsed.predicate);
    EXPECT_EQ(read(view).size(), 5u);
    // The predicate stays the same. Opening the view again calls the bound function again, and
    // with 1 the voided a-2 drops out.
    hide = 1;
    EXPECT_EQ(read(view).size(), 4u);
}

TEST_F(ViewTest, AViewJoinsAtMostFiveTables)
{
    View view(session(), INVOICES::def());
    // The copies have addresses of their own, so each join adds a separate table. Five joined
    // tables beside the primary one are accepted, and the sixth is refused with an exception.
    std::vector<TableDef> copies(6, CUSTOMERS::def());
    const JoinLink link{&INVOICES::def(), INVOICES::def().fieldIndex("CustomerID")};
    for (int i = 0; i < 5; ++i)
        view.join(copies[static_cast<std::size_t>(i)], CUSTOMERS::KeyCustomerID, {link});
    EXPECT_THROW(view.join(copies[5], CUSTOMERS::KeyCustomerID, {link}), std::logic_error);
}

// Invoices of three customers, most of them of customer 5 on three dates, so that many rows share
// their leading order values across several page boundaries; every third one voided.
class ViewPagesTest : public ViewTest {
protected:
    // A copy of the values that the orders and filters here depend on, with the row id that breaks
    // ties. It stays valid when the shared buffer moves on to another row.
    struct Row {
        std::int32_t recordId = 0;
        std::int32_t customerId = 0;
        Date date = 0;
        std::uint8_t voided = 0;
        std::int64_t rowId = 0;
    };

    // Runs after the ViewTest constructor, so the five invoices from there are in the table too,
    // and the record ids go on from 6.
    ViewPagesTest()
    {
        addCustomer(4, "Cedar Framing", "east");
        addCustomer(5, "Dune Masonry", "east");
        addCustomer(6, "Elm Roofing", "WEST");
        const Date dates[] = {makeDate(6, 1, 2023), makeDate(6, 2, 2023), makeDate(6, 3, 2023)};
        for (int i = 0; i < 330; ++i) {
            char id[16];
            std::snprintf(id, sizeof id, "Q-%04d", i);
            // Multiples of 11 go to customer 4 (30 rows), the other multiples of 13 to customer 6
            // (23 rows) and the rest to customer 5 (277 rows). (i * 7) % 3 equals i % 3, so among
            // these rows the voided ones are exactly those dated 1 June. For i = 26 this gives
            // customer 6, 3 June, not voided.
            const int customerId = i % 11 == 0 ? 4 : i % 13 == 0 ? 6 : 5;
            addInvoice(id, customerId, "10.00", "0", dates[(i * 7) % 3], "O", i % 3 == 0 ? 1 : 0, 1, "");
        }
    }

    // Copies from the shared invoice buffer, so it has to be called before anything else reads or
    // writes an invoice.
    Row current(View& view)
    {
        return {invoice().RecordID, invoice().CustomerID, invoice().InvoiceDate, invoice().Voided,
                view.rowId(INVOICES::def())};
    }

    // Every row of the table, read by the table manager in stored order.
    std::vector<Row> everyRow()
    {
        // Reads without a View, so that the rows a view is compared with do not come from a view
        // themselves. It overwrites the invoice buffer as it goes.
        TableManager& invoices = manager(INVOICES::def());
        std::vector<Row> rows;
        EXPECT_EQ(invoices.setStored(), 0);
        while (invoices.tryNext() == 0)
            rows.push_back({invoice().RecordID, invoice().CustomerID, invoice().InvoiceDate, invoice().Voided,
                            invoices.rowId()});
        return rows;
    }
};

// How a case orders and selects rows, as the view should.
struct PagedOrderCase {
    const char* name;
    bool byKey;            // KeyCustomer (customer, then date descending); else the order terms below
    // For a case with byKey these two do not steer the view. They only tell the test's own sort
    // which directions KeyCustomer has, so they must be false and then true there.
    bool customerDescending;
    bool dateDescending;
    bool onlyUnvoided;     // the filter INV:Voided = 0
    std::optional<std::int32_t> customer;            // a range fixing the customer
    std::optional<std::pair<Date, Date>> dates;      // and bounding the date
    std::optional<JoinKind> customers;               // joined to its customer
};

TEST_F(ViewPagesTest, RowsOfEqualLeadingValuesComeOnceEachInOrderAcrossPages)
{
    // A case may leave out the last member, which is then empty and means that no join is made.
    const std::vector<PagedOrderCase> cases = {
        {"by the key", true, false, true, false, std::nullopt, std::nullopt},
        {"by the key, filtered", true, false, true, true, std::nullopt, std::nullopt},
        {"by the key, one customer", true, false, true, true, 5, std::nullopt},
        {"by the key, one customer between two dates", true, false, true, false, 5,
         std::pair<Date, Date>{makeDate(6, 2, 2023), makeDate(6, 3, 2023)}},
        {"forwards by terms", false, false, false, false, std::nullopt, std::nullopt},
        {"backwards by terms", false, true, true, false, std::nullopt, std::nullopt},
        {"backwards by terms, filtered", false, true, true, true, std::nullopt, std::nullopt},
        {"by the key, joined to its customer", true, false, true, false, std::nullopt, std::nullopt, JoinKind::Inner},
        {"by the key, filtered, outer-joined to its customer", true, false, true, true, std::nullopt, std::nullopt,
         JoinKind::Outer},
    };
    // The customers the fixture has; an inner join leaves out the invoices of any other.
    const std::set<std::int32_t> knownCustomers = {1, 2, 4, 5, 6};
    const std::vector<Row> all = everyRow();
    const TableDef& def = INVOICES::def();
    for (const PagedOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Applies the case's range, filter and inner join to a copied row. An empty customers does
        // not equal Inner, so a case without a join drops no row for a missing customer, and
        // neither does an outer join.
        const auto selected = [&c, &knownCustomers](const Row& row) {
            if (c.customers == JoinKind::Inner && knownCustomers.count(row.customerId) == 0)
                return false;
            return (!c.onlyUnvoided || row.voided == 0) && (!c.customer || row.customerId == *c.customer)
                   && (!c.dates || (row.date >= c.dates->first && row.date <= c.dates->second));
        };
        // Whether a comes before b: customer, date, then the row id.
        const auto before = [&c](const Row& a, const Row& b) {
            // The row id runs ascending even when both terms descend, so rows with the same
            // customer and date come in the same sequence whichever way the view is ordered.
            if (a.customerId != b.customerId)
                return c.customerDescending ? a.customerId > b.customerId : a.customerId < b.customerId;
            if (a.date != b.date)
                return c.dateDescending ? a.date > b.date : a.date < b.date;
            return a.rowId < b.rowId;
        };
        std::vector<Row> expected;
        std::copy_if(all.begin(), all.end(), std::back_inserter(expected), selected);
        std::sort(expected.begin(), expected.end(), before);

        View view(session(), def);
        if (c.customers)
            view.join(CUSTOMERS::def(), CUSTOMERS::KeyCustomerID, {{&def, def.fieldIndex("CustomerID")}}, *c.customers);
        // The terms name the same two columns as KeyCustomer, and neither way names the row id.
        // With dozens of rows for one customer and date, the view has to break those ties itself.
        if (c.byKey)
            view.setOrder(INVOICES::KeyCustomer);
        else
            view.setOrder({{.table = &def, .field = def.fieldIndex("CustomerID"), .descending = c.customerDescending},
                           {.table = &def, .field = def.fieldIndex("InvoiceDate"), .descending = c.dateDescending}});
        // The two dates bound the component after the fixed customer. Without dates only the
        // customer is fixed, and a case that gives neither has no range.
        if (c.customer && c.dates)
            view.setRange({std::int64_t{*c.customer}}, std::int64_t{c.dates->first}, std::int64_t{c.dates->second});
        else if (c.customer)
            view.setRange({std::int64_t{*c.customer}});
        if (c.onlyUnvoided)
            view.setFilter(filter::field(def, "Voided") == 0);
        ASSERT_EQ(view.open(), 0) << session().errorText();
        std::vector<std::int32_t> read;
        while (view.next() == 0) {
            read.push_back(invoice().RecordID);
            // C-1 comes through an outer join without a customer row, so it is passed over here.
            if (c.customers && knownCustomers.count(invoice().CustomerID) != 0) {
                EXPECT_EQ(customer().CustomerID, invoice().CustomerID) << "the joined row is the invoice's customer";
            }
        }
        EXPECT_EQ(session().errorCode(), 33);
        std::vector<std::int32_t> wanted;
        for (const Row& row : expected)
            wanted.push_back(row.recordId);
        // Guards against a case that passes on too few rows. The smallest selections are those of
        // customer 5 without 1 June or without voided rows, and they still have 185.
        EXPECT_GT(wanted.size(), 120u) << "the case reads several pages";
        EXPECT_EQ(read, wanted);
    }
}

TEST_F(ViewPagesTest, AWriteDuringAWalkThroughEqualLeadingValuesGoesOnAfterTheLastRowRead)
{
    const TableDef& def = INVOICES::def();
    View view(session(), def);
    view.setOrder(INVOICES::KeyCustomer);
    view.setRange({std::int64_t{5}});
    ASSERT_EQ(view.open(), 0) << session().errorText();
    std::vector<Row> read;
    TableManager& invoices = manager(def);
    while (view.next() == 0) {
        read.push_back(current(view));
        // Customer 5 has 277 rows, so there are seven writes, after rows 37, 74 and so on up to
        // 259. Many rows share customer and date, so going on from those two values alone would
        // repeat rows or skip them.
        if (read.size() % 37 != 0)
            continue;
        // A write to the table, here to the row just read, has the view read on afresh.
        invoice().Note = "seen";
        ASSERT_EQ(invoices.tryUpdate(), 0) << session().errorText();
    }
    EXPECT_EQ(session().errorCode(), 33);
    // Gathered after the walk. The writes changed nothing but Note, so customer, date and row id
    // are still those that the walk met.
    std::vector<Row> expected;
    for (const Row& row : everyRow())
        if (row.customerId == 5)
            expected.push_back(row);
    std::sort(expected.begin(), expected.end(), [](const Row& a, const Row& b) {
        return a.date != b.date ? a.date > b.date : a.rowId < b.rowId;
    });
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].recordId, expected[i].recordId) << "row " << i;
}

TEST_F(ViewPagesTest, AWalkGoesOnWhenItsKeysIndexIsGoneMeanwhile)
{
    const TableDef& def = INVOICES::def();
    View view(session(), def);
    view.setOrder(INVOICES::KeyCustomer);
    view.setRange({std::int64_t{5}});
    ASSERT_EQ(view.open(), 0) << session().errorText();
    std::vector<std::int32_t> read;
    // The size is tested first: at 150 rows next() is not called again, so no row is read and lost
    // before the index is dropped.
    while (read.size() < 150 && view.next() == 0)
        read.push_back(invoice().RecordID);
    {
        // As a build of the key does, on the connection the view reads through.
        StoreConnection& store = session().company().store(def.store);
        // The lock is held for this block only and is released before the walk goes on over the
        // same connection.
        std::lock_guard lock(store.mutex());
        std::string why;
        // The index is named after the table and the key. It belongs to the order that the view is
        // using, and the remaining 127 rows have to come in that same order without it.
        ASSERT_EQ(store.execute("DROP INDEX \"INVOICES_KeyCustomer\"", why), 0) << why;
    }
    while (view.next() == 0)
        read.push_back(invoice().RecordID);
    EXPECT_EQ(session().errorCode(), 33) << session().errorText();
    std::vector<Row> expected;
    for (const Row& row : everyRow())
        if (row.customerId == 5)
            expected.push_back(row);
    std::sort(expected.begin(), expected.end(), [](const Row& a, const Row& b) {
        return a.date != b.date ? a.date > b.date : a.rowId < b.rowId;
    });
    std::vector<std::int32_t> wanted;
    for (const Row& row : expected)
        wanted.push_back(row.recordId);
    EXPECT_EQ(read, wanted);
}

// Every field of the invoice and its customer as text, to see which a narrowed view read.
std::string viewRowText(const INVOICES::Record& i, const CUSTOMERS::Record& c)
{
    // A cleared field has a recognisable form: 0 for whole numbers and the date, 0.000000 for Rate
    // and nothing for a text. A cleared Decimal prints 0, without the two places of a stored
    // amount such as 40.00.
    return i.InvoiceID.str() + "|" + std::to_string(i.RecordID) + "|" + std::to_string(i.CustomerID) + "|" +
           i.Amount.toString() + "|" + i.Paid.toString() + "|" + std::to_string(i.InvoiceDate) + "|" +
           i.Status.str() + "|" + std::to_string(i.Voided) + "|" + std::to_string(i.Rate) + "|" + i.Note.str() + "|" +
           std::to_string(c.CustomerID) + "|" + c.Name.str() + "|" + c.Region.str();
}

// A view narrowed to a few fields gives them as stored and every other field cleared, also when
// the caller wrote into the buffers between rows; the filter may name fields it does not read;
// a filter left to memory reads whole rows.
TEST_F(ViewTest, ANarrowedViewGivesItsFieldsAsStoredAndEveryOtherFieldCleared)
{
    const TableDef& inv = INVOICES::def();
    const TableDef& cus = CUSTOMERS::def();
    struct Case {
        const char* name;
        std::vector<int> invoiceFields;
        std::vector<int> customerFields; // empty: the customer is read whole
        Predicate filter;
        std::vector<std::string> expected;
    };
    // In the first case Status decides which rows come and yet prints empty. C-1 has the status O
    // as well, but no customer, so the inner join drops it. In the third case the note is compared
    // with a number in memory, so the narrowing of both tables has no effect: B-1 comes with
    // RecordID 3 and even the customer's region.
    const std::vector<Case> cases = {
        {"amount alone, filtered on the status it does not read",
         {inv.fieldIndex("InvoiceID"), inv.fieldIndex("Amount")},
         {},
         filter::upper(filter::field(inv, "Status")) == std::string("O"),
         {"A-1|0|0|150.50|0|0||0|0.000000||1|Acme Concrete|east",
          "a-2|0|0|99.99|0|0||0|0.000000||1|Acme Concrete|east"}},
        {"the customer narrowed to its name",
         {inv.fieldIndex("InvoiceID"), inv.fieldIndex("Paid"), inv.fieldIndex("Rate"), inv.fieldIndex("Note")},
         {cus.fieldIndex("Name")},
         filter::field(inv, "Voided") == 0,
         {"A-1|0|0|0|150.50|0||0|1.500000|x' y|0|Acme Concrete|",
          "B-1|0|0|0|999.60|0||0|2.000000|5.00|0|Birch Lumber|",
          "B-2|0|0|0|40.00|0||0|1.490000|paid|0|Birch Lumber|"}},
        {"a filter left to memory reads whole rows",
         {inv.fieldIndex("InvoiceID")},
         {cus.fieldIndex("Name")},
         filter::field(inv, "Note") == 5,
         {"B-1|3|2|1000.00|999.60|" + std::to_string(makeDate(12, 31, 2022)) +
          "|P|0|2.000000|5.00|2|Birch Lumber|WEST"}},
    };
    for (const Case& c : cases) {
        View view(session(), inv);
        view.join(cus, CUSTOMERS::KeyCustomerID, {{&inv, inv.fieldIndex("CustomerID")}});
        view.setOrder(INVOICES::KeyInvoiceID);
        view.setFilter(c.filter);
        view.narrow(inv, c.invoiceFields);
        // An empty list means that narrow() is not called for the customer. It is not passed on as
        // a request for no fields.
        if (!c.customerFields.empty())
            view.narrow(cus, c.customerFields);
        ASSERT_EQ(view.open(), 0) << session().errorText();
        std::vector<std::string> rows;
        while (true) {
            // None of these values may survive. They are set again before every next(), so a view
            // that cleared the unread fields only when it was opened would fail from the second
            // row on.
            invoice().Status = "Z";
            invoice().RecordID = 77;
            customer().Region = "ZZ";
            if (view.next() != 0)
                break;
            rows.push_back(viewRowText(invoice(), customer()));
        }
        EXPECT_EQ(rows, c.expected) << c.name;
        // The count follows the filter and the join and is not changed by the narrowing.
        EXPECT_EQ(view.records(), static_cast<std::int64_t>(c.expected.size())) << c.name;
    }
    // Both are refused by narrow() itself, before any open(): a table that is not in the view, and
    // a field number that the table does not have.
    EXPECT_THROW(View(session(), inv).narrow(REGIONS::def(), {0}), std::logic_error);
    EXPECT_THROW(View(session(), inv).narrow(inv, {99}), std::logic_error);
}

// A row read in part would write its cleared fields over the stored ones: it is not written.
TEST_F(ViewTest, ARowOfANarrowedViewIsNotWrittenButARowReadWholeIs)
{
    TableManager& invoices = manager(INVOICES::def());
    // Reads B-2, narrowed to its note or whole, and gives it a new note.
    const auto readB2 = [&](bool narrowed, View& view) {
        // The caller owns the view, so it is still open and B-2 is still the current row when the
        // manager is asked to write.
        view.setOrder(INVOICES::KeyInvoiceID);
        view.setRange({std::string("B-2")});
        if (narrowed)
            view.narrow(INVOICES::def(), {INVOICES::def().fieldIndex("Note")});
        EXPECT_EQ(view.open(), 0) << session().errorText();
        EXPECT_EQ(view.next(), 0);
        invoice().Note = narrowed ? "narrowed" : "whole";
    };
    const auto storedB2 = [&] {
        // Reads B-2 again through a view of its own, which overwrites the buffer. The text
        // returned therefore shows what is stored and not what was last assigned to the buffer.
        View whole(session(), INVOICES::def());
        whole.setOrder(INVOICES::KeyInvoiceID);
        whole.setRange({std::string("B-2")});
        EXPECT_EQ(whole.open(), 0);
        EXPECT_EQ(whole.next(), 0);
        return invoice().Note.str() + "/" + invoice().Amount.toString() + "/" + invoice().Status.str();
    };
    {
        View view(session(), INVOICES::def());
        readB2(true, view);
        // Had this write gone through, the amount and the status that the narrowed read cleared
        // would have replaced 40.00 and X.
        EXPECT_EQ(invoices.tryUpdate(), ErrorCode::RecordNotAvailable);
        EXPECT_EQ(invoices.tryRemove(), ErrorCode::RecordNotAvailable);
    }
    EXPECT_EQ(storedB2(), "paid/40.00/X");
    {
        View view(session(), INVOICES::def());
        readB2(false, view);
        // This read filled all the fields, so writing the row back changes the note and leaves the
        // amount and the status as they were.
        EXPECT_EQ(invoices.tryUpdate(), 0) << session().errorText();
    }
    EXPECT_EQ(storedB2(), "whole/40.00/X");
}

TEST(PredicateSqlTest, ValuesReachSqlOnlyAsParametersAndUnexactPartsStayInMemory)
{
    const TableDef& invoices = INVOICES::def();
    // No session is needed: splitForSql works from the definition, its column layout and an alias.
    // The last member of the table entry tells whether the table is outer-joined.
    const ColumnLayout layout = layoutOf(invoices);
    const std::vector<SqlTable> tables{{&invoices, "t0", &layout, false}};
    const std::string hostile = "x' OR '1'='1";

    const SplitPredicate plain = splitForSql(
        filter::field(invoices, "Note") == hostile && filter::field(invoices, "Amount") > money(".001"), tables);
    EXPECT_TRUE(plain.residual.isAlways());
    // The hostile text contains 1', so finding that in the SQL would mean that the value was
    // written into the statement. It has to appear among the parameters instead.
    EXPECT_EQ(plain.sql.text.find("1'"), std::string::npos) << plain.sql.text;
    EXPECT_NE(std::find(plain.sql.parameters.begin(), plain.sql.parameters.end(), FieldValue{hostile}),
              plain.sql.parameters.end());

    // A text column read as a number follows the runtime's rules, which SQL does not know.
    const SplitPredicate mixed = splitForSql(
        filter::field(invoices, "Note") == 5 && filter::field(invoices, "Voided") == 0, tables);
    // Conditions joined by && can be divided: Voided goes to the store, which reduces the rows it
    // returns, and Note stays behind as the residual to be tested in memory.
    EXPECT_FALSE(mixed.residual.isAlways());
    EXPECT_NE(mixed.sql.text.find("Voided"), std::string::npos);
    EXPECT_EQ(mixed.sql.text.find("Note"), std::string::npos);
}

// UPPER of a field that a case-insensitive key folds compares the folded text the key keeps, so
// that the key's index serves it; UPPER of any other field folds the column as it is read.
TEST(PredicateSqlTest, UpperOfAKeysFieldReadsTheFoldedTextTheKeyKeeps)
{
    const TableDef& invoices = INVOICES::def();
    const ColumnLayout layout = layoutOf(invoices);
    // KeyInvoiceID ignores case, so its folded text is read from the column InvoiceID$upper. An
    // outer-joined table may have no row, and coalesce turns the resulting NULL into '', which is
    // what a cleared buffer holds. Note belongs to no key, so corlane_upper folds it for each row
    // read.
    const struct {
        const char* field;
        bool outerJoined;
        const char* sql;
    } cases[] = {
        {"InvoiceID", false, "(t0.\"InvoiceID$upper\" = ?)"},
        {"InvoiceID", true, "(coalesce(t0.\"InvoiceID$upper\", '') = ?)"},
        {"Note", false, "(corlane_upper(t0.\"Note\") = ?)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const std::vector<SqlTable> tables{{&invoices, "t0", &layout, c.outerJoined}};
        const SplitPredicate split = splitForSql(filter::upper(filter::field(invoices, c.field)) == "ÉA", tables);
        EXPECT_TRUE(split.residual.isAlways());
        EXPECT_EQ(split.sql.text, c.sql);
        EXPECT_EQ(split.sql.parameters, (std::vector<FieldValue>{std::string("ÉA")}));
    }
}

} // namespace
} // namespace corlane::data
