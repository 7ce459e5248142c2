/*
 * Moves the dates of a fixed list of tables by whole months and brings fiscal period labels into
 * line with the moved dates. The list drives everything: it names the tables for the caller, the
 * counting pass that opens them, and the walk that rewrites their rows. The fiscal periods are
 * walked first, and their new labels are collected in labels_ by period number; rows of later
 * tables look up their period there. A failure is reported to the transaction and ends the run
 * with false, leaving the commit decision to the caller.
 */
#include "cormisc/support/OverviewDateShift.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CMACT.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPHST.h"
#include "cordata/tables/PREMPTRM.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <array>

namespace corlane::cormisc {

namespace {

// Indexed by month number less one.
constexpr std::array<const char*, 12> DateShiftMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string dateShiftUpper(std::string text)
{
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Gives null for a name the table does not have; shiftTable then drops that entry without a
// message.
const data::FieldDef* dateShiftField(const data::TableDef& table, const char* name)
{
    const int index = table.fieldIndex(name);
    return index < 0 ? nullptr : &table.fields[static_cast<std::size_t>(index)];
}

} // namespace

Date ShiftDate(Date date, int months)
{
    // Rounds the years down, also for negative shifts, so that the rest is never negative. For -1
    // month: years = -((1 + 11) / 12) = -1 and rest = -1 + 12 = 11. For -12 it gives years -1 and
    // rest 0.
    const int years = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int rest = months - 12 * years; // 0 to 11
    int month = monthOf(date) + rest;
    int year = yearOf(date) + years;
    // The month is at most 12 + 11 = 23 here, so a single wrap is enough.
    if (month > 12) {
        month -= 12;
        ++year;
    }
    const int day = dayOf(date);
    // Treating 28 and later alike keeps month ends at month ends: 28 February 2023 moved by 1
    // becomes 31 March, and 31 March 2024 moved by -1 becomes 29 February. The move cannot be
    // undone exactly for such days: 28 January moved by 1 and then by -1 ends on 31 January.
    return makeDate(month, day >= 28 ? daysInMonth(month, year) : day, year);
}

// Works from the dates as they stand in the record, so they must have been moved before the call.
void RelabelFiscalPeriod(data::GLFISCAL::Record& period)
{
    const int year = yearOf(period.EndDate);
    const bool oneDay = period.StartDate == period.EndDate;
    std::string label;
    // Has to come before the general one-day case, which would otherwise label the opening period
    // as a year end.
    if (oneDay && period.FiscalPeriod == 1) {
        period.Description = "Startup";
        label = "START";
        period.Quarter = 1;
    } else if (oneDay || period.ClosingPeriod == 1) {
        period.Description = "End " + std::to_string(year);
        label = "END";
        period.Quarter = 4;
    } else {
        const int month = monthOf(period.EndDate);
        const std::string name = DateShiftMonthNames[static_cast<std::size_t>(month - 1)];
        period.Description = name + " " + std::to_string(year);
        label = dateShiftUpper(name);
        // Integer division maps months 1 to 3 to quarter 1 and so on: November gives (11 + 2) / 3
        // = 4.
        period.Quarter = static_cast<std::uint8_t>((month + 2) / 3);
    }
    // Adding 100 keeps the leading zero of the year: 2005 gives 105, and dropping the first
    // character leaves "05".
    const std::string digits = std::to_string(year % 100 + 100).substr(1);
    // The cut to five characters removes the year from "START05", while "END24" and "NOV25" fit
    // exactly.
    period.Label = (label + digits).substr(0, 5);
}

const std::vector<DateShiftTable>& dateShiftTables()
{
    // GLFISCAL must stay first, since the label pairs of the other tables are filled from what its
    // walk collects. It has no pairs itself because its labels are computed. A field name that
    // does not match the table's definition is skipped silently, so a typing error here shows up
    // as a column that does not move.
    static const std::vector<DateShiftTable> tables = {
        {&data::GLFISCAL::def(), "GLFiscal", {"StartDate", "EndDate"}, {}},
        {&data::APINVB::def(), "APInvB", {"EnterDate", "INVOICEDATE", "PaidDate", "DueDate", "DISCOUNTEXPIRES"}, {}},
        {&data::APINV::def(), "APInv", {"EnterDate", "INVOICEDATE", "PaidDate", "DueDate", "DISCOUNTEXPIRES"},
         {{"FPPostedLabel", "FPPosted"}}},
        {&data::APINVPMT::def(), "APInvPmt", {"PAIDDATE"}, {{"FPPaidLabel", "FPPaid"}}},
        {&data::APINVPMB::def(), "APInvPmtB", {"PAIDDATE"}, {}},
        {&data::ARINV::def(), "ARInv", {"InvoiceDate", "DueDate", "DISCOUNTEXPIRES", "PaymentDate", "EntryDate"},
         {{"FPPostedLabel", "FPPosted"}}},
        {&data::ARINVB::def(), "ARInvB", {"INVOICEDATE", "DueDate", "DISCOUNTEXPIRES", "PaymentDate", "EntryDate"}, {}},
        {&data::ARRCPT::def(), "ARRcpt", {"RECEIPTDATE"}, {{"FPPostedLabel", "FPPosted"}}},
        {&data::ARRCPTB::def(), "ARRcptB", {"RECEIPTDATE"}, {}},
        {&data::GLTRANS::def(), "GLTrans", {"TransDate", "PostingDate"}, {{"FiscalPeriodLabel", "FiscalPeriod"}}},
        {&data::GLTRANSB::def(), "GLTransB", {"TransDate", "PostingDate"}, {{"FiscalPeriodLabel", "FiscalPeriod"}}},
        {&data::GLTRANSGROUP::def(), "GLTransGroup", {"Date"}, {{"FPLabel", "FiscalPeriod"}}},
        {&data::GLTGRPP::def(), "GLTGrpP", {"DATE"}, {{"FPLabel", "FISCALPERIOD"}}},
        {&data::PRTRANS::def(), "PRTrans", {"PERIODENDDATE", "CHECKDATE"},
         {{"FPPOSTEDLABEL", "FPPosted"}, {"FPPAIDLABEL", "FPPaid"}}},
        {&data::PRDETAIL::def(), "PRDetail", {"Date", "PeriodEndDate"}, {}},
        {&data::POMASTER::def(), "POMaster", {"IssueDate"}, {}},
        {&data::EQLOG::def(), "EQLog", {"DATE"}, {}},
        {&data::ARCUST::def(), "ARCust", {"DATELASTPAYMENT"}, {}},
        {&data::JCCOH::def(), "JCCOH", {"ORIGINATIONDATE", "AEDATE", "RESPONSENEEDEDDATE", "RESPONSERECVDDATE"}, {}},
        {&data::JCHEADER::def(),
         "JCHeader",
         {"ContractDate", "StartDate", "EstCompletionDate", "SubstantialCompletionDate", "ActualCompletionDate",
          "DateLastWorked", "LastBillingDate", "ClosedDate"},
         {}},
        {&data::PREMP::def(), "PREmp", {"HIREDATE", "LastCheckDate", "LastPaidWorkDate"}, {}},
        {&data::PREMPHST::def(), "PREmpHst", {"Date"}, {}},
        {&data::PREMPTRM::def(), "PREmpTrm", {"HireDate", "TermDate"}, {}},
        {&data::PRTIMHD::def(), "PRTimHd", {"PeriodEndDate"}, {}},
        {&data::PRTIMDET::def(), "PRTimDet", {"Date"}, {}},
        {&data::CMACT::def(), "CMAct", {"Date"}, {}},
        {&data::POSTLOG::def(), "PostLog", {"Date"}, {}},
    };
    return tables;
}

std::vector<const data::TableDef*> OverviewDateShift::tables() const
{
    std::vector<const data::TableDef*> all;
    // Taken from the same list as the walk, so a table added there is also reported to the caller.
    for (const DateShiftTable& shifted : dateShiftTables())
        all.push_back(shifted.table);
    return all;
}

bool OverviewDateShift::shiftIn(UtilityTransaction& transaction)
{
    std::int64_t total = 0;
    // All tables are opened and counted before the first row is changed. A table that cannot be
    // opened therefore stops the run while the data is still untouched, and the progress total
    // covers the whole run.
    for (const DateShiftTable& shifted : dateShiftTables()) {
        data::TableManager& rows = session_.manager(*shifted.table);
        if (rows.tryOpen() != 0) {
            transaction.reportFailure(std::string(" Opening ") + shifted.message);
            return false;
        }
        total += rows.records();
    }
    progress_.start(total);
    for (const DateShiftTable& shifted : dateShiftTables())
        if (!shiftTable(transaction, shifted))
            return false;
    return true;
}

bool OverviewDateShift::shiftTable(UtilityTransaction& transaction, const DateShiftTable& shifted)
{
    const data::TableDef& table = *shifted.table;
    // Compares addresses: the list holds the same definition object that def() returns.
    const bool periods = &table == &data::GLFISCAL::def();
    std::vector<const data::FieldDef*> dates;
    for (const char* name : shifted.dates)
        if (const data::FieldDef* field = dateShiftField(table, name))
            dates.push_back(field);
    std::vector<std::pair<const data::FieldDef*, const data::FieldDef*>> labels;
    // A pair is used only when both of its fields exist, as a label cannot be chosen without its
    // period number.
    for (const auto& [label, period] : shifted.labels)
        if (const data::FieldDef* labelField = dateShiftField(table, label))
            if (const data::FieldDef* periodField = dateShiftField(table, period))
                labels.emplace_back(labelField, periodField);
    data::TableManager& rows = session_.manager(table);
    rows.clear();
    if (rows.setStored() != 0)
        return true; // an empty table
    while (rows.tryNext() == 0) {
        progress_.step();
        void* record = rows.record();
        for (const data::FieldDef* field : dates) {
            const auto date = static_cast<Date>(data::toWhole(data::readField(*field, record)));
            // An empty date stays empty, a period's too.
            if (date != 0)
                data::writeField(*field, record, 0, std::int64_t{ShiftDate(date, months_)});
        }
        // Runs after the date loop because the labels are derived from the moved dates.
        if (periods) {
            auto& period = *static_cast<data::GLFISCAL::Record*>(record);
            RelabelFiscalPeriod(period);
            // Grows the list so that the period number is a valid index: period 14 needs 15
            // entries. Numbers not met so far stay empty and are recognised by that below.
            if (labels_.size() <= period.FiscalPeriod)
                labels_.resize(static_cast<std::size_t>(period.FiscalPeriod) + 1);
            labels_[period.FiscalPeriod] = std::string(period.Label.clip());
        }
        for (const auto& [labelField, periodField] : labels) {
            const std::int64_t number = data::toWhole(data::readField(*periodField, record));
            // A row keeps its old label when its period number is zero or negative, lies beyond
            // the collected periods, or belongs to none of them.
            if (number > 0 && static_cast<std::size_t>(number) < labels_.size() &&
                !labels_[static_cast<std::size_t>(number)].empty())
                data::writeField(*labelField, record, 0, labels_[static_cast<std::size_t>(number)]);
        }
        if (rows.tryUpdate() != 0) {
            transaction.reportFailure(std::string(" Saving ") + shifted.message);
            return false;
        }
    }
    return true;
}

} // namespace corlane::cormisc
