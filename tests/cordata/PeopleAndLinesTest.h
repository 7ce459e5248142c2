#pragma once
// The fixture of the table operation and walk tests: a company holding PEOPLE and LINES (see
// TestTables.h), both opened in the test's session.

#include "TestCompany.h"
#include "TestTables.h"

#include <gtest/gtest.h>

namespace corlane::data::testing {

class PeopleAndLinesTest : public ::testing::Test {
protected:
    PeopleAndLinesTest() : company_({&PEOPLE::def(), &LINES::def()})
    {
        EXPECT_EQ(people().open(), 0);
        EXPECT_EQ(lines().open(), 0);
    }
    Session& session() { return company_.session(); }
    Table<PEOPLE>& people() { return session().access<PEOPLE>(); }
    Table<LINES>& lines() { return session().access<LINES>(); }
    PEOPLE::Record& person() { return people().rec(); }

    TestCompany company_;
};

} // namespace corlane::data::testing
