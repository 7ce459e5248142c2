#pragma once
// The figures of a check's income taxes and social contributions: the bracket walk's values
// (the tax it found, the brackets below the base, the W-4 form kind and filing letter), the
// state tax's work values, the contributions of the check with the year's amounts already
// withheld on unpaid checks, and the Canadian credit. The payroll run clears them with the
// other check figures before each employee.

#include "cormisc/posting/payroll/PayrollAmounts.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc::payroll {

// One bracket of a tax table below the base: its lower bound and its rate in percent.
struct TaxBracket {
    Exact Over;
    Exact Rate;
};

// The numbering of the Utah tables that came without an id, which lasts the run: once every one
// has its id the tables are not read for it again while nothing writes them.
struct UtahTableNumbering {
    std::uint16_t NextTableID = 0; // the next free tax table id
    // The tax tables' stand once every Utah table had its id: while it holds, there is nothing
    // to number and NextTableID stays.
    bool Numbered = false;
    TableWriteMark Stand;
};

struct TaxFigures {
    // -- The bracket walk
    Exact BracketTax;                       // the tax the walk found
    std::vector<TaxBracket> TaxTableQueue;  // brackets below the base, lowest first
    std::uint8_t W4FormKind = 0;            // 0 and 1 the 2020 form without and with step 2, 2 earlier
    String<1> FilingLetter;                 // first letter of the employee's federal table name
    Decimal AnnualCpp;                      // the year's CPP and EI of the Canadian credit
    Decimal AnnualEi;
    Exact CanadianCredit;                   // the non-refundable credit, 0 between computations

    // -- The state tax
    Decimal StateShare = Decimal(1);        // this state's share of the check's gross, 1 at most
    std::uint8_t StateTaxApplies = 0;       // FindStateTaxTable: 1 when a tax is computed
    Decimal StdDeductionAmount;             // the annual standard deduction, then the exemptions
    Cents StateExemptDed;                   // the check's amount exempt from state tax

    // -- The contributions
    Cents UnpaidSSWithheld;                 // withheld on the employee's posted, unpaid checks
    Cents UnpaidMCWithheld;
    Cents UnpaidTier2Withheld;
    Cents UnpaidTier2Employer;
    Decimal PensionContribution;            // social security (CPP) at the year's rate
    Decimal PensionWithheld;                // the employee's social security (second CPP amount)
    Decimal InsurancePremium;               // Medicare (EI) at the year's rate
    Cents InsuranceWithheld;                // Medicare with the additional rate (EI withheld)
    Decimal Tier2Withheld;
    Cents CheckFica;                        // this check's social security and Medicare
    Cents FicaYtdA;                         // the year's FICA already counted for a state limit
    Cents FicaYtdB;
    Decimal EiWagesOutsideQuebec;           // insurable earnings split by the Quebec row
    Decimal EiWagesQuebec;
    Cents CheckTipsOtherPay;                // the check's tips other pay and tips
    Cents CheckTips;
};

} // namespace corlane::cormisc::payroll
