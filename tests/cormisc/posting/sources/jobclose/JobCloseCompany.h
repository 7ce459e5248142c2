#pragma once
// A company for the tests of the job close and re-open posting: the general journal test company
// (fiscal periods, users, the scripted run control and end-of-run steps) with the job income and
// closed-job accounts of the setup, job 2603 "Oakwood Library Parking Lot" finished and billed,
// with cost rows of every cost type, and helpers that tag jobs, run JobClosePosting as the engine
// would and dump the tables the posting changes.

#include "cormisc/posting/sources/generaljournal/GeneralJournalCompany.h"

#include "cordata/tables/GLFISCAL.h"
#include "cormisc/posting/sources/jobclose/JobClosePosting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The work-in-progress (control) accounts of the cost rows, and the company's closed-job
// accounts of the six cost types, L M S E G B.
inline constexpr const char* JobIncomeControl = "4000";
inline constexpr const char* ClosedJobIncome = "4100";
inline constexpr const char* WorkInProgress[] = {"1410", "1420", "1430", "1440", "1450", "1460"};
inline constexpr const char* ClosedJobCost[] = {"5400", "5500", "5600", "5700", "5800", "5900"};

// The job that the posting closes, with its record id.
inline constexpr const char* FinishedJob = "2603";
inline constexpr std::int32_t FinishedJobId = 3;

class JobCloseCompany : public GeneralJournalCompany {
public:
    JobCloseCompany()
    {
        globals().POSTTYPE = PostType::JobClose;
        addAccount(ClosedJobIncome, "Job income - closed jobs");
        addBalances(ClosedJobIncome);
        for (int type = 0; type < 6; ++type) {
            addAccount(WorkInProgress[type], "Work in progress");
            addBalances(WorkInProgress[type]);
            addAccount(ClosedJobCost[type], "Cost of closed jobs");
            addBalances(ClosedJobCost[type]);
        }
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.ClosedJobIncome = ClosedJobIncome;
        setup.LaborClosed = ClosedJobCost[0];
        setup.MaterialClosed = ClosedJobCost[1];
        setup.SubcontractClosed = ClosedJobCost[2];
        setup.EquipmentClosed = ClosedJobCost[3];
        setup.GeneralClosed = ClosedJobCost[4];
        setup.BurdenClosed = ClosedJobCost[5];
        EXPECT_EQ(systems.tryUpdate(), 0);
        addFinishedJob();
    }

    // Job 2603 (record id 3 after the jobs 100 and 200 of the posting company): billed 118,500.00,
    // with one cost row of each type but labor, which has two, and a row with no cost yet.
    void addFinishedJob()
    {
        addClosableJob(FinishedJobId, FinishedJob, "Oakwood Library Parking Lot", "118500.00");
        addCost(FinishedJob, "01-100", "L", "Site labor", "24310.50", "812.5");
        addCost(FinishedJob, "01-200", "L", "Paving crew", "8115.00", "240");
        addCost(FinishedJob, "02-100", "M", "Asphalt", "31250.75", "1250");
        addCost(FinishedJob, "03-100", "S", "Striping subcontract", "6400.00", "1");
        addCost(FinishedJob, "04-100", "E", "Paver and roller", "9870.00", "96");
        addCost(FinishedJob, "05-100", "G", "Permits", "1215.25", "3");
        addCost(FinishedJob, "06-100", "B", "Labor burden", "3640.00", "0");
        addCost(FinishedJob, "07-100", "G", "Contingency", "0.00", "0");
    }

    void addClosableJob(std::int32_t recordId, const char* jobId, const char* name, const char* billed,
                        const char* department = "", const char* incomeControl = JobIncomeControl)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        ASSERT_EQ(jobs.tryOpen(), 0);
        jobs.clear();
        data::JCHEADER::Record& job = jobs.rec();
        job.RecordID = recordId;
        job.JobID = jobId;
        job.JobName = name;
        job.Billed = dec(billed);
        job.Received = dec(billed);
        job.DepartmentID = department;
        job.IncomeControl = incomeControl;
        ASSERT_EQ(jobs.tryInsert(), 0);
    }

    // A cost row on the work-in-progress account of its type (a type outside the six on the
    // labor account).
    void addCost(const char* jobId, const char* costCode, const char* type, const char* description,
                 const char* costToDate, const char* unitsToDate, const char* group = "")
    {
        addCostLine(jobId, costCode, type, group, "0", "0", workInProgressOf(type));
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        costs.rec().Description = description;
        costs.rec().CostToDate = dec(costToDate);
        costs.rec().UnitsToDate = dec(unitsToDate);
        ASSERT_EQ(costs.tryUpdate(), 0);
    }

    static const char* workInProgressOf(const char* type)
    {
        const std::string types = "LMSEGB";
        const std::size_t position = types.find(type);
        return WorkInProgress[position == std::string::npos ? 0 : position];
    }

    // The company splits its accounts 2 + 2 digits and keeps the department in the second part.
    void useDepartments()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.UseDepartments = 1;
        setup.AccountSegment1Length = 2;
        setup.AccountSegment2Length = 2;
        setup.AccountSegment3Length = 0;
        setup.DepartmentSegment = 2;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    void addAccountWithBalances(const char* account)
    {
        addAccount(account, "Department account");
        addBalances(account);
    }

    // Runs JobClosePosting as the engine would, with a new run frame, after the posting dialog
    // has left the chosen period in the GLFISCAL buffer.
    void postJobs(std::uint8_t postType = PostType::JobClose)
    {
        globals().POSTTYPE = postType;
        leaveChosenPeriod();
        runSource(JobClosePosting);
    }

    // What the posting dialog leaves: the chosen period's row in the GLFISCAL buffer.
    void leaveChosenPeriod()
    {
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(globals().SELECTEDFISCALPERIOD);
        ASSERT_EQ(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
    }

    // The rows of every table a job close may change, one text per row.
    std::vector<std::string> jobCloseTables()
    {
        return dumpTables({&data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(), &data::JCHEADER::def(),
                           &data::JCCOST::def()});
    }

    // The run log lines that hold `part`.
    std::vector<std::string> logged(const std::string& part)
    {
        std::vector<std::string> found;
        for (const std::string& line : runLog())
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }
};

} // namespace corlane::cormisc::testing
