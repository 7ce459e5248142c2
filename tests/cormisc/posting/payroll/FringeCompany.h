#pragma once
// A company for the tests of union fringes and the prevailing-wage top-up: the pay computation
// company with fringe rules, fringe definitions, certified jobs and classes, a pass 2 that
// keeps each line's fringe figures, and readers of the rows the fringes book.

#include "PayComputationCompany.h"

#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/posting/payroll/PRFringe.h"

#include <functional>
#include <vector>

namespace corlane::cormisc::payroll::testing {

// What pass 2 left in a line's figures when it handed the line on.
struct FringeLineFigures {
    std::int32_t detailId = 0;
    Decimal fringe;       // LineFringe
    Decimal union_;       // LineUnion
    Decimal fringeOffset; // LineFringeOffset
    Decimal gross;        // LineGross
};

class FringeCompany : public PayComputationCompany {
public:
    FringeCompany()
    {
        for (data::TableManager* table :
             {&session().access<data::PRUNDET>().manager(), &session().access<data::PRFRINGE>().manager(),
              &session().access<data::JCWAGE>().manager(), &session().access<data::PRUNTRAN>().manager(),
              &session().access<data::PRPRIORF>().manager()}) {
            EXPECT_EQ(table->tryOpen(), 0);
        }
    }

    // A rule of fringe table `table`: an employer fringe, not taxable, not paid to the employee,
    // without workers' compensation, unless `change` says otherwise.
    void addRule(std::int16_t table, std::int16_t fringe, const char* basis, double rate1, double rate2 = 0,
                 double rate3 = 0, std::function<void(data::PRUNDET::Record&)> change = {})
    {
        data::Table<data::PRUNDET>& rules = session().access<data::PRUNDET>();
        rules.clear();
        data::PRUNDET::Record& rule = rules.rec();
        rule.TableID = table;
        rule.FringeID = fringe;
        rule.Basis = basis;
        rule.Rate1 = rate1;
        rule.Rate2 = rate2;
        rule.Rate3 = rate3;
        rule.PaidBy = "Employer";
        if (change)
            change(rule);
        ASSERT_EQ(rules.tryPrimeAutoInc(), 0);
        ASSERT_EQ(rules.tryInsert(), 0);
    }

    void addFringe(std::int16_t fringe, const char* description, const char* account)
    {
        data::Table<data::PRFRINGE>& fringes = session().access<data::PRFRINGE>();
        fringes.clear();
        fringes.rec().FringeID = fringe;
        fringes.rec().Description = description;
        fringes.rec().Account = account;
        ASSERT_EQ(fringes.tryInsert(), 0);
    }

    void certifyJob(const char* job, std::uint8_t kind)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = job;
        ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().CertKind = kind;
        ASSERT_EQ(jobs.tryUpdate(), 0);
    }

    void addCertClass(const char* job, const char* certClass, double regular, double overtime, double premium,
                      const char* certRate)
    {
        data::Table<data::JCWAGE>& classes = session().access<data::JCWAGE>();
        classes.clear();
        classes.rec().JobID = job;
        classes.rec().CertClass = certClass;
        classes.rec().RegRate = regular;
        classes.rec().OvtRate = overtime;
        classes.rec().PremRate = premium;
        classes.rec().CertRate = dec(certRate);
        ASSERT_EQ(classes.tryInsert(), 0);
    }

    // Run objects whose pass 2 keeps every line's fringe figures in `lines`.
    void newFringePayroll()
    {
        PassTwoRoutines passTwo;
        passTwo.PRdetail2 = [this](PayrollRun& pay) {
            FringeLineFigures figures;
            figures.detailId = session().rec<data::PRTIMDET>().DetailID;
            figures.fringe = Decimal(pay.line.LineFringe);
            figures.union_ = pay.line.LineUnion;
            figures.fringeOffset = pay.line.LineFringeOffset;
            figures.gross = pay.line.LineGross;
            lines.push_back(figures);
            return std::uint8_t{0};
        };
        newPayroll(passTwo);
    }

    // Computes the check with the top-up between the passes; what TargetFringe totalled is
    // kept in `toppedUp`.
    std::uint8_t computeWithTopUp(std::uint32_t employee, std::vector<std::int32_t> timesheets)
    {
        if (!payroll)
            newFringePayroll();
        return compute(employee, std::move(timesheets), [this](PayrollRun& pay) {
            TargetFringe(pay);
            toppedUp = Decimal(pay.TargetFringeTotal);
        });
    }

    std::vector<data::PRUNTRAN::Record> unionRows()
    {
        std::vector<data::PRUNTRAN::Record> rows;
        data::Table<data::PRUNTRAN>& table = session().access<data::PRUNTRAN>();
        table.clear();
        if (table.setFirst(data::PRUNTRAN::KeyRecordID) != 0)
            return rows;
        while (table.tryNext() == 0)
            rows.push_back(table.rec());
        return rows;
    }

    // The employee's fringe year of `fringe`, all zero when there is none.
    data::PRPRIORF::Record fringeYear(std::int16_t fringe)
    {
        data::Table<data::PRPRIORF>& years = session().access<data::PRPRIORF>();
        years.clear();
        years.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        years.rec().FringeID = fringe;
        years.rec().Year = PayYear;
        if (years.tryFetch(data::PRPRIORF::KeyEmployeeFringeYear) != 0)
            return data::PRPRIORF::Record{};
        return years.rec();
    }

    Decimal liability(std::int16_t fringe)
    {
        return fetched<data::PRFRINGE>([&](data::PRFRINGE::Record& r) { r.FringeID = fringe; },
                                       data::PRFRINGE::KeyFringeID)
            .WTDAmount;
    }

    std::vector<FringeLineFigures> lines;
    Decimal toppedUp;
};

} // namespace corlane::cormisc::payroll::testing
