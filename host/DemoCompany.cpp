/*
 * Builds the demonstration company's base rows and calls addDemoPostingData for the rest.
 * createDemoCompany opens its tables, stops if there is a setup record already, and runs the fill
 * steps between the begin and the commit of a transaction. Each step answers 0 or an error code,
 * and the first error ends the run before the commit. The steps build on each other: the posting
 * data reads the setup record, the fiscal periods and the opening journal that the earlier steps
 * inserted.
 */
#include "host/DemoCompany.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/OverridePermission.h"
#include "cormisc/posting/PasswordHash.h"
#include "host/DemoPostingData.h"
#include "runtime/Dates.h"

#include <string>
#include <string_view>

namespace corlane::host {

using namespace corlane::data;

namespace {

// One line of the opening journal. The amount is unsigned text and creditDebit, 'D' or 'C', gives
// its side; fillOpeningJournal turns the pair into a signed balance.
struct OpeningLine {
    std::string_view account;
    std::string_view description;
    std::string_view amount;
    char creditDebit;
};

// A balanced opening journal: cash and equipment against the owner's equity and a loan.
constexpr OpeningLine openingJournal[] = {
    {"1000", "Operating cash - First Builders Bank", "48250.00", 'D'},
    {"1500", "Trucks and heavy equipment", "186400.00", 'D'},
    {"2500", "Equipment loan - First Builders Bank", "92000.00", 'C'},
    {"3000", "Owner's equity", "142650.00", 'C'},
};

int fillSetup(Session& session)
{
    auto& systems = session.access<SYSTEMS>();
    auto& SYS = systems.rec();
    systems.clear();
    SYS.CompanyName = "Darnmoor Demonstration Builders";
    SYS.Address1 = "1200 Quarry Road";
    SYS.City = "Springfield";
    SYS.STATE = "IL";
    SYS.Zip = "62704";
    SYS.Phone = "(217) 555-0142";
    SYS.AccountSegment1Length = 4;
    // Period 2 with label "JAN27" is the January row that fillFiscalPeriods adds, and journal 1 is
    // the one fillOpeningJournal writes. These values have to change together.
    SYS.CurrentFiscalPeriod = 2;
    SYS.CurrentFPLabel = "JAN27";
    SYS.LastJournalNo = 1;
    SYS.RetainedEarnings = "3100";
    SYS.CurrentEarnings = "3200";
    SYS.APChecking = "1000";
    SYS.ARCash = "1000";
    return systems.insert();
}

// Writes each opening line twice, as a journal line and as the account's balance in period 1. Both
// sides come to 234,650.00: 48,250.00 + 186,400.00 in debits, 92,000.00 + 142,650.00 in credits.
// The record ids are the line numbers 1 to 4, which fits tables that are still empty.
int fillOpeningJournal(Session& session)
{
    auto& gltrans = session.access<GLTRANS>();
    auto& glbal = session.access<GLBAL>();
    auto& GLT = gltrans.rec();
    auto& GLBALREC = glbal.rec();
    const Date posted = makeDate(12, 31, 2026);
    int line = 0;
    for (const OpeningLine& opening : openingJournal) {
        ++line;
        gltrans.clear();
        GLT.RecordID = line;
        GLT.AccountNumber = opening.account;
        GLT.FiscalPeriod = 1;
        GLT.FiscalPeriodLabel = "START";
        GLT.JournalID = "G/J";
        GLT.JournalNo = 1;
        GLT.LineNo = line;
        GLT.TransDate = posted;
        GLT.PostingDate = posted;
        GLT.Description = opening.description;
        // A view of one character, since a single char has no terminating null to be read as a
        // string.
        GLT.CreditDebit = std::string_view(&opening.creditDebit, 1);
        GLT.Amount = *Decimal::parse(opening.amount);
        GLT.UserID = DemoUserId;
        if (int code = gltrans.insert())
            return code;

        glbal.clear();
        GLBALREC.RecordID = line;
        GLBALREC.AccountNumber = opening.account;
        GLBALREC.FiscalPeriod = 1;
        // Reads the amount back from the journal buffer, so this must come before the next
        // gltrans.clear(). Debits count as positive: the loan's 92,000.00 credit is stored as
        // -92,000.00.
        GLBALREC.Balance = opening.creditDebit == 'D' ? GLT.Amount : -GLT.Amount;
        // Period 1 is the first period, so nothing is carried into its running balance.
        GLBALREC.RunningBalance = GLBALREC.Balance;
        if (int code = glbal.insert())
            return code;
    }
    return 0;
}

int fillControl(Session& session)
{
    auto& control = session.access<CONTROL>();
    if (int code = control.open())
        return code;
    // A control record that is already there is kept; otherwise one blank record is added.
    if (control.records() > 0)
        return 0;
    control.clear();
    return control.insert();
}

// The demonstration user "DEM", password "DEMO", who may post and finish a posting with errors.
// Should the system fail to hash the password, the user is still made, with a blank password
// that no typed one matches.
int fillDemonstrationUser(Session& session)
{
    auto& users = session.access<USERFILE>();
    auto& USR = users.rec();
    users.clear();
    USR.UserID = DemoUserId;
    USR.FirstName = "Demo";
    USR.LastName = "User";
    USR.FullName = "Demo User";
    USR.Password = cormisc::hashPassword("DEMO", cormisc::PasswordCase::Insensitive);
    USR.FinishWithErrors = cormisc::MayFinishWithErrors;
    return users.insert();
}

// The calendar of 2027 as the start-up wizard lays it out: the one-day startup period, the twelve
// months, and the one-day year-end period. The startup period is closed, its opening journal
// done; the months and the year end are open.
int fillFiscalPeriods(Session& session)
{
    static constexpr const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    auto& fiscal = session.access<GLFISCAL>();
    auto& GLF = fiscal.rec();
    // Adds one period from a cleared buffer. Status is "O" unless the caller gives another, so the
    // startup period alone passes "C".
    const auto add = [&](int period, std::string_view description, std::string_view label,
                         Date start, Date end, int quarter, int closing, std::string_view status = "O") {
        fiscal.clear();
        GLF.FiscalPeriod = static_cast<std::uint16_t>(period);
        GLF.Description = description;
        GLF.Label = label;
        GLF.StartDate = start;
        GLF.EndDate = end;
        GLF.Status = status;
        GLF.Quarter = static_cast<std::uint8_t>(quarter);
        GLF.ClosingPeriod = static_cast<std::uint8_t>(closing);
        return fiscal.insert();
    };
    const Date startup = makeDate(12, 31, 2026);
    if (int code = add(1, "Startup", "START", startup, startup, 1, 0, "C"))
        return code;
    for (int month = 1; month <= 12; ++month) {
        const std::string name = months[month - 1];
        const Date first = makeDate(month, 1, 2027);
        // Day 0 of the following month stands for the last day of this one, so no table of month
        // lengths is needed. December asks for month 13, which makeDate has to carry into the next
        // year.
        const Date last = makeDate(month + 1, 0, 2027);
        // Period numbers run one ahead of the months because startup took 1: January is 2 and
        // December 13. The integer division gives the quarter: March (3 + 2) / 3 = 1, April (4 +
        // 2) / 3 = 2.
        if (int code = add(month + 1, name + " 2027", name + "27", first, last, (month + 2) / 3, 0))
            return code;
    }
    // Period 14 covers the same day on which December's period 13 ends; the closing flag of 1
    // tells the two apart.
    const Date yearEnd = makeDate(12, 31, 2027);
    return add(14, "Year End 2027", "YREND", yearEnd, yearEnd, 4, 1);
}

} // namespace

int createDemoCompany(Session& session)
{
    auto& systems = session.access<SYSTEMS>();
    if (int code = systems.open())
        return code;
    // The setup record is the sign that the company was filled before, so this test comes ahead of
    // the other tables and the transaction.
    if (systems.records() > 0)
        return 0;
    if (int code = session.access<GLTRANS>().open())
        return code;
    if (int code = session.access<GLBAL>().open())
        return code;
    if (int code = session.access<USERFILE>().open())
        return code;
    if (int code = session.access<GLFISCAL>().open())
        return code;

    Transaction transaction(session);
    if (int code = transaction.begin(5, {&SYSTEMS::def(), &GLTRANS::def(), &GLBAL::def(),
                                         &CONTROL::def(), &USERFILE::def(), &GLFISCAL::def()}))
        return code;
    // Setup, periods and the opening journal must precede addDemoPostingData, which completes the
    // setup record, numbers its journal after the opening one and makes a balance row for each
    // period.
    if (int code = fillSetup(session))
        return code;
    if (int code = fillFiscalPeriods(session))
        return code;
    if (int code = fillOpeningJournal(session))
        return code;
    if (int code = addDemoPostingData(session))
        return code;
    if (int code = fillControl(session))
        return code;
    if (int code = fillDemonstrationUser(session))
        return code;
    return transaction.commit();
}

} // namespace corlane::host
