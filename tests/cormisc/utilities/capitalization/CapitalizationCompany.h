#pragma once
// A company for the capitalization tests: every table ready for use, the framework's error
// handler over the company's scripted messages, and the processes run to their end by name.

#include "cordata/TestCompany.h"
#include "cormisc/utilities/capitalization/CapitalizationRun.h"
#include "cormisc/utilities/capitalization/CapitalizationTables.h"
#include "framework/core/ErrorClass.h"

#include <gtest/gtest.h>

#include <functional>

namespace corlane::cormisc::testing {

class CapitalizationCompany {
public:
    CapitalizationCompany()
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
    }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& messages() { return company.port; }

    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    fw::ProcessOutcome run(const char* procedure)
    {
        CapitalizationRun process(session(), errors, *findCapitalizationProcess(procedure));
        return process.run();
    }

    data::testing::TestCompany company;
    fw::ErrorClass errors{company.port};
};

} // namespace corlane::cormisc::testing
