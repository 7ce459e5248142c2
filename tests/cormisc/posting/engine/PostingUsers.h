#pragma once
// Users of a test company with their finish-with-errors rights and passwords (stored as hashes,
// made with few iterations so that the tests stay quick).

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "cormisc/posting/engine/PasswordHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc::testing {

inline constexpr int TestPasswordIterations = 1000;

struct TestUser {
    const char* id;
    const char* firstName;
    const char* middleInitial;
    const char* lastName;
    const char* fullName;
    std::uint8_t finishWithErrors;
    const char* password;
};

inline void addUser(data::Session& session, const TestUser& user)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    ASSERT_EQ(users.tryOpen(), 0);
    users.clear();
    data::USERFILE::Record& row = users.rec();
    row.UserID = user.id;
    row.FirstName = user.firstName;
    row.MiddleInitial = user.middleInitial;
    row.LastName = user.lastName;
    row.FullName = user.fullName;
    row.FinishWithErrors = user.finishWithErrors;
    row.Password = hashPassword(user.password, PasswordCase::Insensitive, TestPasswordIterations);
    ASSERT_FALSE(row.Password.empty());
    ASSERT_EQ(users.tryInsert(), 0);
}

} // namespace corlane::cormisc::testing
