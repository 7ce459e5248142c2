/*
 * Replaces a company's identifying data with made-up values inside one transaction, then deletes
 * the files that belonged to the removed rows. randomizeData opens and takes nine tables, and
 * randomizeEveryTable walks them in turn, stopping at the first step that returns false. The row
 * functions get their values from one RandomizerDraws, which turns the runtime's random numbers
 * into names, digits and addresses. Employees, vendors and customers must be renamed before the
 * ship-to addresses, which copy the new names. The company name in the globals and the archive
 * files are touched after the commit, because a rollback would not bring them back.
 */
#include "cormisc/support/DataRandomizer.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/support/RandomizerNames.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <span>
#include <system_error>
#include <vector>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

// Six cells of three characters, picked by position in streetAddress; the fourth is blank and
// means no ending. A new ending must fill three characters, and the range 1 to 6 drawn there must
// grow with the text.
constexpr std::string_view RandomizerStreetTypes = "St.WayLn.   AveRd.";
// Twenty-two letters, without Q, X, Y and Z. randomizeEmployee draws a position from 1 to 22, so
// the letters and that range must change together.
constexpr std::string_view RandomizerInitials = "ABCDEFGHIJKLMNOPRSTUVW";
// Each ending starts with a blank, so that firstWord can cut it off when a web or e-mail address
// is built from the name. companyName draws 1 to 13, the size of this array.
constexpr std::array<std::string_view, 13> RandomizerCompanyEndings{
    " Company, Inc.", " Corp.",   " Industries", " Companies", " International", " Products",   " & Sons",
    " Ltd.",          " Company", " Corporation", " Inc.",     " Company LLC",   " LLC"};
constexpr const char* RandomizerBankName = "Sample Bank, Inc.";
constexpr const char* RandomizerCaption = "Randomize Data";

std::string randomizerLower(std::string_view text)
{
    std::string lowered(text);
    // The cast to unsigned char is needed because tolower is undefined for the negative values a
    // plain char can hold.
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

bool randomizerBlank(std::string_view text)
{
    return clip(std::string(text)).empty();
}

// Every row of the table in stored order, changed by `change` and written back; false after the
// failed write was told.
template <class T>
bool randomizeRows(data::Session& session, UtilityTransaction& transaction,
                   const std::function<void(typename T::Record&)>& change)
{
    data::Table<T>& rows = session.access<T>();
    rows.clear();
    if (rows.setStored() != 0)
        return false;
    while (rows.tryNext() == 0) {
        // The session hands out this table to whoever asks for T, so `change` may alter the record
        // but must not move the table, or the walk would lose its place.
        change(rows.rec());
        // A false result ends the chain in randomizeEveryTable, and the rows already written go
        // back with the transaction.
        if (rows.tryUpdate() != 0) {
            transaction.reportFailure(" Saving " + std::string(T::def().messageName));
            return false;
        }
    }
    return true;
}

// Deletes row by row within the caller's transaction, so that a later failure brings the rows
// back.
template <class T>
bool removeEveryRow(data::Session& session, UtilityTransaction& transaction)
{
    data::Table<T>& rows = session.access<T>();
    rows.clear();
    if (rows.setStored() != 0)
        return false;
    while (rows.tryNext() == 0)
        if (rows.tryRemove() != 0) {
            transaction.reportFailure(" Deleting " + std::string(T::def().messageName));
            return false;
        }
    return true;
}

// Shared by vendors and customers, whose name fields are called differently: `name` refers to the
// field inside `row`. The order matters, as the web address is made from the new name and the
// e-mail address from the new contact and web address. A blank phone or fax stays blank. City,
// state and zip are not touched.
template <class Record>
void randomizeTradingPartner(RandomizerDraws& draws, Record& row, String<50>& name)
{
    name = draws.companyName();
    row.Address = draws.streetAddress();
    row.Address2 = "";
    if (!randomizerBlank(row.Phone.str()))
        row.Phone = draws.phone(row.Phone.str());
    if (!randomizerBlank(row.Fax.str()))
        row.Fax = draws.phone(row.Fax.str());
    row.Contact = draws.contact();
    row.Website = companyWebsite(clip(name.str()));
    row.Email = contactEmail(clip(row.Contact.str()), clip(row.Website.str()));
}

void randomizeEmployee(RandomizerDraws& draws, std::string_view companyName, data::PREMP::Record& employee)
{
    // The comparison is exact: a row holding anything but "Male", an empty field included, gets a
    // female first name.
    const bool male = clip(employee.SEX.str()) == "Male";
    employee.FirstName = male ? draws.maleName() : draws.femaleName();
    employee.LastName = draws.surname();
    const int letter = draws.between(1, 22);
    // A man gets a middle initial without a further draw; for the others a second draw of 1 to 3
    // must give 3, about one row in three.
    const bool initial = male || draws.between(1, 3) == 3;
    // Read back from the row, so that the full name and the e-mail address are built from what the
    // fields hold.
    const std::string first = clip(employee.FirstName.str());
    const std::string last = clip(employee.LastName.str());
    if (initial) {
        employee.Middle = std::string(1, RandomizerInitials[static_cast<std::size_t>(letter - 1)]);
        employee.FullName = first + " " + clip(employee.Middle.str()) + ". " + last;
    } else {
        employee.Middle = "";
        employee.FullName = first + " " + last;
    }
    // Nine digits with "000" in the sixth to eighth place: "47312" and "6" give 473120006. As no
    // drawn digit is 0, the number keeps all nine digits, and the largest, 999990009, still fits a
    // 32-bit int.
    employee.SSN = std::stoi(draws.digits(5) + "000" + draws.digits(1));
    if (!randomizerBlank(employee.Phone.str()))
        employee.Phone = draws.phone(employee.Phone.str());
    if (!randomizerBlank(employee.Phone2.str()))
        employee.Phone2 = draws.phone(employee.Phone2.str());
    employee.Address1 = draws.streetAddress();
    employee.Address2 = "";
    employee.Email = employeeEmail(first, last, companyName);
}

// The owner's new name: customer, else vendor, else employee; the row's own when it has none.
std::string shipToOwnerName(data::Session& session, const data::ARSHIPTO::Record& shipTo)
{
    // The first id that is not 0 decides alone. With CustomerID 12 and VendorID 5, a missing
    // customer 12 leads to the row's own name at the end, not to vendor 5.
    if (shipTo.CustomerID != 0) {
        data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = static_cast<std::uint32_t>(shipTo.CustomerID);
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) == 0)
            return clip(customers.rec().CustomerName.str());
    } else if (shipTo.VendorID != 0) {
        data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = shipTo.VendorID;
        if (vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0)
            return clip(vendors.rec().VendorName.str());
    } else if (shipTo.EmployeeID != 0) {
        data::Table<data::PREMP>& employees = session.access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(shipTo.EmployeeID);
        if (employees.tryFetch(data::PREMP::KeyEmployeeID) == 0)
            return clip(employees.rec().FullName.str());
    }
    return clip(shipTo.Name.str());
}

bool randomizeCompanyRecord(data::Session& session, UtilityTransaction& transaction, RandomizerDraws& draws,
                            const std::string& name)
{
    data::Table<data::SYSTEMS>& setup = session.access<data::SYSTEMS>();
    setup.clear();
    if (setup.setStored() != 0 || setup.tryNext() != 0)
        return true; // no company record: nothing of it to change
    data::SYSTEMS::Record& company = setup.rec();
    // The company row is the first one in stored order; further rows, if there are any, stay as
    // they are.
    company.CompanyName = name;
    company.Address1 = draws.streetAddress();
    company.Address2 = "";
    company.Phone = draws.phone(company.Phone.str());
    company.Fax = draws.phone(company.Fax.str());
    if (setup.tryUpdate() != 0) {
        transaction.reportFailure(" Saving Systems");
        return false;
    }
    return true;
}

bool randomizeEveryTable(data::Session& session, UtilityTransaction& transaction, RandomizerDraws& draws,
                         const std::string& name)
{
    if (!randomizeCompanyRecord(session, transaction, draws, name))
        return false;
    // The && chain fixes the order and skips the remaining tables after a failure. Ship-to
    // addresses come after employees, vendors and customers, so that their lookups find the new
    // names and may move those three tables, whose walks are over.
    const bool done =
        randomizeRows<data::PREMP>(session, transaction,
                                   [&](data::PREMP::Record& row) { randomizeEmployee(draws, name, row); }) &&
        randomizeRows<data::APVENDOR>(session, transaction,
                                      [&](data::APVENDOR::Record& row) {
                                          randomizeTradingPartner(draws, row, row.VendorName);
                                          // The remit-to fields are emptied, not redrawn, so
                                          // nothing of the old address or phone remains in them.
                                          row.RemitAddress = "";
                                          row.RemitAddress2 = "";
                                          row.RemitCity = "";
                                          row.RemitState = "";
                                          row.RemitZip = "";
                                          row.RemitPhone = "";
                                      }) &&
        randomizeRows<data::ARCUST>(session, transaction,
                                    [&](data::ARCUST::Record& row) {
                                        randomizeTradingPartner(draws, row, row.CustomerName);
                                        row.SecondAddress1 = "";
                                        row.SecondAddress2 = "";
                                        row.SecondAddress3 = "";
                                        row.SecondCity = "";
                                        row.SecondState = "";
                                        row.SecondZip = "";
                                    }) &&
        randomizeRows<data::ARSHIPTO>(session, transaction,
                                      [&](data::ARSHIPTO::Record& row) {
                                          // The owner's read uses other buffers than the walk's.
                                          const data::ARSHIPTO::Record own = row;
                                          row.Name = shipToOwnerName(session, own);
                                          row.Address = draws.streetAddress();
                                          row.Address2 = "";
                                      }) &&
        randomizeRows<data::GLBANK>(session, transaction,
                                    [&](data::GLBANK::Record& row) {
                                        // Blank bank fields stay blank, so an account without a
                                        // routing number does not gain one. A filled account
                                        // number becomes nine digits and a routing number eight.
                                        if (!randomizerBlank(row.BankName.str()))
                                            row.BankName = RandomizerBankName;
                                        if (!randomizerBlank(row.BankAddress.str()))
                                            row.BankAddress = draws.streetAddress();
                                        row.BankAddress2 = "";
                                        if (!randomizerBlank(row.BankAccountNumber.str()))
                                            row.BankAccountNumber = draws.digits(9);
                                        if (!randomizerBlank(row.RoutingNumber.str()))
                                            row.RoutingNumber = draws.digits(8);
                                    }) &&
        randomizeRows<data::PRDDEP>(session, transaction, [&](data::PRDDEP::Record& row) {
            // Follows the same rule as the bank accounts: a filled field is replaced and a blank
            // one left.
            if (!randomizerBlank(row.BankName.str()))
                row.BankName = RandomizerBankName;
            if (!randomizerBlank(row.AccountNumber.str()))
                row.AccountNumber = draws.digits(9);
            if (!randomizerBlank(row.RoutingNumber.str()))
                row.RoutingNumber = draws.digits(8);
        });
    // The rows go here, but their archive files stay until after the commit; a rollback would
    // otherwise restore rows whose files are gone.
    return done && removeEveryRow<data::POSTLOG>(session, transaction) &&
           removeEveryRow<data::IMAGES>(session, transaction);
}

// The posting log's report archives ("PLG*.tps") and the attachments' ("Doc*.tps") with their
// lock files, once nothing names them any more.
void removeRandomizedArchives(const fs::path& dataFolder)
{
    std::error_code error;
    // The paths are gathered first and removed afterwards, because it is unspecified whether a
    // directory iterator notices files deleted during its walk.
    std::vector<fs::path> archives;
    for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
        // Upper-cased so that the tests ignore case: "Plg00012.tps" and "PLG00012.TPS" both match.
        const std::string name = upper(it->path().filename().string());
        const bool archive = name.rfind("PLG", 0) == 0 || name.rfind("DOC", 0) == 0;
        // The size tests come first because a shorter name would make the subtraction wrap around
        // and substr throw. ".TPS" has four characters and ".TPS.LOCK" nine.
        const bool tps = name.size() > 4 && name.substr(name.size() - 4) == ".TPS";
        const bool lock = name.size() > 9 && name.substr(name.size() - 9) == ".TPS.LOCK";
        if (archive && (tps || lock) && it->is_regular_file())
            archives.push_back(it->path());
    }
    // A file that cannot be removed stays behind without a message; the data is already committed
    // and the run still counts as done.
    for (const fs::path& archive : archives)
        fs::remove(archive, error);
}

} // namespace

// Both ends can be drawn: the callers use `low` as the first entry of a list and `high` as its
// last.
int RandomizerDraws::between(int low, int high)
{
    return context_.random(low, high);
}

std::string RandomizerDraws::surname()
{
    // Draws 1 to the size of the table and takes 1 off for the index, so a table of 100 names is
    // read at 0 to 99. The table must not be empty; the two first-name tables are read the same
    // way.
    const std::span<const std::string_view> names = randomizerSurnames();
    return std::string(names[static_cast<std::size_t>(between(1, static_cast<int>(names.size())) - 1)]);
}

std::string RandomizerDraws::femaleName()
{
    const std::span<const std::string_view> names = randomizerFemaleNames();
    return std::string(names[static_cast<std::size_t>(between(1, static_cast<int>(names.size())) - 1)]);
}

std::string RandomizerDraws::maleName()
{
    const std::span<const std::string_view> names = randomizerMaleNames();
    return std::string(names[static_cast<std::size_t>(between(1, static_cast<int>(names.size())) - 1)]);
}

char RandomizerDraws::digit()
{
    return static_cast<char>('0' + between(1, 9));
}

std::string RandomizerDraws::digits(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += digit();
    return text;
}

std::string RandomizerDraws::streetAddress()
{
    // The number, surname and type are drawn in statements of their own, which fixes the order of
    // the draws. Type 5 reads three characters from 3 * 5 - 3 = 12, "Ave"; type 4 reads the blank
    // cell at 9, and the address ends with the surname.
    const std::string number = digits(4);
    const std::string street = surname();
    const int type = between(1, 6);
    const std::string ending = clip(std::string(RandomizerStreetTypes.substr(static_cast<std::size_t>(3 * type - 3), 3)));
    return number + " " + street + (ending.empty() ? "" : " " + ending);
}

std::string RandomizerDraws::phone(std::string_view old)
{
    std::string start(old);
    // A text of blanks alone has no first other character, so all of it is erased and six blanks
    // come before "555-". That is why the partner and employee rows test for a blank number before
    // calling.
    start.erase(0, start.find_first_not_of(' ') == std::string::npos ? start.size() : start.find_first_not_of(' '));
    start.resize(6, ' ');
    return start + "555-" + digits(4);
}

std::string RandomizerDraws::companyName()
{
    const std::string name = surname();
    return name + std::string(RandomizerCompanyEndings[static_cast<std::size_t>(between(1, 13) - 1)]);
}

std::string RandomizerDraws::contact()
{
    const std::string first = between(1, 2) == 1 ? maleName() : femaleName();
    return first + " " + surname();
}

std::string firstWord(std::string_view text)
{
    // Without a blank, find returns npos and substr takes the whole text, so a one-word name comes
    // back unchanged.
    return std::string(text.substr(0, text.find(' ')));
}

std::string contactEmail(std::string_view contact, std::string_view website)
{
    // The blank between first and last name is dropped by joining the two parts. A contact of one
    // word has no rest: "John" gives "john@" and the web address, which is appended as it stands.
    const std::size_t blank = contact.find(' ');
    const std::string rest = blank == std::string_view::npos ? std::string() : clip(std::string(contact.substr(blank + 1)));
    return randomizerLower(firstWord(contact) + rest) + "@" + std::string(website);
}

// The ending plays no part, so "Adams Corp." and "Adams LLC" get the same web address; these
// addresses are not unique.
std::string companyWebsite(std::string_view name)
{
    return randomizerLower(firstWord(name)) + "co.biz";
}

std::string employeeEmail(std::string_view firstName, std::string_view lastName, std::string_view companyName)
{
    // Builds the domain by the same rule as companyWebsite, and the two must change together. An
    // empty first name adds nothing, as substr(0, 1) of an empty text is empty.
    return randomizerLower(std::string(firstName.substr(0, 1)) + std::string(lastName) + "@" + firstWord(companyName) +
                           "co.biz");
}

std::string proposedCompanyName(RuntimeContext& context)
{
    return RandomizerDraws(context).surname() + " Company, Inc.";
}

bool randomizeData(data::Session& session, std::string_view newName)
{
    // The same list is opened and then taken by the transaction. It must name each table written
    // or deleted from, which also covers those the ship-to lookups read.
    const std::vector<const data::TableDef*> tables{
        &data::PREMP::def(),  &data::SYSTEMS::def(), &data::ARCUST::def(),  &data::APVENDOR::def(), &data::GLBANK::def(),
        &data::PRDDEP::def(), &data::ARSHIPTO::def(), &data::POSTLOG::def(), &data::IMAGES::def()};
    if (!openUtilityTables(session, tables))
        return false;
    UtilityTransaction transaction(session, RandomizerCaption);
    if (!transaction.begin(tables))
        return false;
    // Clipped after the cut, because the fortieth character may be a blank. This one text goes
    // into the company record, the employees' e-mail addresses and the globals.
    const std::string name = clip(std::string(newName.substr(0, 40)));
    RandomizerDraws draws(session.context());
    // A row that cannot be written ends the run: leaving the scope rolls everything back.
    if (!randomizeEveryTable(session, transaction, draws, name) || !transaction.commit())
        return false;
    // Set after the commit, so that a run rolled back leaves the name in memory equal to the
    // stored one.
    session.globals().COMPANYNAME = name;
    removeRandomizedArchives(clip(session.globals().DATAPATH.str()));
    return true;
}

} // namespace corlane::cormisc
