// The demonstration company's departments and the unit photograph: each department holds an
// active job and one inactive or closed, the job list's department limit lists a department's
// jobs and no other, and the excavator's photograph is a picture the unit window can show.

#include "host/HostTestProgram.h"

#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/overview/jobs/JobListFilter.h"
#include "runtime/Strings.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace corlane::host {
namespace {

// Reads the demonstration company back by three routes: plain walks over the department and job
// tables, the job list's own filter run through a view, and a keyed image lookup that ends at a
// file on disk. The fixture owns the host program, so each test gets its own, and everything goes
// through that program's session. Rows arrive in the session's record buffers, so a value must be
// taken from the record before the next read replaces it.
class DemoDepartments : public ::testing::Test {
protected:
    data::Session& session() { return company.program.session(); }
    testing::HostTestProgram company;
};

// The job's state as the job list's status limit reads it.
std::string jobState(const data::JCHEADER::Record& job)
{
    // Closed is tested first, so a job flagged both closed and active counts as closed.
    if (job.Closed != 0)
        return "closed";
    return job.Active != 0 ? "active" : "inactive";
}

TEST_F(DemoDepartments, EachDepartmentHoldsAnActiveJobAndAnInactiveOrClosedOne)
{
    data::Table<data::GLDEP>& departments = session().access<data::GLDEP>();
    ASSERT_EQ(departments.tryOpen(), 0);
    std::set<std::string> ids;
    departments.setStored();
    // A read error ends this walk just as the end of the table does; the exact comparison of the
    // ids then exposes a short read.
    while (departments.tryNext() == 0)
        ids.insert(clip(departments.rec().DepartmentID.str()));
    EXPECT_EQ(ids, (std::set<std::string>{"10", "20"}));

    data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
    ASSERT_EQ(jobs.tryOpen(), 0);
    std::map<std::string, std::set<std::string>> statesByDepartment;
    jobs.setStored();
    // Jobs without a department are skipped, as they would add an entry under an empty id and
    // break the comparison.
    while (jobs.tryNext() == 0)
        if (!clip(jobs.rec().DepartmentID.str()).empty())
            statesByDepartment[clip(jobs.rec().DepartmentID.str())].insert(jobState(jobs.rec()));
    EXPECT_EQ(statesByDepartment, (std::map<std::string, std::set<std::string>>{
                                      {"10", {"active", "inactive"}}, {"20", {"active", "closed"}}}));
}

TEST_F(DemoDepartments, TheDepartmentLimitListsThatDepartmentsJobsOnly)
{
    const struct {
        int department;
        std::set<std::string> jobs;
    } cases[] = {{10, {"2610", "2611"}}, {20, {"2480", "2740"}}};
    for (const auto& c : cases) {
        data::JCLIMITS::Record limits{};
        // All three states are admitted so that only the department narrows the list; department
        // 20, for one, holds a closed job.
        limits.TYPEG = 1; // active
        limits.TYPEE = 1; // inactive
        limits.TYPEB = 1; // closed
        limits.SELECTEDREF = 1;
        limits.REFFROM = c.department;
        const cormisc::JobFilter filter = cormisc::BuildJobFilter(session(), limits);
        ASSERT_EQ(filter.error, 0);
        data::View view(session(), data::JCHEADER::def());
        view.setOrder(data::JCHEADER::KeyJobID);
        view.setFilter(filter.condition);
        std::set<std::string> listed;
        int code = view.open();
        // A failed open skips the loop, and the first nonzero code from next ends it.
        while (code == 0 && (code = view.next()) == 0)
            listed.insert(clip(session().rec<data::JCHEADER>().JobID.str()));
        view.close();
        EXPECT_EQ(listed, c.jobs) << c.department;
    }
}

TEST_F(DemoDepartments, TheExcavatorHasAPhotographTheUnitWindowCanShow)
{
    data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
    ASSERT_EQ(images.tryOpen(), 0);
    images.clear();
    images.rec().Type = "Equipment";
    images.rec().StringID = "EX-220";
    ASSERT_EQ(images.set(data::IMAGES::KeyTypeStringID), 0);
    bool found = false;
    // The found flag is tested before the read, so the matching row is still in the buffer when
    // its file name is taken below.
    while (!found && images.tryNext() == 0)
        found = clip(images.rec().StringID.str()) == "EX-220" &&
                clip(images.rec().Caption.str()) == "Equipment Photograph";
    ASSERT_TRUE(found);
    const std::filesystem::path file = clip(images.rec().Filename.str());
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const QImage picture(QString::fromStdString(file.string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 280);
    EXPECT_EQ(picture.height(), 180);
}

} // namespace
} // namespace corlane::host
