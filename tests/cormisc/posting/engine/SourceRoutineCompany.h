#pragma once
// What the test companies of the source routines share: the run-end test company with the
// posting user ABC (who may not finish with errors until a test says otherwise), the tag queue,
// a source routine run as the engine runs it (the end-of-run steps faked, a scripted stop request)
// and a dump of the tables a posting may change.

#include "FakeRunEndings.h"
#include "PostingUsers.h"
#include "RunEndCompany.h"
#include "ScriptedRunControl.h"

#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class SourceRoutineCompany : public RunEndCompany {
public:
    SourceRoutineCompany()
    {
        addUser(session(), {"ABC", "Ann", "", "Baker", "Baker, Ann", MayNotFinishWithErrors, "apple"});
    }

    // The posting user's right to finish a run with errors.
    void setFinishRight(std::uint8_t right)
    {
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "ABC";
        ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
        users.rec().FinishWithErrors = right;
        ASSERT_EQ(users.tryUpdate(), 0);
    }

    // The setup's last journal number given.
    void setLastJournalNo(std::uint32_t number)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().LastJournalNo = number;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    std::uint32_t lastJournalNo()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        return systems.rec().LastJournalNo;
    }

    void tag(std::int32_t id)
    {
        globals().TAGQUE.buffer.id = id;
        globals().TAGQUE.add();
    }

    ScriptedMessagePort& port() { return company.port; }

    // Runs the source routine as the engine would, with a new run frame.
    void runSource(const PostingSourceRoutine& routine)
    {
        run = newRun();
        ScriptedRunControl control(endings);
        control.requestAtCheck = stopAtCheck;
        routine(*run, control);
        declined = control.declined;
    }

    FakeRunEndings endings;
    int stopAtCheck = 0; // the stop request comes at this check between lines (0: never)
    int declined = 0;    // how often the run went on after the question

protected:

    // The rows of the tables, one text per row.
    std::vector<std::string> dumpTables(std::initializer_list<const data::TableDef*> tables)
    {
        std::vector<std::string> dump;
        for (const data::TableDef* table : tables)
            for (const std::string& row : rows(*table))
                dump.push_back(std::string(table->name) + ": " + row);
        return dump;
    }
};

} // namespace corlane::cormisc::testing
