// A company's database as the standard sqlite3 program sees it: a user's own tools and a repair
// by dump and reload work on it without any function of ours, and the data layer reads the
// reloaded file with the same rows in the same key order.

#include "TestCompany.h"
#include "TestTables.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/USERFILE.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::data::testing::sqlite_tool_test {
namespace {

namespace fs = std::filesystem;

// Used both for the first opening and for the reopening after the reload, so that the two work
// with the same definitions. PEOPLE is added to a local copy of the list.
std::vector<const TableDef*> companyTables()
{
    std::vector<const TableDef*> tables = allTables();
    tables.push_back(&PEOPLE::def());
    return tables;
}

// The sqlite3 program on `file`, running the commands in turn; it stops at the first error.
testsupport::ProgramRun runSqlite3(const fs::path& file, const std::vector<std::string>& commands)
{
    // The program's name comes first, as in any argument list, then the options and the file. Each
    // command is one argument of its own, spaces included.
    std::vector<std::string> arguments = {"sqlite3", "-bail", file.string()};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    return testsupport::runProgram(std::move(arguments));
}

// The helpers ask company_ for the session and its tables at each call and keep no reference, so
// the same ones serve before the company is closed and after it is reopened.
class SqliteTool : public ::testing::Test {
protected:
    SqliteTool() : company_(companyTables()) {}

    Session& session() { return company_.session(); }
    Table<PEOPLE>& people() { return session().access<PEOPLE>(); }
    Table<USERFILE>& users() { return session().access<USERFILE>(); }
    fs::path companyFile() const { return company_.folders().data / Company::CompanyFile; }

    // The ASSERT lines end only this helper, not the test that called it. It opens the table at
    // each call, so opening one that is already open must also give 0.
    void addPerson(int id, std::string_view name, int bornYear, const char* amount)
    {
        ASSERT_EQ(people().open(), 0);
        people().clear();
        people().rec().RecordID = id;
        people().rec().Name = name;
        // Only the year varies. personNamed builds its key with the same day and month, so the two
        // must be changed together.
        people().rec().Born = makeDate(3, 4, bornYear);
        people().rec().Amount = *Decimal::parse(amount);
        // Thirds have no exact binary form, so most scores carry a full fraction through the dump.
        people().rec().Score = id / 3.0;
        people().rec().Figures[1] = *Decimal::parse("-7.25");
        // The length is given because the text starts with a zero byte, at which a plain
        // conversion would stop and leave it empty. The 8 counts that byte, the 0xff, the space
        // and the five letters.
        people().rec().Photo = std::string("\x00\xff photo", 8);
        // These 25 digits are more than a 64-bit integer or a double can hold exactly, so a detour
        // through either would change the value.
        people().rec().Wide = *Decimal::parse("123456789012345678901.2345");
        ASSERT_EQ(people().insert(), 0);
    }
    void addUser(std::string_view id, std::string_view lastName)
    {
        ASSERT_EQ(users().open(), 0);
        users().clear();
        users().rec().UserID = id;
        users().rec().LastName = lastName;
        ASSERT_EQ(users().insert(), 0);
    }
    // The ids follow the order of adding, which differs from the order by name, so a walk by key
    // can't pass by returning rows as they were added. "ann" and "ANN" differ only in case and are
    // told apart by their birth dates.
    void addRows()
    {
        addPerson(1, "éclair", 1990, "10.50");
        addPerson(2, "Éa", 1985, "-3.00");
        addPerson(3, "zoë", 2001, "0.01");
        addPerson(4, "ann", 1970, "99.99");
        addPerson(5, "ANN", 1999, "1.00");
        addPerson(6, "Zoa", 1960, "2.00");
        addPerson(7, "bob", 1980, "3.00");
        addUser("abc", "Lower");
        addUser("ÀBD", "Accented");
        addUser("Abe", "Mixed");
    }

    // Every stored row of PEOPLE, every field, in the order rows were added.
    std::vector<std::string> peopleRows()
    {
        std::vector<std::string> rows;
        EXPECT_EQ(people().open(), 0);
        EXPECT_EQ(people().setStored(), 0);
        while (people().tryNext() == 0) {
            // This refers to the table's buffer, which the next tryNext fills again, so the row is
            // turned into text before the loop goes on.
            const PEOPLE::Record& p = people().rec();
            std::string row = std::to_string(p.RecordID) + "|" + p.Name.str() + "|" + p.Amount.toString() + "|"
                              + std::to_string(p.Born) + "|" + std::to_string(p.Score) + "|" + p.Photo + "|"
                              + p.Wide.toString();
            for (const Decimal& figure : p.Figures)
                row += "|" + figure.toString();
            rows.push_back(row);
        }
        // The loop stops at any error. This check tells the regular end of the rows from a read
        // that failed halfway.
        EXPECT_EQ(session().errorCode(), ErrorCode::RecordNotAvailable);
        return rows;
    }
    std::vector<int> peopleByName()
    {
        std::vector<int> ids;
        EXPECT_EQ(people().open(), 0);
        EXPECT_EQ(people().setFirst(PEOPLE::KeyName), 0);
        while (people().tryNext() == 0)
            ids.push_back(people().rec().RecordID);
        return ids;
    }
    std::vector<std::string> usersByID()
    {
        std::vector<std::string> ids;
        EXPECT_EQ(users().open(), 0);
        EXPECT_EQ(users().setFirst(USERFILE::KeyUserID), 0);
        while (users().tryNext() == 0)
            ids.push_back(users().rec().UserID.str() + " " + users().rec().LastName.str());
        return ids;
    }
    // The row whose key equals `name` and `bornYear` however either is cased.
    int personNamed(std::string_view name, int bornYear)
    {
        // Both parts of the key are set on a cleared buffer, and a successful fetch brings in the
        // stored row with its id. The result is 0 when there is no match, an id that addRows
        // doesn't use.
        people().clear();
        people().rec().Name = name;
        people().rec().Born = makeDate(3, 4, bornYear);
        return people().tryFetch(PEOPLE::KeyName) == 0 ? people().rec().RecordID : 0;
    }
    std::string userWithID(std::string_view id)
    {
        users().clear();
        users().rec().UserID = id;
        // No user is added with an empty last name, so an empty result means that the key wasn't
        // found.
        return users().tryFetch(USERFILE::KeyUserID) == 0 ? users().rec().LastName.str() : "";
    }

    // Called on the original database and again on the reloaded one, so both are held to the same
    // order and the same lookups.
    void expectKeysReadIgnoringCase()
    {
        // ÉA, ÉCLAIR sort after the ASCII letters; equal names by birth, latest first.
        EXPECT_EQ(peopleByName(), (std::vector<int>{5, 4, 7, 6, 3, 2, 1}));
        // Stored as "éclair" and asked for in capitals: the accented letter has to match across
        // case as well, not only the ASCII ones.
        EXPECT_EQ(personNamed("ÉCLAIR", 1990), 1);
        EXPECT_EQ(personNamed("éA", 1985), 2);
        EXPECT_EQ(personNamed("ZOË", 2001), 3);
        // Case is ignored here too: "abc" comes before "Abe" because c precedes e, although a
        // capital A has the lower character code.
        EXPECT_EQ(usersByID(), (std::vector<std::string>{"abc Lower", "Abe Mixed", "ÀBD Accented"}));
        EXPECT_EQ(userWithID("ABC"), "Lower");
        EXPECT_EQ(userWithID("àbd"), "Accented");
    }

    TestCompany company_;
};

TEST_F(SqliteTool, ChecksTheCompanyDatabase)
{
    addRows();
    // The company lets go of its files before another program works on them.
    company_.close();

    // The check also compares the indexes with their tables, and it prints the single line "ok"
    // when it finds nothing wrong.
    const testsupport::ProgramRun check = runSqlite3(companyFile(), {"PRAGMA integrity_check"});
    EXPECT_EQ(check.output, "ok\n");
    EXPECT_EQ(check.exitCode, 0);
}

TEST_F(SqliteTool, ADumpReloadedIntoANewFileGivesTheSameRowsInTheSameKeyOrder)
{
    addRows();
    expectKeysReadIgnoringCase();
    const std::vector<std::string> rows = peopleRows();
    // Without this count, two empty lists would pass the comparison after the reload.
    ASSERT_EQ(rows.size(), 7u);
    company_.close();

    const fs::path dump = company_.folders().data / "company.sql";
    // .output sends the dump to the file, so anything left in the program's own output is a
    // message and fails the test below. The inner quotes keep a path with spaces together.
    const testsupport::ProgramRun dumped = runSqlite3(companyFile(), {".output \"" + dump.string() + "\"", ".dump"});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.output;
    ASSERT_EQ(dumped.output, "");
    const fs::path reloaded = company_.folders().data / "reloaded.sqlite";
    // The file doesn't exist yet; sqlite3 creates it and runs the dump's statements in it. Because
    // of -bail, the first one that fails ends the run with a nonzero exit code.
    const testsupport::ProgramRun reload = runSqlite3(reloaded, {".read \"" + dump.string() + "\""});
    EXPECT_EQ(reload.output, "");
    ASSERT_EQ(reload.exitCode, 0);
    const testsupport::ProgramRun check = runSqlite3(reloaded, {"PRAGMA integrity_check"});
    EXPECT_EQ(check.output, "ok\n");

    // The new file takes the place of the company's own under the same name. Both lie in one
    // folder, so a plain rename is enough.
    fs::rename(reloaded, companyFile());
    std::string errorText;
    ASSERT_EQ(company_.reopen(companyTables(), errorText), 0) << errorText;
    // The rows read before the dump are compared field by field as text, in stored order; the key
    // order is then checked separately.
    EXPECT_EQ(peopleRows(), rows);
    expectKeysReadIgnoringCase();
}

} // namespace
} // namespace corlane::data::testing::sqlite_tool_test
