// The AP line form: a view shows the line read-only, a delete removes that line alone, an insert
// or a change is refused before anything opens.

#include "cordata/tables/APDETAIL.h"
#include "cormisc/overview/payables/windows/UpdateAPRetRecDetail.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace corlane::cormisc::payablestest {
namespace {

class UpdateAPRetRecDetailTest : public ::testing::Test {
protected:
    UpdateAPRetRecDetailTest()
    {
        data::Table<data::APDETAIL>& lines = program.session().access<data::APDETAIL>();
        EXPECT_EQ(lines.open(), 0);
        for (std::uint32_t id = 1; id <= 3; ++id) {
            // Clearing first keeps values of the previous line out of the next one.
            lines.clear();
            lines.rec().DetailID = id;
            lines.rec().InvoiceID = 910;
            lines.rec().RecInvID = 909;
            lines.rec().AmtRec = money("925.00");
            // The text carries the line's number, so a test can tell from the description alone
            // which line it sees.
            lines.rec().Description = "Retention of draw " + std::to_string(id);
            EXPECT_EQ(lines.insert(), 0);
        }
    }
    // Leaves the wanted line in the session's APDETAIL record, where the procedure finds it.
    // ASSERT_EQ returns from the function it stands in, so this helper has to stay void.
    void load(std::uint32_t id)
    {
        data::Table<data::APDETAIL>& lines = program.session().access<data::APDETAIL>();
        lines.clear();
        lines.rec().DetailID = id;
        ASSERT_EQ(lines.fetch(data::APDETAIL::KeyDetailID), 0);
    }
    std::int64_t lineCount() { return program.session().access<data::APDETAIL>().records(); }

    testing::WindowTestProgram program{data::allTables()};
};

TEST_F(UpdateAPRetRecDetailTest, AViewShowsTheLineReadOnly)
{
    load(2);
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    program.script.on(UpdateAPRetRecDetailName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "View Record");
        auto* description = window.control<QLineEdit>("?APD:Description");
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->text().trimmed().toStdString(), "Retention of draw 2");
        EXPECT_TRUE(description->isReadOnly());
        testing::keepScreenshot(window.window(), "UpdateAPRetRecDetail");
        window.press("?OK");
    });
    UpdateAPRetRecDetail(program.session(), program.environment);
    // A view changes nothing, so even leaving through OK reports a cancelled request.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(lineCount(), 3);
}

TEST_F(UpdateAPRetRecDetailTest, ADeleteRemovesThatLineAlone)
{
    load(2);
    program.session().thread().GLOBALREQUEST = data::DeleteRecord;
    // Queued ahead of the call, ready for the question a delete may put up.
    program.messages().answer(1);
    program.script.on(UpdateAPRetRecDetailName, [](fw::WindowBase& window) { window.press("?OK"); });
    UpdateAPRetRecDetail(program.session(), program.environment);
    EXPECT_EQ(lineCount(), 2);
    data::Table<data::APDETAIL>& lines = program.session().access<data::APDETAIL>();
    for (const std::uint32_t id : {1U, 3U}) {
        lines.clear();
        lines.rec().DetailID = id;
        EXPECT_EQ(lines.tryFetch(data::APDETAIL::KeyDetailID), 0) << id;
    }
}

TEST_F(UpdateAPRetRecDetailTest, AnInsertOrAChangeIsRefused)
{
    for (const std::uint8_t request : {data::InsertRecord, data::ChangeRecord}) {
        load(1);
        program.session().thread().GLOBALREQUEST = request;
        program.messages().answer(1);
        UpdateAPRetRecDetail(program.session(), program.environment);
        EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled) << int(request);
        // The refused request also leaves the loaded record as it was.
        EXPECT_EQ(program.session().access<data::APDETAIL>().rec().Description.str(), "Retention of draw 1");
    }
    EXPECT_EQ(lineCount(), 3);
    // Two requests used up two answers, so each refusal did put up its message.
    EXPECT_EQ(program.messages().remaining(), 0U);
}

} // namespace
} // namespace corlane::cormisc::payablestest
