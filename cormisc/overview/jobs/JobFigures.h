#pragma once
// The money and percentage figures of one job on the job cost overview: the sums by cost type,
// the job totals, the estimate in use and every figure derived from them, and the two cost-type
// lists and the cost-code graph data built from them. One object per overview window: a second
// window on another job keeps figures of its own.

#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The six cost types in the order the lists show them.
enum class JobCostType { Labor, Material, Subcontract, Equipment, General, Burden };
inline constexpr int JobCostTypeCount = 6;
inline constexpr char JobCostTypeLetters[] = "LMSEGB";

// The cost type of a type letter; -1 for a letter that is none of the six.
int jobCostTypeIndex(char letter);

struct JobTypeSums {
    Decimal originalBudget;
    Decimal budget;
    Decimal actual;
    Decimal projected;
    Decimal currentVariance;
    Decimal projectedVariance;
    Decimal committed;
    double percentComplete = 0;              // actual / projected x 100
    Decimal percentOfBudget;                 // whole percent of the job's budget
    Decimal projectedVariancePercent;        // whole percent of the type's budget
    Decimal currentVariancePercent;          // whole percent of the budget earned so far
};

// A row of the Job Summary tab's cost information list.
struct JobCostInformationRow {
    std::string name;
    Decimal budget;
    Decimal committed;
    Decimal actual;
    Decimal remaining; // budget less actual, 0 when negative
    double percentComplete = 0;
    Decimal projected;
    Decimal variance;
    std::int32_t background = -1;
};

// A row of the Breakdown tab's list by cost type.
struct JobBreakdownRow {
    std::string name;
    double percentComplete = 0;
    Decimal percentOfBudget;
    Decimal originalBudget;
    Decimal currentBudget;
    Decimal costToDate;
    Decimal projected;
    Decimal currentVariance;
    Decimal currentVariancePercent;
    Decimal projectedVariance;
    Decimal projectedVariancePercent;
    std::int32_t background = -1;
};

// One cost line as the cost-code graph draws it.
struct JobCostCodeGraphRow {
    int number = 0;
    std::string costCode;
    std::string description;
    Decimal budget;
    Decimal costToDate;
    Decimal projected;
    Decimal budgetUnits;   // two places
    Decimal unitsToDate;   // two places
    std::string unit;
    Decimal costPercent;   // cost to date in percent of the budget, two places
    Decimal full = 100;
    Decimal projectedPercent;
};

// Where the latest cost estimate comes from.
enum class JobEstimateMode : std::uint8_t { Calculated = 0, UserSupplied = 1, WhatIf = 2 };

struct JobFigures {
    std::array<JobTypeSums, JobCostTypeCount> types{};
    // The names of the six cost types, in the order of `types` (the company's own, else the suite's).
    std::array<std::string, JobCostTypeCount> typeNames{};
    Decimal unspentSubcontractBudget;
    Decimal budgetHours;
    Decimal hoursToDate;
    Decimal committedHours;
    Decimal hoursPercent;
    Decimal totalProjected;
    Decimal totalProjectedVariance;
    Decimal totalCommitted;

    Decimal totalCost;
    Decimal totalBudget;
    Decimal totalOrigBudget;
    Decimal totalBudgetChangeOrders;
    Decimal totalCostRemaining;
    Decimal totalVar;

    Decimal calculatedCostEstimate;
    Decimal latestCostWhatIf;
    JobEstimateMode latestCostEstimateToUse = JobEstimateMode::Calculated;
    Decimal latestCostEst;

    Decimal totalPercent; // four places
    Decimal estimatedFinalProfit;
    Decimal grossProfitToDate;
    Decimal profitRate;   // two places
    double grossMarginPercent = 0;
    Decimal capitalContribution;
    Decimal requiredCapital;
    Decimal earnedToDate;
    Decimal earnedPriorYears;
    Decimal earnedCurrentYear;
    Decimal overBillings;
    Decimal underBillings;
    Decimal currentYearCost;
    Decimal costToComplete;
    Decimal currentYearProfit;
    Decimal currentYearBillings;
    Decimal remainingToBill;
    Decimal billedNotReceived;
    Decimal cashMargin;
    Decimal percentMarkup; // two places
    Decimal contractChangeOrders;
    Decimal paidOut;
    Decimal positiveCashFlow;
    Decimal negativeCashFlow;

    // Figures shown as links (underlined in blue, with their click regions) while not zero.
    bool contractChangeOrdersLink = false;
    bool billedLink = false;
    bool receivedLink = false;

    std::vector<JobCostInformationRow> costInformation;
    std::vector<JobBreakdownRow> breakdown;
    std::vector<JobCostCodeGraphRow> costCodeGraph;
};

} // namespace corlane::cormisc
