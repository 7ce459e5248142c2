#include "IIFFixture.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/transfer/import/IIFAccountTypes.h"
#include "cormisc/transfer/import/IIFReader.h"
#include "cormisc/transfer/import/IIFTerms.h"
#include "cormisc/transfer/import/SplitCityStateZip.h"
#include "cormisc/transfer/import/WriteIIFRecords.h"
#include "support/TempFolder.h"

#include <fstream>

namespace corlane::cormisc {
namespace {

class IIFReaderTest : public IIFTest {
protected:
    IIFRecords read(const Strings& lines)
    {
        IIFRecords records;
        for (const IIFSection section :
             {IIFSection::Customers, IIFSection::Vendors, IIFSection::Employees, IIFSection::Items, IIFSection::Accounts}) {
            const std::string codes = ReadIIFColumnCodes(lines, section);
            if (!clip(codes).empty())
                ReadIIFSection(session(), lines, section, codes, records, accounts);
        }
        return records;
    }

    static Strings names(const IIFRecords& records)
    {
        Strings out;
        for (const IIFRecord& record : records)
            out.push_back(record.type + ":" + record.displayName);
        return out;
    }

    IIFAccounts accounts;
};

TEST_F(IIFReaderTest, HeaderLinesGiveOneCodePerColumn)
{
    const Strings lines = iifLines({"!VEND|NAME|ADDR1|NOTE|1099|TERMS", "VEND|Acme", "!ACCNT|NAME|ACCNTTYPE|ACCNUM|BANKNUM"});
    EXPECT_EQ(ReadIIFColumnCodes(lines, IIFSection::Vendors), "UN00VN00A100UN009900TM00");
    EXPECT_EQ(ReadIIFColumnCodes(lines, IIFSection::Accounts), "UN00AN00AT00A#00AB00");
    EXPECT_EQ(ReadIIFColumnCodes(lines, IIFSection::Customers), "");
}

TEST_F(IIFReaderTest, QuotedFieldsKeepTheirTabsAndLoseTheirQuotes)
{
    EXPECT_EQ(splitIIFLine("CUST\t\"A\tB\"\t  x  "), (Strings{"CUST", "A\tB", "  x  "}));
    bool unclosed = false;
    splitIIFLine("CUST\t\"open", &unclosed);
    EXPECT_TRUE(unclosed);
}

TEST_F(IIFReaderTest, EntriesAreCompletedAndFilteredBySection)
{
    data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
    ASSERT_EQ(customers.open(), 0);
    customers.clear();
    customers.rec().CUSTOMERID = 5;
    customers.rec().CustomerName = "Old Customer";
    ASSERT_EQ(customers.insert(), 0);
    const IIFRecords records = read(iifLines({
        "!CUST|NAME|FIRSTNAME|LASTNAME|HIDDEN|REFNUM",
        "CUST|Old Customer",
        "CUST|Ridge Homes:Lot 4",
        "CUST|Ridge Homes||||7",
        "CUST|Ridge Homes",
        "CUST||Ann|Lee|N",
        "  CUST|Acme Supply|||Y",
        "!VEND|NAME|FIRSTNAME|LASTNAME",
        "VEND||John|Doe",
        "VEND|",
        "VEND|Acme Supply",
        "VEND|Parts:West",
        "!EMP|FIRSTNAME|MIDINIT|LASTNAME|SSNO",
        "EMP|John|Q|Public|123-45-6789",
        "EMP|Mary||Johnson",
        "!INVITEM|INVITEMTYPE|NAME|DESC",
        "INVITEM|PART|P1|Bolt",
        "INVITEM|INVENTORY|I1|Lumber",
        "INVITEM|SERV|S1|Delivery",
        "TRNS|Something else",
    }));
    EXPECT_EQ(names(records), (Strings{"Customer:Ridge Homes", "Customer:Ann Lee", "Customer:Acme Supply",
                                       "Vendor:John Doe", "Vendor:Acme Supply", "Vendor:Parts:West",
                                       "Employee:John Q. Public", "Employee:Mary Johnson", "Item:Lumber",
                                       "Item:Delivery"}));
    EXPECT_EQ(records[0].displayNumber, 7u);
    EXPECT_EQ(records[1].active, 1) << "HIDDEN N marks the record active";
    EXPECT_EQ(records[2].active, 0);
    EXPECT_EQ(records[0].active, 0) << "a missing HIDDEN column leaves it inactive";
    EXPECT_EQ(records[6].socialSecurity, 123456789);
}

TEST_F(IIFReaderTest, MissingColumnsStayBlankAndExtraFieldsAreIgnored)
{
    const IIFRecords records = read(iifLines({"!VEND|NAME|PHONE1|FAXNUM", "VEND|Acme|555-1000", "VEND|Beta|1|2|3|4"}));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].phone, "555-1000");
    EXPECT_EQ(records[0].fax, "");
    EXPECT_EQ(records[1].fax, "2");
}

struct AccountNumberCase {
    const char* type;
    const char* number;
    const char* expected;
};

TEST_F(IIFReaderTest, AccountsAreNumberedForTheCompanysAccountLength)
{
    const std::vector<AccountNumberCase> cases = {
        {"BANK", "1000", "100000"}, {"OCASSET", "1234567", "123456"}, {"BANK", "", "101000"},
        {"BANK", "", "102000"},     {"EXP", "", "601000"},             {"EXINC", "", "701000"},
        {"EXEXP", "", "702000"},    {"WHATEVER", "", "901000"},       {"NONPOSTING", "", "902000"},
        {"FIXASSET", "", "151000"}, {"OASSET", "", "161000"},         {"OCASSET", "", "171000"},
    };
    IIFAccounts list;
    for (const AccountNumberCase& c : cases) {
        IIFAccount account;
        account.importAccountType = c.type;
        account.glAccount = c.number;
        list.push_back(account);
    }
    NumberIIFAccounts(list, 6);
    for (std::size_t k = 0; k < cases.size(); ++k)
        EXPECT_EQ(list[k].glAccount, cases[k].expected) << k << " " << cases[k].type;
}

TEST_F(IIFReaderTest, ANumberGivenInTheListIsNotGivenAgain)
{
    IIFAccounts list(2);
    list[0].importAccountType = "BANK";
    list[0].glAccount = "101000";
    list[1].importAccountType = "BANK";
    NumberIIFAccounts(list, 6);
    EXPECT_EQ(list[1].glAccount, "102000");
}

struct AccountTypeCase {
    const char* type;
    const char* side;
    const char* accountType;
    int sortId;
};

TEST_F(IIFReaderTest, EachQuickBooksTypeHasItsSideTypeAndSortOrder)
{
    const std::vector<AccountTypeCase> cases = {
        {"BANK", "D", "C", 1},   {"AR", "D", "U", 2},      {"OCASSET", "D", "U", 3}, {"FIXASSET", "D", "U", 4},
        {"OASSET", "D", "U", 5}, {"AP", "C", "U", 6},      {"CCARD", "C", "V", 7},   {"OCLIAB", "C", "U", 8},
        {"LTLIAB", "C", "U", 9}, {"EQUITY", "C", "U", 10}, {"INC", "C", "S", 11},    {"COGS", "D", "U", 12},
        {"EXP", "D", "U", 13},   {"EXINC", "C", "U", 14},  {"EXEXP", "D", "U", 15},  {"NONPOSTING", "D", "U", 16},
        {"bank", "C", "U", 0},   {"OTHER", "C", "U", 0},
    };
    for (const AccountTypeCase& c : cases) {
        const IIFAccountTypeRule& rule = iifAccountTypeRule(c.type);
        EXPECT_EQ(rule.side, c.side) << c.type;
        EXPECT_EQ(rule.accountType, c.accountType) << c.type;
        EXPECT_EQ(rule.sortId, c.sortId) << c.type;
    }
}

TEST_F(IIFReaderTest, AccountLinesBecomeAccountEntries)
{
    read(iifLines({"!ACCNT|NAME|ACCNTTYPE|ACCNUM|BANKNUM", "ACCNT|Checking|BANK|1000|998877", "ACCNT|Utilities:Water|EXP"}));
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0].glAccount, "100000");
    EXPECT_EQ(accounts[0].bankNumber, "998877");
    EXPECT_EQ(accounts[0].creditDebit, "D");
    EXPECT_EQ(accounts[0].accountType, "C");
    EXPECT_EQ(accounts[1].description, "Utilities:Water");
    EXPECT_EQ(accounts[1].glAccount, "601000");
    EXPECT_EQ(accounts[1].creditDebit, "D");
    EXPECT_TRUE(accounts[1].isNew);
}

struct AddressCase {
    Strings lines;
    const char* name;
    Strings expected; // address 1, address 2, city, state, zip
};

TEST_F(IIFReaderTest, CityStateAndZipAreFoundInTheAddressLines)
{
    const std::vector<AddressCase> cases = {
        {{"Acme Supply", "12 Main St", "Springfield, IL 62701"}, "Acme Supply", {"12 Main St", "", "Springfield", "IL", "62701"}},
        {{"12 Main St", "Springfield, IL 62701-1234"}, "Acme", {"12 Main St", "", "Springfield", "IL", "62701-1234"}},
        {{"12 Main St", "Springfield IL62701"}, "Acme", {"12 Main St", "Springfield IL62701", "", "", ""}},
        {{"Box 5", "", "", "Toronto ON   12345"}, "Acme", {"Box 5", "", "Toronto", "ON", "12345"}},
        {{"1 Elm", "", "Suite 4", "Dallas, TX 75201"}, "Acme", {"1 Elm", "Suite 4", "Dallas", "TX", "75201"}},
        {{"12345 Road", "Austin, XX 73301"}, "Acme", {"12345 Road", "Austin, XX 73301", "", "", ""}},
    };
    for (const AddressCase& c : cases) {
        IIFRecord record;
        std::string* lines[] = {&record.ad1, &record.ad2, &record.ad3, &record.ad4, &record.ad5};
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            *lines[k] = c.lines[k];
        const IIFAddress address = SplitCityStateZip(record, c.name);
        EXPECT_EQ((Strings{address.address1, address.address2, address.city, address.state, address.zip}), c.expected)
            << c.lines.back();
    }
}

struct TermsCase {
    const char* terms;
    const char* dueTerms;
    int dueDays;
    const char* discountTerms;
    const char* rate;
    int discountDays;
};

TEST_F(IIFReaderTest, TermsAreReadAsQuickBooksWritesThem)
{
    const std::vector<TermsCase> cases = {
        {"Net 30", "Net 30", 30, "", "0", 0},
        {"2% 10 Net 30", "Net 30", 30, "2% 10", "2.00", 10},
        {"Due on receipt", "Due on receipt", 0, "", "0", 0},
        {"1.5% 15", "", 0, "1.5% 15", "1.50", 15},
        {"", "", 0, "", "0", 0},
    };
    for (const TermsCase& c : cases) {
        const IIFTerms terms = parseIIFTerms(c.terms);
        EXPECT_EQ(terms.dueTerms, c.dueTerms) << c.terms;
        EXPECT_EQ(terms.dueDays, c.dueDays) << c.terms;
        EXPECT_EQ(terms.discountTerms, c.discountTerms) << c.terms;
        EXPECT_EQ(terms.discountRate, *Decimal::parse(c.rate)) << c.terms;
        EXPECT_EQ(terms.discountDays, c.discountDays) << c.terms;
    }
}

TEST_F(IIFReaderTest, AVendorWithoutTermsOrCompanyDefaultsGetsNet30)
{
    const IIFTerms vendor = vendorIIFTerms(session(), "");
    EXPECT_EQ(vendor.dueTerms, "Net 30");
    EXPECT_EQ(vendor.dueType, "N");
    EXPECT_EQ(vendor.dueDays, 30);
    const IIFTerms customer = customerIIFTerms(session(), "");
    EXPECT_EQ(customer.dueTerms, "") << "a customer takes the company's defaults, blank here";
}

TEST_F(IIFReaderTest, TheSummaryNamesEachKindWithItsCount)
{
    const std::vector<std::pair<IIFCounts, std::string>> cases = {
        {{1, 0, 0, 0}, "1 Customer Record|0 Vendor Records|0 Employee Records|0 Inventory Items|"},
        {{2, 1, 1, 1}, "2 Customer Records|1 Vendor Record|1 Employee Record|1 Inventory Item|"},
    };
    for (const auto& [counts, text] : cases)
        EXPECT_EQ(iifImportSummary(counts), text);
}

TEST_F(IIFReaderTest, BadFilesAreRefusedWithTheirReason)
{
    testsupport::TempFolder folder;
    const auto write = [&folder](const char* name, const std::string& text) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
        return folder.path() / name;
    };
    const IIFFile missing = readIIFFile(folder.path() / "none.iif");
    EXPECT_NE(missing.failure.find("cannot be read"), std::string::npos) << missing.failure;
    const IIFFile longLine = readIIFFile(write("long.iif", "!CUST\tNAME\r\nCUST\t" + std::string(4996, 'x') + "\r\n"));
    EXPECT_EQ(longLine.failure, "Line 2 of the IIF file is longer than 5000 characters.|Nothing was read.");
    EXPECT_TRUE(longLine.lines.empty());
    const IIFFile fits = readIIFFile(write("fits.iif", "CUST\t" + std::string(4995, 'x') + "\r\n"));
    EXPECT_EQ(fits.failure, "");
    EXPECT_EQ(fits.lines.at(0).size(), 5000u);
    const IIFFile quote = readIIFFile(write("quote.iif", "!CUST\tNAME\nCUST\t\"Acme\n"));
    EXPECT_EQ(quote.failure, "Line 2 of the IIF file has a quote that is never closed.|Nothing was read.");
    const IIFFile cp1252 = readIIFFile(write("cp.iif", "!CUST\tNAME\r\nCUST\tCaf\xe9 \x80\r\n"));
    EXPECT_TRUE(cp1252.windows1252);
    EXPECT_EQ(cp1252.lines.at(1), "CUST\tCaf\xc3\xa9 \xe2\x82\xac");
}

} // namespace
} // namespace corlane::cormisc
