/*
 * Defines three table layouts and a fixture that fills and reads them through two sessions. Each
 * layout pairs a Record struct with a def() that maps the struct's members to named fields and
 * then builds keys from those fields by position. Rows added by addAccount and addEntry go in
 * through the fixture's own session, while readAccount looks through the company's session, so a
 * check sees what was stored and not what the first session still has in its buffer. A window
 * under test is given the session and the environment, and its messages, dialogs and steps are
 * scripted on the fixture's members beforehand.
 */
#pragma once
// What the list and form tests need: a company holding small hand-written tables (accounts with
// their entries, and report limits), a session whose failures go to the framework's error
// handler, every port scripted, and helpers that add rows. The test company's own session
// stands for a second station.

#include "cordata/ErrorCodes.h"
#include "cordata/TableShape.h"
#include "cordata/TestCompany.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/RunRegistry.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/WindowScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace corlane::fw::testing {

using data::testing::memberOf;
using data::testing::tableShape;

struct ACCOUNTS {
    struct Record {
        std::int32_t RecordID = 0;
        String<12> Account;
        String<30> Description;
        Decimal Balance; // decimal 11 2
        Date Opened = 0;
        std::uint8_t Active = 0;
        String<1> Kind;
    };
    // These constants are positions in the keys list built by def(), so a key added or moved there
    // must be matched here.
    static constexpr int KeyRecordID = 0;
    static constexpr int KeyAccount = 1; // case-insensitive
    static constexpr int KeyKind = 2;    // Kind, Account

    static const data::TableDef& def()
    {
        // Built once, on the first call, and shared by later calls. The address handed to the test
        // company therefore stays good for the whole run.
        static const data::TableDef table = [] {
            using R = Record;
            using data::FieldType;
            data::TableDef t = tableShape<R>("ACCOUNTS", "ACC");
            // Failure messages use this spelling, not the upper-case table name.
            t.messageName = "Accounts";
            // The order matters: key components below name a field by its position here, counted
            // from 0. A field inserted before Kind would shift Kind from 6 to 7 and leave KeyKind
            // built on the wrong field.
            t.fields = {
                {.name = "RecordID", .type = FieldType::Long, .member = memberOf<&R::RecordID>},
                {.name = "Account", .type = FieldType::String, .width = 12, .member = memberOf<&R::Account>},
                {.name = "Description", .type = FieldType::String, .width = 30, .member = memberOf<&R::Description>},
                {.name = "Balance", .type = FieldType::Decimal, .digits = 11, .places = 2, .member = memberOf<&R::Balance>},
                {.name = "Opened", .type = FieldType::Date, .member = memberOf<&R::Opened>},
                {.name = "Active", .type = FieldType::Byte, .member = memberOf<&R::Active>},
                {.name = "Kind", .type = FieldType::String, .width = 1, .member = memberOf<&R::Kind>},
            };
            // KeyAccount is unique without regard to case, so "ab1" and "AB1" count as duplicates.
            // KeyKind orders by field 6 and then field 1, that is, by Kind and by Account within a
            // kind; it is not unique, since many accounts share a kind.
            t.keys = {
                {.name = "KeyRecordID", .unique = true, .primary = true, .components = {{0, false}}},
                {.name = "KeyAccount", .unique = true, .caseInsensitive = true, .components = {{1, false}}},
                {.name = "KeyKind", .components = {{6, false}, {1, false}}},
            };
            // The relation is joined by name: the key names must match the .name texts in the two
            // tables' key lists. KeyRecordID is the account's side and KeyAccountID the entry's.
            t.relations = {{"ENTRIES", "KeyRecordID", "KeyAccountID", data::RelationRule::Cascade,
                            data::RelationRule::Cascade}};
            // Names the key whose number primeAutoInc hands out, here the record id.
            t.autoIncKey = KeyRecordID;
            return t;
        }();
        return table;
    }
};

// The entries of an account: deleted with it.
struct ENTRIES {
    struct Record {
        std::int32_t RecordID = 0;
        std::int32_t AccountID = 0;
        String<20> Memo;
    };
    static constexpr int KeyRecordID = 0;
    static constexpr int KeyAccountID = 1;

    static const data::TableDef& def()
    {
        static const data::TableDef table = [] {
            using R = Record;
            using data::FieldType;
            data::TableDef t = tableShape<R>("ENTRIES", "ENT");
            t.messageName = "Entries";
            t.fields = {
                {.name = "RecordID", .type = FieldType::Long, .member = memberOf<&R::RecordID>},
                {.name = "AccountID", .type = FieldType::Long, .member = memberOf<&R::AccountID>},
                {.name = "Memo", .type = FieldType::String, .width = 20, .member = memberOf<&R::Memo>},
            };
            // KeyAccountID is left non-unique so that one account can own several entries.
            t.keys = {
                {.name = "KeyRecordID", .unique = true, .primary = true, .components = {{0, false}}},
                {.name = "KeyAccountID", .components = {{1, false}}},
            };
            t.autoIncKey = KeyRecordID;
            return t;
        }();
        return table;
    }
};

// Saved report limits, shaped as every limits table begins.
struct LIMITS {
    struct Record {
        std::int32_t LimitID = 0;
        String<10> UserID;
        String<30> ReportName;
        String<40> ReportTitle;
    };
    static constexpr int KeyLimitID = 0;

    static const data::TableDef& def()
    {
        static const data::TableDef table = [] {
            using R = Record;
            using data::FieldType;
            data::TableDef t = tableShape<R>("LIMITS", "LIM");
            t.messageName = "Limits";
            t.fields = {
                {.name = "LimitID", .type = FieldType::Long, .member = memberOf<&R::LimitID>},
                {.name = "UserID", .type = FieldType::String, .width = 10, .member = memberOf<&R::UserID>},
                {.name = "ReportName", .type = FieldType::String, .width = 30, .member = memberOf<&R::ReportName>},
                {.name = "ReportTitle", .type = FieldType::String, .width = 40, .member = memberOf<&R::ReportTitle>},
            };
            // The id is the only key, so rows cannot be fetched by user or by report name through
            // a key.
            t.keys = {{.name = "KeyLimitID", .unique = true, .primary = true, .components = {{0, false}}}};
            t.autoIncKey = KeyLimitID;
            return t;
        }();
        return table;
    }
};

class BrowseTestProgram {
public:
    BrowseTestProgram()
    {
        // Made in the body, when every other member already exists, because it is built from the
        // company and the error handler.
        session = std::make_unique<data::Session>(company.company(), company.globals, company.context, errors);
        // The environment gets the address of this object's own script. A copied fixture would
        // still be wired to the first one's members, which is why copying is ruled out below.
        environment.setScript(&script);
        globals().GLO_LISTBOXGREENBAR = -1;
    }
    // The session goes first, while the company and error handler it was built from are still
    // alive. Being declared last gives the same order; the explicit reset keeps it if members are
    // moved.
    ~BrowseTestProgram() { session.reset(); }
    BrowseTestProgram(const BrowseTestProgram&) = delete;
    BrowseTestProgram& operator=(const BrowseTestProgram&) = delete;

    data::Globals& globals() { return company.globals; }
    data::ThreadGlobals& thread() { return session->thread(); }
    ScriptedMessagePort& messages() { return company.port; }
    data::Table<ACCOUNTS>& accounts() { return session->access<ACCOUNTS>(); }
    // The other station: a session of its own on the same company.
    data::Session& otherStation() { return company.session(); }

    // Adds an account through the test's session; answers its record id.
    std::int32_t addAccount(const std::string& account, const std::string& description, const char* balance,
                            const std::string& kind = "A")
    {
        data::Table<ACCOUNTS>& table = accounts();
        EXPECT_EQ(table.open(), 0);
        // Empties the buffer first, so that a field not set below, such as Opened, does not carry
        // over from the row handled before.
        table.clear();
        table.rec().Account = account;
        table.rec().Description = description;
        table.rec().Balance = *Decimal::parse(balance);
        table.rec().Kind = kind;
        table.rec().Active = 1;
        // Has to come after clear(), which would wipe the new number, and before insert(), which
        // stores it. The EXPECT checks do not stop the helper: a duplicate account fails the test,
        // yet the id is still returned.
        EXPECT_EQ(table.primeAutoInc(), 0);
        EXPECT_EQ(table.insert(), 0);
        return table.rec().RecordID;
    }

    // Takes the id that addAccount answered, which ties the entry to its account through the
    // Cascade relation. Answers the entry's own record id.
    std::int32_t addEntry(std::int32_t accountId, const std::string& memo)
    {
        data::Table<ENTRIES>& table = session->access<ENTRIES>();
        EXPECT_EQ(table.open(), 0);
        table.clear();
        table.rec().AccountID = accountId;
        table.rec().Memo = memo;
        EXPECT_EQ(table.primeAutoInc(), 0);
        EXPECT_EQ(table.insert(), 0);
        return table.rec().RecordID;
    }

    // The stored row of an account, read by its id through a session of its own.
    bool readAccount(std::int32_t id, ACCOUNTS::Record& into)
    {
        data::Table<ACCOUNTS>& table = otherStation().access<ACCOUNTS>();
        EXPECT_EQ(table.open(), 0);
        // KeyRecordID has this one component, so no other field needs a value before the fetch.
        table.rec().RecordID = id;
        // Any non-zero code answers false and leaves the caller's record as it was, which lets a
        // test check that an account is gone.
        if (table.tryFetch(ACCOUNTS::KeyRecordID) != 0)
            return false;
        into = table.rec();
        return true;
    }

    // Members are built in the order declared, and later ones depend on earlier ones: errors takes
    // the company's port, settings its folder, and environment the five objects before it other
    // than script. Keep the company first.
    data::testing::TestCompany company{{&ACCOUNTS::def(), &ENTRIES::def(), &LIMITS::def()}};
    ErrorClass errors{company.port};
    INIClass settings{company.folders().furniture / "cormisc.INI"};
    ScriptedDialogPort dialogs;
    ScriptedDesktopOpener desktop;
    RunRegistry runs;
    WindowScript script;
    WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    std::unique_ptr<data::Session> session;
};

} // namespace corlane::fw::testing
