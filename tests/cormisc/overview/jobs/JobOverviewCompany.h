#pragma once
// A company for the job overview's tests: job 2701 and whatever cost lines, change orders,
// purchase-order lines, payments and payroll lines a case adds, with cost codes of six digits
// followed by their type letter ("01-100L").

#include "cordata/Session.h"
#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Decimal.h"
#include "cordata/TestCompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline Decimal amount(const char* text)
{
    return *Decimal::parse(text);
}

// Names each case of a table of cases by the case's own `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};

class JobOverviewCompany {
public:
    JobOverviewCompany()
    {
        company.globals.COSTCODELEN = 6;
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        add<data::SYSTEMS>([](data::SYSTEMS::Record& systems) { systems.CompanyName = "Darnmoor Builders"; });
    }

    data::Session& session() { return company.session(); }

    // Job 2701 as the store holds it now; the JCHEADER buffer holds it too.
    data::JCHEADER::Record storedJob()
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = "2701";
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        return jobs.rec();
    }

    template <class T>
    typename T::Record add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.open(), 0);
        table.clear();
        if (table.def().autoIncKey >= 0) {
            EXPECT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        EXPECT_EQ(table.insert(), 0) << session().errorText();
        return table.rec();
    }

    // The job, with its contract, billings and stored estimate.
    data::JCHEADER::Record job(const char* contract, const char* estimate = "0", const char* billed = "0",
                               const char* received = "0")
    {
        return add<data::JCHEADER>([&](data::JCHEADER::Record& job) {
            job.RecordID = 1;
            job.JobID = "2701";
            job.JobName = "Harbor View Clinic";
            job.CurrentContract = amount(contract);
            job.OriginalContract = amount(contract);
            job.EstimatedTotalCost = amount(estimate);
            job.Billed = amount(billed);
            job.Received = amount(received);
        });
    }

    // A cost line of job 2701 and its entry in the job cost calculation: the projected cost
    // given, the projected variance the budget less it, the current variance given.
    void costLine(const char* code, char type, const char* budget, const char* cost, const char* projected,
                  const char* original = nullptr, const char* currentVariance = "0")
    {
        const std::string mask = std::string(code) + type;
        add<data::JCCOST>([&](data::JCCOST::Record& line) {
            line.PrimaryRecordID = ++lines_;
            line.JobID = "2701";
            line.CostCode = code;
            line.CostType = std::string(1, type);
            line.EntryMask = mask;
            line.RecordID = std::string("2701      ") + mask;
            line.Description = "Line " + mask;
            line.CurrentBudget = amount(budget);
            line.OriginalBudget = amount(original ? original : budget);
            line.CostToDate = amount(cost);
        });
        data::JobCostCalcEntry entry;
        entry.job = "2701";
        entry.costLineId = std::string("2701      ") + mask;
        entry.costCode = mask;
        entry.projectedCost = amount(projected);
        entry.costToDate = amount(cost);
        entry.projectedVariance = amount(budget) - amount(projected);
        entry.currentVariance = amount(currentVariance);
        calculated_.push_back(entry);
    }

    // The job cost library as the overview calls it: the entries of the lines added.
    cormisc::JobCalculationSource calculation()
    {
        return [this](data::Session&, std::string_view, std::string_view, cormisc::JobCalculation& queue) {
            for (const data::JobCostCalcEntry& entry : calculated_) {
                queue.buffer = entry;
                queue.add();
            }
            return 0;
        };
    }

    void changeOrder(const char* number, const char* status, const char* contract, const char* budget)
    {
        add<data::JCCOH>([&](data::JCCOH::Record& order) {
            order.JOBID = "2701";
            order.CHANGEORDERID = number;
            order.Status = status;
            order.APPROVEDAMT = amount(contract);
            order.BUDGETAMT = amount(budget);
        });
    }

    data::testing::TestCompany company;

private:
    int lines_ = 0;
    std::vector<data::JobCostCalcEntry> calculated_;
};

} // namespace corlane::cormisc::testing
