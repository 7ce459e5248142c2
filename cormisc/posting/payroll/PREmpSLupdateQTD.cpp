/*
 * Adds one payroll detail line to its employee's state and locality totals: month figures on the
 * PREMPS and PREMPL rows, quarter and year figures on the PRPRIORS and PRPRIORL rows of the
 * payroll year. The line's record type and nonzero amounts choose the sections that run. The
 * sections reach the tables through stateRows or localityRows, which find or add the two rows,
 * apply the section's additions and report the change to HeldEmployeeTotals. The PREMP, PRDETAIL
 * and PRTRANS buffers must be filled beforehand, and the raised totals are written when the
 * holder's writeAll is called.
 */
#include "cormisc/posting/payroll/PeriodTotals.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldEmployeeTotals.h"
#include "cormisc/posting/payroll/PeriodTotalRows.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

// The run-log tags of one section of the routine: the employee row's add (.1 and .2), the year
// row's add, the two writes, and the words that name the missing jurisdiction.
struct SectionTags {
    const char* rowAdd;
    const char* missingWords;
    const char* yearAdd;
    const char* rowWrite;
    const char* yearWrite;
};

// The values fill SectionTags by position: row add, missing words, year add, row write, year
// write. All five are plain strings, so two swapped tags would still compile and only show up as
// wrong steps in the run log.
constexpr SectionTags TaxStateTags{"01", " Missing:", "17", "02", "18"};
constexpr SectionTags FirstLocalityTags{"03", " Missing Locality:", "19", "04", "20"};
// The row's add is 16 and its write 15, the other way round from the other sections, so a tag
// can't be worked out by counting.
constexpr SectionTags SecondLocalityTags{"16", " Missing Locality2:", "21", "15", "22"};
constexpr SectionTags OtherPayStateTags{"05", " Missing:", "23", "06", "24"};
constexpr SectionTags OtherPayLocalityTags{"07", " Missing Locality:", "25", "08", "26"};
constexpr SectionTags CompensationTags{"09", " Missing WCState:", "27", "10", "28"};
constexpr SectionTags UnemploymentTags{"11", " Missing UnempState:", "29", "12", "30"};
constexpr SectionTags LiabilityTags{"13", " Missing LBState:", "31", "14", "32"};

std::string slTag(const char* step) { return std::string("PREmpSLupdateQTD") + step; }

// Works on a single detail line. The figures that several sections need are computed once in the
// constructor, and the object refers to the session's buffers instead of copying them, so it must
// be used up before the caller moves to another line or check.
class StateLocalTotals {
public:
    StateLocalTotals(PayrollRun& payroll, HeldEmployeeTotals& held)
        : payroll_(payroll), run_(payroll.run), held_(held), line_(run_.session.rec<data::PRDETAIL>()),
          check_(run_.session.rec<data::PRTRANS>())
    {
        const data::Globals& globals = run_.globals();
        // Month figures grow only while the employee's month period is the selected one. With the
        // employee at period 5 and period 4 selected, the PREMPS and PREMPL amounts stay as they
        // are, but the year rows still take the line.
        monthOpen_ = run_.session.rec<data::PREMP>().MTDFiscalPeriod == globals.SELECTEDFISCALPERIOD;
        checkRun_ = globals.POSTTYPE == PostType::PayrollChecks;
        // The quarter follows the check date, whereas the year row is chosen by PayrollYear.
        quarter_ = checkQuarter(payroll, check_.CHECKDATE, "PREmpSLupdateQTD");
        employeeText_ = std::to_string(check_.EmployeeID);
        // The shares need line_ and check_, which are bound by the time the constructor's body
        // runs.
        stateShare_ = shareOf(payroll.UnplacedStateDeductions);
        localShare_ = shareOf(payroll.UnplacedLocalDeductions);
    }

    // The sections aren't exclusive: a pay line that also carries compensation, unemployment and
    // liability amounts goes through all of them, each with its own state.
    void run()
    {
        const int kind = line_.RecordType;
        // Types 1, 2, 3 and 6 feed taxable gross, and type 4 feeds the nontaxable totals instead.
        // A line of another type can still reach the charge sections below.
        const bool payLine = kind == 1 || kind == 2 || kind == 3 || kind == 6;
        if (payLine) {
            taxState();
            // The tax withheld decides, not the locality's name: with no tax the whole section is
            // skipped, so the line's gross isn't added to that locality either.
            if (line_.LocWith != 0)
                locality(line_.Locality.str(), line_.LocWith, FirstLocalityTags);
            if (line_.LocWith2 != 0)
                locality(line_.Locality2.str(), line_.LocWith2, SecondLocalityTags);
        }
        if (kind == 4)
            otherPay();
        // The charges are tested by amount, whatever the record type. One nonzero part is enough,
        // and the other then adds zero.
        if (!Decimal(line_.AddWCEmple).isZero() || !Decimal(line_.WCEmple).isZero())
            compensation();
        // Wages alone open this section, so unemployment or disability wages are counted even when
        // nothing was withheld.
        if (!Decimal(line_.StateUnempWith).isZero() || !Decimal(line_.UnempEmplrWages).isZero() ||
            !Decimal(line_.SDIWages).isZero())
            unemployment();
        if (!Decimal(line_.LBEmple).isZero())
            liability();
    }

private:
    // The line's share of deductions of the check that found no row of their own: by the line's
    // part of the check's gross pay; none when the check has no gross pay.
    Decimal shareOf(const Decimal& unplaced) const
    {
        // Tested first because it is the divisor below.
        const Decimal gross = check_.GROSSPAY;
        if (gross.isZero() || unplaced.isZero())
            return Decimal(0);
        // Multiplies before dividing and goes to cents last, so no precision is lost on a rounded
        // ratio. With 30.00 unplaced, a line of 500.00 on a check of 2000.00 gross takes 30.00 *
        // 500.00 / 2000.00 = 7.50.
        return inCents(unplaced * Decimal(line_.AMOUNT) / gross);
    }

    // Section 1: the tax state's gross, tax, deductions and disability insurance, and the two
    // further state amounts of the year; a check run also clears the state's pending amounts.
    void taxState()
    {
        const Decimal gross = inCents(Decimal(line_.AMOUNT));
        const Decimal tax = inCents(line_.StateWith);
        const Decimal disability = inCents(Decimal(line_.SDIWith));
        // The two lambdas capture the local amounts by reference, which is sound because stateRows
        // calls them before it returns.
        stateRows(line_.State.str(), TaxStateTags,
                  [&](data::PREMPS::Record& row) {
                      row.MTDSTATEGROSS += gross;
                      row.MTDSTATETAX += tax;
                      // The deductions that found no row of their own are counted as exempt here,
                      // in proportion to the line.
                      row.MTDExemptDed += stateShare_;
                      row.MTDSDI += disability;
                  },
                  [&](data::PRPRIORS::Record& year) {
                      addToPeriod(year, statePriorGroup(StatePriorMeasure::Gross), quarter_, gross);
                      addToPeriod(year, statePriorGroup(StatePriorMeasure::StateWith), quarter_, tax);
                      addToPeriod(year, statePriorGroup(StatePriorMeasure::ExemptDed), quarter_, stateShare_);
                      addToPeriod(year, statePriorGroup(StatePriorMeasure::SDI), quarter_, disability);
                      // These two have a single year column and take no quarter, so they bypass
                      // addToPeriod.
                      year.WCGrossToDate += inCents(Decimal(line_.WCGross));
                      year.LiabGrossToDate += inCents(Decimal(line_.LBGross));
                  },
                  checkRun_);
    }

    // Sections 2 and 3: one of the line's localities with the tax withheld for it.
    void locality(const std::string& localityId, double withheld, const SectionTags& tags)
    {
        // The line's amount isn't split between localities: a line of 400.00 taxed in both adds
        // 400.00 to the gross of each.
        const Decimal gross = inCents(Decimal(line_.AMOUNT));
        const Decimal tax = inCents(withheld);
        localityRows(localityId, tags,
                     [&](data::PREMPL::Record& row) {
                         row.MTDLOCALGROSS += gross;
                         row.MTDLOCALTAX += tax;
                         row.MTDExemptDed += localShare_;
                     },
                     [&](data::PRPRIORL::Record& year) {
                         addToPeriod(year, localPriorGroup(LocalPriorMeasure::Gross), quarter_, gross);
                         addToPeriod(year, localPriorGroup(LocalPriorMeasure::LocalWith), quarter_, tax);
                         addToPeriod(year, localPriorGroup(LocalPriorMeasure::ExemptDed), quarter_, localShare_);
                     });
    }

    // Section 4: other pay, to the state and, when the line names one, to its first locality
    // whatever its tax.
    void otherPay()
    {
        const Decimal amount = inCents(Decimal(line_.AMOUNT));
        // Touches only the nontaxable columns, so other pay leaves the state's gross and tax
        // alone. The final false keeps the state's pending amounts.
        stateRows(line_.State.str(), OtherPayStateTags,
                  [&](data::PREMPS::Record& row) { row.MTDNonTaxable += amount; },
                  [&](data::PRPRIORS::Record& year) {
                      addToPeriod(year, statePriorGroup(StatePriorMeasure::NonTaxable), quarter_, amount);
                  },
                  false);
        // A field holding only blanks counts as no locality, which avoids adding rows under a
        // blank key.
        if (clip(line_.Locality.str()).empty())
            return;
        localityRows(line_.Locality.str(), OtherPayLocalityTags,
                     [&](data::PREMPL::Record& row) { row.MTDLOCALOTHERPAY += amount; },
                     [&](data::PRPRIORL::Record& year) {
                         addToPeriod(year, localPriorGroup(LocalPriorMeasure::NonTaxable), quarter_, amount);
                     });
    }

    // Section 5: the employee's workers' compensation, both parts.
    void compensation()
    {
        // Both parts are added as doubles without going through inCents, unlike the gross and tax
        // of the other sections.
        const double first = Decimal(line_.WCEmple).toDouble();
        const double second = Decimal(line_.AddWCEmple).toDouble();
        stateRows(line_.WCState.str(), CompensationTags,
                  [&](data::PREMPS::Record& row) {
                      row.MTDAddWCEmple += second;
                      row.MTDWCEmple += first;
                  },
                  [&](data::PRPRIORS::Record& year) {
                      addToPeriod(year, stateChargeGroup(StateChargeMeasure::AddWCEmple), quarter_, second);
                      addToPeriod(year, stateChargeGroup(StateChargeMeasure::WCEmple), quarter_, first);
                  },
                  false);
    }

    // Section 6: unemployment withheld and unemployment wages, and the disability wages of the
    // year.
    void unemployment()
    {
        // The withheld amount stays an uncut double, while the two wage figures are taken to
        // cents.
        const double withheld = Decimal(line_.StateUnempWith).toDouble();
        const Decimal wages = inCents(Decimal(line_.UnempEmplrWages));
        const Decimal disabilityWages = inCents(Decimal(line_.SDIWages));
        stateRows(line_.UnempState.str(), UnemploymentTags,
                  [&](data::PREMPS::Record& row) {
                      row.MTDSUTAEmple += withheld;
                      row.MTDUNEMPLOYMENTWAGES += wages;
                  },
                  [&](data::PRPRIORS::Record& year) {
                      addToPeriod(year, stateChargeGroup(StateChargeMeasure::SUTAEmple), quarter_, withheld);
                      addToPeriod(year, statePriorGroup(StatePriorMeasure::UnempEmplrWages), quarter_, wages);
                      // Disability wages have no month or quarter figure here; the year column is
                      // raised directly.
                      year.YTDSDIWAGE += disabilityWages;
                  },
                  false);
    }

    // Section 7: the employee's liability insurance.
    void liability()
    {
        // Like the compensation amounts, added as a double without rounding to cents.
        const double withheld = Decimal(line_.LBEmple).toDouble();
        stateRows(line_.LBState.str(), LiabilityTags,
                  [&](data::PREMPS::Record& row) { row.MTDLiabEmple += withheld; },
                  [&](data::PRPRIORS::Record& year) {
                      addToPeriod(year, stateChargeGroup(StateChargeMeasure::LiabEmple), quarter_, withheld);
                  },
                  false);
    }

    // The employee's PREMPS row and PRPRIORS row (earnings year) of `state`, each read or added
    // when not held yet, and changed. A row that can be neither read nor added is left alone.
    template <class AddMonth, class AddYear>
    void stateRows(const std::string& state, const SectionTags& tags, AddMonth addMonth, AddYear addYear,
                   bool clearPending)
    {
        const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
        const std::string missing = " - Emp#" + employeeText_ + tags.missingWords + state;
        int code = 0;
        // The first lambda recognises a row already held, and the second brings in one that isn't,
        // returning 0 on success and 1 on failure. Several lines of one employee thus add to the
        // same held row instead of reading it again.
        data::PREMPS::Record* row = held_.states.row(
            run_.session,
            [&](const data::PREMPS::Record& held) { return held.EmployeeID == employee && held.STATEID == state; },
            [&] {
                return fetchOrAddRow<data::PREMPS>(
                           run_, data::PREMPS::KeyEmployeeState,
                           [&](data::PREMPS::Record& added) {
                               added.EmployeeID = employee;
                               added.STATEID = state;
                           },
                           rowTexts("PREmpS", tags.rowAdd, missing))
                           ? 0
                           : 1;
            },
            code);
        // Only the addition depends on the open month. The row is still found or added and
        // reported as raised when the month is closed.
        if (row != nullptr && monthOpen_)
            addMonth(*row);
        // Sought even when the PREMPS row could not be had, so a failure on one side doesn't cost
        // the other its amounts.
        data::PRPRIORS::Record* year = held_.stateYears.row(
            run_.session,
            [&](const data::PRPRIORS::Record& held) {
                return held.EmployeeID == employee && held.STATEID == state &&
                       held.EarningsYear == payroll_.PayrollYear;
            },
            [&] {
                // The year row's error texts carry no employee or state, since the last argument
                // is empty.
                return fetchOrAddRow<data::PRPRIORS>(
                           run_, data::PRPRIORS::KeyEmployeeStateYear,
                           [&](data::PRPRIORS::Record& added) {
                               added.EmployeeID = employee;
                               added.STATEID = state;
                               added.EarningsYear = payroll_.PayrollYear;
                           },
                           rowTexts("PRPriorS", tags.yearAdd, ""))
                           ? 0
                           : 1;
            },
            code);
        if (year != nullptr)
            addYear(*year);
        // Not tied to monthOpen_: a check run clears the pending amounts even when the month
        // figures were left alone.
        if (row != nullptr && clearPending) {
            row->WCGross2 = Decimal(0);
            row->LiabGross2 = Decimal(0);
        }
        // Reported after the additions and the clearing, so the holder is told of the row in its
        // final state, with the tag for a failed write.
        if (row != nullptr)
            held_.states.raised(*row, slTag(tags.rowWrite));
        if (year != nullptr)
            held_.stateYears.raised(*year, slTag(tags.yearWrite));
    }

    // The same for the employee's PREMPL and PRPRIORL rows of `localityId`.
    template <class AddMonth, class AddYear>
    void localityRows(const std::string& localityId, const SectionTags& tags, AddMonth addMonth, AddYear addYear)
    {
        const auto employee = static_cast<std::int32_t>(check_.EmployeeID);
        const std::string missing = " - Emp#" + employeeText_ + tags.missingWords + localityId;
        int code = 0;
        // Works as in stateRows, but the key is the locality alone, without its state.
        data::PREMPL::Record* row = held_.localities.row(
            run_.session,
            [&](const data::PREMPL::Record& held) {
                return held.EmployeeID == employee && held.LOCALITYID == localityId;
            },
            [&] {
                return fetchOrAddRow<data::PREMPL>(
                           run_, data::PREMPL::KeyEmployeeLocality,
                           [&](data::PREMPL::Record& added) {
                               added.EmployeeID = employee;
                               added.LOCALITYID = localityId;
                           },
                           rowTexts("PREmpL", tags.rowAdd, missing))
                           ? 0
                           : 1;
            },
            code);
        if (row != nullptr && monthOpen_)
            addMonth(*row);
        // Matches on the earnings year too, so rows of different years can't be mixed up in the
        // holder.
        data::PRPRIORL::Record* year = held_.localityYears.row(
            run_.session,
            [&](const data::PRPRIORL::Record& held) {
                return held.EmployeeID == employee && held.LOCALITYID == localityId &&
                       held.EarningsYear == payroll_.PayrollYear;
            },
            [&] {
                return fetchOrAddRow<data::PRPRIORL>(
                           run_, data::PRPRIORL::KeyEmployeeLocalityYear,
                           [&](data::PRPRIORL::Record& added) {
                               added.EmployeeID = employee;
                               added.LOCALITYID = localityId;
                               added.EarningsYear = payroll_.PayrollYear;
                           },
                           rowTexts("PRPriorL", tags.yearAdd, ""))
                           ? 0
                           : 1;
            },
            code);
        if (year != nullptr)
            addYear(*year);
        if (row != nullptr)
            held_.localities.raised(*row, slTag(tags.rowWrite));
        if (year != nullptr)
            held_.localityYears.raised(*year, slTag(tags.yearWrite));
    }

    // Builds the texts for the two steps of adding a row, numbering the key (.1) and inserting
    // (.2).
    static AddRowTexts rowTexts(const std::string& rowName, const char* step, const std::string& missing)
    {
        // For step "01" and row "PREmpS" the tags are PREmpSLupdateQTD01.1 and
        // PREmpSLupdateQTD01.2, and the first text reads "Error AutoIncrementing PREmpS,
        // PREmpSLupdateQTD01.1" followed by the employee and the jurisdiction.
        const std::string prime = slTag(step) + ".1";
        const std::string insert = slTag(step) + ".2";
        return {"Error AutoIncrementing " + rowName + ", " + prime + missing, prime,
                "Error Inserting " + rowName + " record, " + insert + missing, insert};
    }

    PayrollRun& payroll_;
    // Must stay declared before line_ and check_: members are initialised in declaration order,
    // and both are fetched through run_.
    PostingRun& run_;
    HeldEmployeeTotals& held_;
    // The detail line and its check in their buffers, as the caller put them: the routine reads
    // them there and neither reads nor writes either table.
    const data::PRDETAIL::Record& line_;
    const data::PRTRANS::Record& check_;
    bool monthOpen_ = false;
    bool checkRun_ = false;
    int quarter_ = 0;
    std::string employeeText_;
    Decimal stateShare_;
    Decimal localShare_;
};

} // namespace

// For callers that post many lines with one holder. The totals stay in `held`, so the caller has
// to call writeAll after its last line. The result is 0 even when a row could not be read or
// added.
std::uint8_t PREmpSLupdateQTD(PayrollRun& payroll, HeldEmployeeTotals& held)
{
    StateLocalTotals(payroll, held).run();
    return 0;
}

// For a single line: starts with an empty holder and writes its rows at once, so nothing is
// carried over to the next call.
std::uint8_t PREmpSLupdateQTD(PayrollRun& payroll)
{
    HeldEmployeeTotals held;
    PREmpSLupdateQTD(payroll, held);
    held.writeAll(payroll.run);
    return 0;
}

} // namespace corlane::cormisc::payroll
