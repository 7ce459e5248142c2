#pragma once
// What the tests of a viewer of one owner (a customer, a vendor) share: a window test program
// with every table, rows written one at a time, the owner's row as it is stored, a change
// another station makes to it while the viewer is open, and the text a label shows.

#include "cordata/Session.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::cormisc::overviewfixture {

class OwnerViewerTest : public ::testing::Test {
protected:
    template <class T>
    using Fill = std::function<void(typename T::Record&)>;

    // One row of T that starts cleared and holds what `set` fills.
    template <class T>
    void add(const Fill<T>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    // The row of T that `setKey` names on `key`, read into the program's record buffer; what
    // the viewer shows.
    template <class T>
    void fetchOwner(int key, const Fill<T>& setKey)
    {
        data::Table<T>& table = program.session().template access<T>();
        table.clear();
        setKey(table.rec());
        EXPECT_EQ(table.fetch(key), 0);
    }

    // The row of T that `setKey` names on `key`, as it is stored now.
    template <class T>
    typename T::Record stored(int key, const Fill<T>& setKey)
    {
        data::Table<T>& table = program.session().template access<T>();
        table.clear();
        setKey(table.rec());
        EXPECT_EQ(table.tryFetch(key), 0);
        return table.rec();
    }

    // Another station changes the row of T that `setKey` names on `key` as `change` says.
    template <class T>
    void changeElsewhere(int key, const Fill<T>& setKey, const Fill<T>& change)
    {
        auto other = program.company.newSession();
        data::Table<T>& table = other->template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        setKey(table.rec());
        ASSERT_EQ(table.fetch(key), 0);
        change(table.rec());
        ASSERT_EQ(table.update(), 0);
    }

    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }

    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

} // namespace corlane::cormisc::overviewfixture
