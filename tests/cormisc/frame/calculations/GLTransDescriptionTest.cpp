// GLTRANSDESCRIPTION: the source text of a general-ledger line for each journal kind: the
// vendor and AP invoice, the customer and billing or the receipt's check, the employee and
// paycheck, and the description alone for every other kind or when nothing is found.

#include "cordata/TestCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/frame/calculations/GLTransDescription.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace corlane::cormisc {
namespace gltransdescriptiontest {

// One row of the table below. The rows are filled by position and five ids of the same type stand
// side by side, so reordering the fields would still compile and give the numbers another meaning.
// In {"A/P", "", 12, 501, 0, 0, 0, ...} the vendor is 12 and the AP invoice 501; a 0 stands for no
// link.
struct SourceCase {
    const char* journal;
    const char* checkNo;
    std::int32_t vendor;
    std::int32_t apInvoice;
    std::int32_t customer;
    std::int32_t arInvoice;
    std::int32_t employee;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SourceCase; without it a failing case would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const SourceCase& c)
{
    return out << c.journal << " line, check '" << c.checkNo << "'";
}

class GLTransDescription : public ::testing::TestWithParam<SourceCase> {
protected:
    // Fatal assertions cannot be used in a constructor, so a failed insert is reported and the
    // case still runs. The ids 99, 999 and 8 used in the table are left out of these rows on
    // purpose: they stand for links that find nothing.
    GLTransDescription()
    {
        data::Session& session = company.session();
        data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
        EXPECT_EQ(vendors.open(), 0);
        vendors.clear();
        vendors.rec().VendorID = 12;
        vendors.rec().VendorName = "Prairie Ready Mix Concrete";
        EXPECT_EQ(vendors.insert(), 0);
        addAPInvoice(501, "INV-7781");
        addAPInvoice(502, "");
        addAPInvoice(503, "2027-0415-BOW-RIVER-PROJECT-X1");
        data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
        EXPECT_EQ(customers.open(), 0);
        customers.clear();
        customers.rec().CUSTOMERID = 40;
        customers.rec().CustomerName = "Northgate Property Group";
        EXPECT_EQ(customers.insert(), 0);
        addARInvoice(601, "B-1001");
        addARInvoice(602, "");
        data::Table<data::PREMP>& employees = session.access<data::PREMP>();
        EXPECT_EQ(employees.open(), 0);
        employees.clear();
        employees.rec().EmployeeID = 7;
        // The leading blanks matter: the expected "Okafor G" shows that the initial is the first
        // letter of the name and not the first character of the field.
        employees.rec().FirstName = "  Grace";
        employees.rec().LastName = "Okafor";
        EXPECT_EQ(employees.insert(), 0);
    }

    // Opens the table on every call, so the second and third calls expect 0 from open as well. The
    // clear before the fields are set keeps values of the previous row out of the new one.
    void addAPInvoice(std::uint32_t id, const char* number)
    {
        data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
        EXPECT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().InvoiceNo = number;
        EXPECT_EQ(invoices.insert(), 0);
    }

    void addARInvoice(std::uint32_t id, const char* number)
    {
        data::Table<data::ARINV>& invoices = company.session().access<data::ARINV>();
        EXPECT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().InvoiceNo = number;
        EXPECT_EQ(invoices.insert(), 0);
    }

    data::testing::TestCompany company;
};

TEST_P(GLTransDescription, NamesTheSourceDocumentBeforeTheDescription)
{
    const SourceCase& c = GetParam();
    // The line is only set up in the session's current record and never inserted; the procedure
    // works from that record.
    data::GLTRANS::Record& line = company.session().rec<data::GLTRANS>();
    line.JournalID = c.journal;
    line.CheckNo = c.checkNo;
    line.VendorID = c.vendor;
    line.APInvoiceID = c.apInvoice;
    line.CustomerID = c.customer;
    line.ARInvoiceID = c.arInvoice;
    line.EmployeeID = c.employee;
    // The trailing blanks must not reach the result, which ends at "level 2" in the expected
    // texts.
    line.Description = "Pour, level 2   ";
    // A leftover value shows that the procedure replaces the global in every case, also when no
    // source document is found.
    company.globals.GLTRANSDESC = "left from an earlier line";
    GLTRANSDESCRIPTION(company.session());
    EXPECT_EQ(company.globals.GLTRANSDESC.str(), c.expected);
}

// A missing invoice and an invoice without a number differ: id 999 drops the invoice part, while
// 502 exists with an empty number and gives "(Unnumbered Invoice)". Customer names are cut at 13
// characters like vendor names, "Northgate Property Group" to "Northgate Pro". The G/J row carries
// a check number and every id, so its bare description shows that the journal kind alone decides
// whether a source is named.
INSTANTIATE_TEST_SUITE_P(
    JournalKinds, GLTransDescription,
    ::testing::Values(
        // A vendor's name contributes its first 13 characters.
        SourceCase{"A/P", "", 12, 501, 0, 0, 0, "(12) Prairie Ready (Inv#INV-7781) - Pour, level 2"},
        SourceCase{"A/P", "", 0, 502, 0, 0, 0, "(Unnumbered Invoice) - Pour, level 2"},
        SourceCase{"A/P", "", 12, 0, 0, 0, 0, "(12) Prairie Ready - Pour, level 2"},
        SourceCase{"A/P", "", 12, 999, 0, 0, 0, "(12) Prairie Ready - Pour, level 2"},
        SourceCase{"A/P", "", 99, 501, 0, 0, 0, "(Inv#INV-7781) - Pour, level 2"},
        SourceCase{"A/P", "", 99, 999, 0, 0, 0, "Pour, level 2"},
        // An invoice number of 30 characters is kept whole.
        SourceCase{"A/P", "", 12, 503, 0, 0, 0,
                   "(12) Prairie Ready (Inv#2027-0415-BOW-RIVER-PROJECT-X1) - Pour, level 2"},
        // A receipt's check number stands alone; the customer is not looked up.
        SourceCase{"C/R", "1045", 0, 0, 40, 601, 0, "CK#1045 - Pour, level 2"},
        SourceCase{"A/R", "  1045", 0, 0, 40, 601, 0, "CK#  1045 - Pour, level 2"},
        SourceCase{"A/R", "", 0, 0, 40, 601, 0, "(40) Northgate Pro (Bill#B-1001) - Pour, level 2"},
        SourceCase{"S/J", "", 0, 0, 0, 602, 0, "(Unnumbered Billing) - Pour, level 2"},
        // A check "number" that is not a number does not stand for the customer.
        SourceCase{"C/R", "ACH-77", 0, 0, 40, 0, 0, "(40) Northgate Pro - Pour, level 2"},
        SourceCase{"P/R", "2231", 0, 0, 0, 0, 7, "CK#2231-(7) Okafor G - Pour, level 2"},
        SourceCase{"P/R", "", 0, 0, 0, 0, 7, "(7) Okafor G - Pour, level 2"},
        SourceCase{"P/R", "", 0, 0, 0, 0, 8, "Pour, level 2"},
        // Other kinds, and the kinds above in another case, name nothing.
        SourceCase{"G/J", "2231", 12, 501, 40, 601, 7, "Pour, level 2"},
        SourceCase{"a/p", "", 12, 501, 0, 0, 0, "Pour, level 2"},
        SourceCase{"", "", 12, 501, 0, 0, 0, "Pour, level 2"}));

// The invoice part takes 36 characters, 5 for "(Inv#", 30 for the number and 1 for the bracket,
// and " - " makes it 39. That leaves 41 of the 60 characters of the description, a to z and A to
// O, so the cut falls inside the description and the last 19 are lost.
TEST(GLTransDescriptionCut, KeepsTheFirst80Characters)
{
    data::testing::TestCompany company;
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    ASSERT_EQ(invoices.open(), 0);
    invoices.clear();
    invoices.rec().InvoiceID = 1;
    invoices.rec().InvoiceNo = "123456789012345678901234567890";
    ASSERT_EQ(invoices.insert(), 0);
    data::GLTRANS::Record& line = company.session().rec<data::GLTRANS>();
    line.JournalID = "A/P";
    line.APInvoiceID = 1;
    line.Description = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567";
    GLTRANSDESCRIPTION(company.session());
    EXPECT_EQ(company.globals.GLTRANSDESC.str(),
              "(Inv#123456789012345678901234567890) - abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO");
}

} // namespace gltransdescriptiontest
} // namespace corlane::cormisc
