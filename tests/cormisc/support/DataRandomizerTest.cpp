// The demonstration-data randomizer: its name tables, the made-up values and their rules, one
// run over a small company that fills every field the rules read (a fixed seed), and a refused
// write that leaves everything as it was.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/FaultInjector.h"
#include "cormisc/support/DataRandomizer.h"
#include "cormisc/support/RandomizerNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace data_randomizer_test {

namespace fs = std::filesystem;

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char above 127 can be.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What one name table must satisfy. The span refers to the table itself without copying it, and
// longest is an upper limit for the length of a name.
struct NameTableCase {
    const char* what;
    std::span<const std::string_view> names;
    std::size_t count;
    std::size_t longest;
    const char* first;
    const char* last;
};

TEST(DataRandomizerTest, TheNameTablesAreSortedWithoutRepeats)
{
    const std::vector<NameTableCase> cases{
        {"surnames", randomizerSurnames(), 400, 10, "Adams", "Zimmerman"},
        {"female", randomizerFemaleNames(), 300, 20, "Agnes", "Yvonne"},
        {"male", randomizerMaleNames(), 298, 11, "Aaron", "Zachary"},
    };
    for (const NameTableCase& item : cases) {
        EXPECT_EQ(item.names.size(), item.count) << item.what;
        EXPECT_EQ(item.names.front(), item.first) << item.what;
        EXPECT_EQ(item.names.back(), item.last) << item.what;
        // Catches a repeat with the same spelling anywhere in the table; the order check below
        // also rules out neighbours that differ in case alone.
        std::set<std::string> seen;
        for (std::size_t i = 0; i < item.names.size(); ++i) {
            const std::string name(item.names[i]);
            EXPECT_TRUE(seen.insert(name).second) << item.what << " " << name;
            EXPECT_LE(name.size(), item.longest) << item.what << " " << name;
            // Names go unchanged into e-mail and web addresses, and firstWord cuts a company name
            // at its first blank, so a blank or an apostrophe inside a name would spoil both.
            EXPECT_EQ(name.find_first_of(" '"), std::string::npos) << item.what << " " << name;
            if (i > 0) {
                // The order ignores case. A plain comparison would put OConnor before Obrien,
                // since a capital C sorts before a small b; lowered, obrien comes before oconnor.
                EXPECT_LT(lowered(std::string(item.names[i - 1])), lowered(name)) << item.what;
            }
        }
    }
    const auto holds = [](std::span<const std::string_view> names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    // Names must be unique within one table but may stand in both the female and the male one.
    for (const char* both : {"Kelly", "Terry", "Willie"})
        EXPECT_TRUE(holds(randomizerFemaleNames(), both) && holds(randomizerMaleNames(), both)) << both;
    for (const char* surname : {"Aguilar", "Obrien", "OConnor"})
        EXPECT_TRUE(holds(randomizerSurnames(), surname)) << surname;
}

struct MadeUpCase {
    const char* what;
    std::string made;
    const char* expected;
};

TEST(DataRandomizerTest, EmailsAndWebAddressesFollowFromTheNewNames)
{
    // The web address is the first word of the company name in lower case with "co.biz" added,
    // whatever the suffix: "Obrien Company, Inc." gives obrienco.biz. A contact's address joins
    // the lowered words of the name, while an employee's takes the first initial and the last name
    // and derives the domain from the company name.
    const std::vector<MadeUpCase> cases{
        {"contact e-mail", contactEmail("John Smith", "adamsco.biz"), "johnsmith@adamsco.biz"},
        {"one-word contact", contactEmail("Cher", "adamsco.biz"), "cher@adamsco.biz"},
        {"web address", companyWebsite("Adams Corp."), "adamsco.biz"},
        {"web address of a longer name", companyWebsite("Obrien Company, Inc."), "obrienco.biz"},
        {"employee e-mail", employeeEmail("John", "Smith", "Adams Company, Inc."), "jsmith@adamsco.biz"},
        {"first word", firstWord("Adams Company, Inc."), "Adams"},
        {"first word of one word", firstWord("Adams"), "Adams"},
    };
    for (const MadeUpCase& item : cases)
        EXPECT_EQ(item.made, item.expected) << item.what;
}

TEST(DataRandomizerTest, TheDrawsBuildStreetsPhonesAndCompanyNames)
{
    ScriptedMessagePort port;
    FixedRuntimeContext context(port);
    // The draws come from the context, so the values scripted below are used up in the order in
    // which each method asks for them. A change in that order changes the results expected here.
    RandomizerDraws draws(context);
    // Digits 4 7 3 2, surname 1, street type 4 (none); then 9 9 9 9, surname 400, type 5.
    context.scriptRandom({4, 7, 3, 2, 1, 4, 9, 9, 9, 9, 400, 5});
    // Surnames are counted from 1: draw 1 gives Adams, the first of the table, and draw 400 gives
    // Zimmerman, the last.
    EXPECT_EQ(draws.streetAddress(), "4732 Adams");
    EXPECT_EQ(draws.streetAddress(), "9999 Zimmerman Ave");
    // Twelve digits serve three phone numbers, four for each: 1234, 5678 and 9123.
    context.scriptRandom({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3});
    // The area part is six characters wide. With no former phone it is filled with blanks, so that
    // the 555 stands at the same place as in a full number.
    EXPECT_EQ(draws.phone(""), "      555-1234");
    // Leading blanks of the former phone are dropped before its area part is taken, so "(217) " is
    // kept and the rest replaced.
    EXPECT_EQ(draws.phone("  (217) 555-0199"), "(217) 555-5678");
    // A former number shorter than the area part is kept whole and padded to six characters: 4411
    // and two blanks.
    EXPECT_EQ(draws.phone("4411"), "4411  555-9123");
    // Each company name takes two draws, the surname and then the suffix: 1 and 1, 2 and 2, 1 and
    // 13.
    context.scriptRandom({1, 1, 2, 2, 1, 13});
    EXPECT_EQ(draws.companyName(), "Adams Company, Inc.");
    EXPECT_EQ(draws.companyName(), "Aguilar Corp.");
    EXPECT_EQ(draws.companyName(), "Adams LLC");
    const std::string proposed = proposedCompanyName(context);
    // The surname is not fixed here, so the check starts at the first blank. Surnames contain
    // none, which makes the rest exactly the suffix.
    EXPECT_EQ(proposed.substr(proposed.find(' ')), " Company, Inc.") << proposed;
    // Zero is never a digit, which keeps leading zeros out of the made-up numbers. The assertion
    // ends the loop at the first bad draw.
    for (int i = 0; i < 200; ++i) {
        const char digit = draws.digit();
        ASSERT_TRUE(digit >= '1' && digit <= '9');
    }
}

// A company with rows in every table the randomizer test checks. Filled and blank fields are mixed
// on purpose: within a table some phones have a value and others are empty, so the tests can tell
// a replaced value from one that had to stay blank.
class RandomizerCompany : public RecalculationCompany {
public:
    RandomizerCompany()
    {
        // The archives created at the end of this constructor lie in the same folder, so the
        // randomizer finds them through DATAPATH.
        session().globals().DATAPATH = data().string();
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Hale Brothers Construction";
            setup.Address1 = "12 Old Mill Road";
            setup.Address2 = "Suite 4";
            setup.City = "Decatur";
            // The company's own phone is blank on purpose: unlike blank phones of employees,
            // vendors and customers, it does get a number.
            setup.Phone = "";
            setup.Fax = "(217) 555-0100";
        });
        add<data::PREMP>([](data::PREMP::Record& employee) {
            employee.EmployeeID = 101;
            employee.FirstName = "Hank";
            employee.LastName = "Hale";
            employee.SEX = "Male";
            employee.SSN = 123456789;
            employee.Phone = "(217) 555-0111";
            employee.Phone2 = "";
            employee.Address1 = "9 Elm";
            employee.Address2 = "Apt 2";
            employee.City = "Decatur";
        });
        add<data::PREMP>([](data::PREMP::Record& employee) {
            employee.EmployeeID = 102;
            employee.FirstName = "Rosa";
            employee.LastName = "Marquez";
            // With no sex given, the female name table is expected to be used.
            employee.SEX = "";
            employee.Phone = "";
            employee.Phone2 = "(217) 555-0112";
        });
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 1;
            vendor.VendorName = "Prairie Ready Mix";
            vendor.Phone = "(217) 555-0120";
            vendor.Fax = "";
            vendor.City = "Danville";
            vendor.RemitAddress = "PO Box 7";
            vendor.RemitCity = "Danville";
            vendor.RemitPhone = "(217) 555-0121";
        });
        add<data::ARCUST>([](data::ARCUST::Record& customer) {
            customer.CUSTOMERID = 1;
            customer.CustomerName = "Oakwood Public Library District";
            customer.Phone = "";
            customer.Fax = "(217) 555-0130";
            customer.SecondAddress1 = "Business office";
            customer.SecondCity = "Oakwood";
        });
        // Three ship-to addresses for the three kinds of owner: a customer, nobody and an
        // employee. The owner decides what the name becomes.
        add<data::ARSHIPTO>([](data::ARSHIPTO::Record& shipTo) {
            shipTo.RecordID = 1;
            shipTo.CustomerID = 1;
            shipTo.Name = "Library annex";
            shipTo.Address2 = "Dock 3";
        });
        add<data::ARSHIPTO>([](data::ARSHIPTO::Record& shipTo) {
            shipTo.RecordID = 2;
            shipTo.Name = "Yard";
        });
        add<data::ARSHIPTO>([](data::ARSHIPTO::Record& shipTo) {
            shipTo.RecordID = 3;
            shipTo.EmployeeID = 101;
            shipTo.Name = "Hank's place";
        });
        add<data::GLBANK>([](data::GLBANK::Record& bank) {
            bank.Account = "1000";
            bank.BankName = "First Busey";
            bank.BankAddress = "100 Main";
            bank.BankAddress2 = "Floor 2";
            bank.BankAccountNumber = "000123456";
            bank.RoutingNumber = "071102568";
        });
        // An account without bank data. Its blank fields must stay blank and not be filled with
        // sample values.
        add<data::GLBANK>([](data::GLBANK::Record& bank) { bank.Account = "1010"; });
        add<data::PRDDEP>([](data::PRDDEP::Record& deposit) {
            deposit.EmployeeID = 101;
            deposit.BankName = "Credit Union";
            deposit.AccountNumber = "55501";
            deposit.RoutingNumber = "";
        });
        // The content does not matter; the row is there so that the log has one record to lose or,
        // after a refused write, to keep.
        add<data::POSTLOG>([](data::POSTLOG::Record&) {});
        add<data::IMAGES>([](data::IMAGES::Record& image) { image.Filename = "letter.pdf"; });
        // Keep.tps has the same extension but neither of the two name patterns, so it must
        // survive. Each stream is closed at the end of its statement.
        for (const char* file : {"PLG000000.tps", "PLG000000.tps.lock", "Doc000000.tps", "Doc000001.tps", "Keep.tps"})
            std::ofstream(data() / file) << "archive";
    }
    fs::path data() const { return company.folders().data; }

    // Id is deduced from both the field and the value, so the two types must agree exactly:
    // callers write 101u for an unsigned key and plain 1 for a signed one, or the call does not
    // compile.
    template <class T, class Id>
    typename T::Record fetched(int key, Id T::Record::*field, Id id)
    {
        return row<T>(key, field, id);
    }

    // Returns a copy of the record, so a bank fetched earlier keeps its values when another
    // account is read into the same buffer. A failed fetch is recorded but the test goes on.
    data::GLBANK::Record bank(const char* account)
    {
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        banks.clear();
        banks.rec().Account = account;
        EXPECT_EQ(banks.fetch(data::GLBANK::KeyAccount), 0) << account;
        return banks.rec();
    }
};

// regex_match needs the whole text to fit, so the patterns carry no anchors and extra characters
// at either end fail.
bool matches(const std::string& text, const char* pattern)
{
    return std::regex_match(text, std::regex(pattern));
}

TEST(DataRandomizerTest, EveryNameAddressPhoneAndAccountIsMadeUpAndTheLogAndAttachmentsGo)
{
    RandomizerCompany company;
    // The name is longer than the 40 characters that are stored, which makes the cut at "Decat"
    // visible in both the table and the session's global.
    ASSERT_TRUE(randomizeData(company.session(), "Adams Company, Inc. of the Greater Decatur Area Builders"));
    EXPECT_EQ(company.messages().shown().size(), 0u);

    data::Table<data::SYSTEMS>& setup = company.session().access<data::SYSTEMS>();
    setup.clear();
    ASSERT_EQ(setup.setStored(), 0);
    ASSERT_EQ(setup.next(), 0);
    EXPECT_EQ(std::string(setup.rec().CompanyName.clip()), "Adams Company, Inc. of the Greater Decat");
    // The session holds its own copy of the company name, which has to follow the table or the
    // former name would go on showing.
    EXPECT_EQ(std::string(company.session().globals().COMPANYNAME.clip()), "Adams Company, Inc. of the Greater Decat");
    // The street type is optional because one of the draws stands for none, as in "4732 Adams".
    EXPECT_TRUE(matches(std::string(setup.rec().Address1.clip()), "[1-9]{4} [A-Za-z]+( (St\\.|Way|Ln\\.|Ave|Rd\\.))?"));
    EXPECT_TRUE(setup.rec().Address2.clip().empty());
    EXPECT_EQ(std::string(setup.rec().City.clip()), "Decatur");
    // The full field is matched, not the clipped text, hence the open end of the pattern for
    // trailing blanks. The six leading ones replace the missing area part.
    EXPECT_TRUE(matches(setup.rec().Phone.str(), "      555-[1-9]{4}.*")) << setup.rec().Phone.str();
    EXPECT_TRUE(matches(std::string(setup.rec().Fax.clip()), "\\(217\\) 555-[1-9]{4}"));

    const data::PREMP::Record hank =
        company.fetched<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID, 101u);
    const std::string first(hank.FirstName.clip());
    const std::string last(hank.LastName.clip());
    const auto& males = randomizerMaleNames();
    EXPECT_NE(std::find(males.begin(), males.end(), first), males.end()) << first;
    ASSERT_EQ(hank.Middle.clip().size(), 1u) << "a man always has an initial";
    // The full name must be rebuilt from the new parts, with a point after the initial; a stale
    // one would still give away the former name.
    EXPECT_EQ(std::string(hank.FullName.clip()), first + " " + std::string(hank.Middle.clip()) + ". " + last);
    // Five digits, three zeros and one more digit, for example 123450006. The first digit is never
    // zero, so the number always prints with nine digits.
    EXPECT_TRUE(matches(std::to_string(hank.SSN), "[1-9]{5}000[1-9]")) << hank.SSN;
    EXPECT_TRUE(matches(std::string(hank.Phone.clip()), "\\(217\\) 555-[1-9]{4}"));
    EXPECT_TRUE(hank.Phone2.clip().empty()) << "a blank phone stays blank";
    EXPECT_TRUE(hank.Address2.clip().empty());
    EXPECT_EQ(std::string(hank.City.clip()), "Decatur");
    EXPECT_EQ(std::string(hank.Email.clip()), lowered(first.substr(0, 1) + last) + "@adamsco.biz");

    const data::PREMP::Record rosa =
        company.fetched<data::PREMP>(data::PREMP::KeyEmployeeID, &data::PREMP::Record::EmployeeID, 102u);
    const auto& females = randomizerFemaleNames();
    EXPECT_NE(std::find(females.begin(), females.end(), rosa.FirstName.clip()), females.end())
        << "no sex given: a female first name";
    EXPECT_TRUE(rosa.Phone.clip().empty());
    EXPECT_TRUE(matches(std::string(rosa.Phone2.clip()), "\\(217\\) 555-[1-9]{4}"));

    const data::APVENDOR::Record vendor =
        company.fetched<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, 1);
    const std::string vendorName(vendor.VendorName.clip());
    EXPECT_TRUE(matches(vendorName, "[A-Za-z]+ (Company, Inc\\.|Corp\\.|Industries|Companies|International|Products|& "
                                    "Sons|Ltd\\.|Company|Corporation|Inc\\.|Company LLC|LLC)"))
        << vendorName;
    // The expected values are computed from the stored name and contact, so the check holds for
    // whatever names the run drew and fails if the fields were made from different ones.
    EXPECT_EQ(std::string(vendor.Website.clip()), companyWebsite(vendorName));
    EXPECT_EQ(std::string(vendor.Email.clip()), contactEmail(std::string(vendor.Contact.clip()), std::string(vendor.Website.clip())));
    EXPECT_TRUE(matches(std::string(vendor.Contact.clip()), "[A-Za-z]+ [A-Za-z]+"));
    EXPECT_TRUE(vendor.Fax.clip().empty());
    // Remittance fields are emptied and not replaced, although all three had a value before.
    EXPECT_TRUE(vendor.RemitAddress.clip().empty() && vendor.RemitCity.clip().empty() && vendor.RemitPhone.clip().empty());
    EXPECT_EQ(std::string(vendor.City.clip()), "Danville");

    const data::ARCUST::Record customer =
        company.fetched<data::ARCUST>(data::ARCUST::KeyCustomerID, &data::ARCUST::Record::CUSTOMERID, 1u);
    EXPECT_NE(std::string(customer.CustomerName.clip()), "Oakwood Public Library District");
    EXPECT_TRUE(customer.Phone.clip().empty());
    EXPECT_TRUE(customer.SecondAddress1.clip().empty() && customer.SecondCity.clip().empty());

    const auto shipTo = [&](std::uint32_t id) {
        return company.fetched<data::ARSHIPTO>(data::ARSHIPTO::KeyRecordID, &data::ARSHIPTO::Record::RecordID, id);
    };
    // The customer's new name is cut to 40 characters before the comparison, as the ship-to name
    // may hold less of it. This also requires the ship-to row to use the name the customer was
    // given in this same run.
    EXPECT_EQ(std::string(shipTo(1).Name.clip()), std::string(customer.CustomerName.clip()).substr(0, 40));
    EXPECT_TRUE(shipTo(1).Address2.clip().empty());
    EXPECT_FALSE(shipTo(1).Address.clip().empty());
    EXPECT_EQ(std::string(shipTo(2).Name.clip()), "Yard") << "no owner: the name stays";
    EXPECT_FALSE(shipTo(2).Address.clip().empty());
    // An address that belongs to an employee takes that employee's new full name, middle initial
    // included.
    EXPECT_EQ(std::string(shipTo(3).Name.clip()), std::string(hank.FullName.clip()));

    const data::GLBANK::Record bank = company.bank("1000");
    EXPECT_EQ(std::string(bank.BankName.clip()), "Sample Bank, Inc.");
    // The made-up account number has nine digits and the routing number eight, whatever the length
    // of the former values.
    EXPECT_TRUE(matches(std::string(bank.BankAccountNumber.clip()), "[1-9]{9}"));
    EXPECT_TRUE(matches(std::string(bank.RoutingNumber.clip()), "[1-9]{8}"));
    EXPECT_TRUE(bank.BankAddress2.clip().empty());
    EXPECT_FALSE(bank.BankAddress.clip().empty());
    const data::GLBANK::Record blank = company.bank("1010");
    // Nothing was filled in for this account, so nothing is made up for it.
    EXPECT_TRUE(blank.BankName.clip().empty() && blank.BankAccountNumber.clip().empty() &&
                blank.RoutingNumber.clip().empty() && blank.BankAddress.clip().empty());

    data::Table<data::PRDDEP>& deposits = company.session().access<data::PRDDEP>();
    deposits.clear();
    ASSERT_EQ(deposits.setStored(), 0);
    ASSERT_EQ(deposits.next(), 0);
    EXPECT_EQ(std::string(deposits.rec().BankName.clip()), "Sample Bank, Inc.");
    EXPECT_TRUE(matches(std::string(deposits.rec().AccountNumber.clip()), "[1-9]{9}"));
    // The deposit had a bank name and an account but no routing number; each field is judged by
    // itself and the blank one stays blank.
    EXPECT_TRUE(deposits.rec().RoutingNumber.clip().empty());

    EXPECT_EQ(company.session().access<data::POSTLOG>().records(), 0);
    EXPECT_EQ(company.session().access<data::IMAGES>().records(), 0);
    // Both archive series go, including the lock file beside a log archive and every numbered
    // document archive, while the unrelated file stays.
    for (const char* gone : {"PLG000000.tps", "PLG000000.tps.lock", "Doc000000.tps", "Doc000001.tps"})
        EXPECT_FALSE(fs::exists(company.data() / gone)) << gone;
    EXPECT_TRUE(fs::exists(company.data() / "Keep.tps"));
}

TEST(DataRandomizerTest, ASecondRunGivesOtherNames)
{
    RandomizerCompany company;
    const auto vendorName = [&] {
        return std::string(company.fetched<data::APVENDOR>(data::APVENDOR::KeyVendorID,
                                                           &data::APVENDOR::Record::VendorID, 1)
                               .VendorName.clip());
    };
    ASSERT_TRUE(randomizeData(company.session(), "Adams Company, Inc."));
    // Kept as a string of its own, so the second run cannot change the value it is compared with.
    const std::string first = vendorName();
    ASSERT_TRUE(randomizeData(company.session(), "Adams Company, Inc."));
    EXPECT_NE(vendorName(), first);
}

TEST(DataRandomizerTest, ARefusedWriteLeavesEveryTableAndArchiveAsItWas)
{
    // The fault is tried at three different tables, each with a fresh company, so that no pass
    // starts from data an earlier one has touched.
    for (const char* table : {"ARCUST", "ARSHIPTO", "PRDDEP"}) {
        RandomizerCompany company;
        // Armed after the constructor has filled the tables and set to the first update of the
        // named table.
        data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, table, {}, 1});
        company.messages().expect(" Saving ", "OK");
        EXPECT_FALSE(randomizeData(company.session(), "Adams Company, Inc.")) << table;
        data::disarmFault();
        // Vendors are not among the tables made to fail, so their former name shows that the
        // refusal undoes the run as a whole and not just the table concerned.
        EXPECT_EQ(std::string(company.fetched<data::APVENDOR>(data::APVENDOR::KeyVendorID,
                                                              &data::APVENDOR::Record::VendorID, 1)
                                  .VendorName.clip()),
                  "Prairie Ready Mix")
            << table;
        EXPECT_EQ(company.session().access<data::POSTLOG>().records(), 1) << table;
        EXPECT_EQ(company.session().access<data::IMAGES>().records(), 1) << table;
        // A database rollback cannot bring back a deleted file, so archives must not be removed
        // before the table writes have gone through.
        EXPECT_TRUE(fs::exists(company.data() / "Doc000000.tps")) << table;
        EXPECT_EQ(company.messages().remaining(), 0u) << table;
    }
}

} // namespace data_randomizer_test
} // namespace corlane::cormisc::testing
