#include "host/DemoCompany.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/OverridePermission.h"
#include "cormisc/posting/PasswordHash.h"
#include "runtime/Dates.h"

#include <string_view>

namespace corlane::host {

using namespace corlane::data;

namespace {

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
    SYS.CurrentFiscalPeriod = 1;
    SYS.CurrentFPLabel = "01/27";
    SYS.LastJournalNo = 1;
    SYS.RetainedEarnings = "3100";
    SYS.CurrentEarnings = "3200";
    SYS.APChecking = "1000";
    SYS.ARCash = "1000";
    return systems.insert();
}

int fillOpeningJournal(Session& session)
{
    auto& gltrans = session.access<GLTRANS>();
    auto& glbal = session.access<GLBAL>();
    auto& GLT = gltrans.rec();
    auto& GLBALREC = glbal.rec();
    const Date posted = makeDate(1, 2, 2027);
    int line = 0;
    for (const OpeningLine& opening : openingJournal) {
        ++line;
        gltrans.clear();
        GLT.RecordID = line;
        GLT.AccountNumber = opening.account;
        GLT.FiscalPeriod = 1;
        GLT.FiscalPeriodLabel = "01/27";
        GLT.JournalID = "G/J";
        GLT.JournalNo = 1;
        GLT.LineNo = line;
        GLT.TransDate = posted;
        GLT.PostingDate = posted;
        GLT.Description = opening.description;
        GLT.CreditDebit = std::string_view(&opening.creditDebit, 1);
        GLT.Amount = *Decimal::parse(opening.amount);
        GLT.UserID = DemoUserId;
        if (int code = gltrans.insert())
            return code;

        glbal.clear();
        GLBALREC.RecordID = line;
        GLBALREC.AccountNumber = opening.account;
        GLBALREC.FiscalPeriod = 1;
        GLBALREC.Balance = opening.creditDebit == 'D' ? GLT.Amount : -GLT.Amount;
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

} // namespace

int createDemoCompany(Session& session)
{
    auto& systems = session.access<SYSTEMS>();
    if (int code = systems.open())
        return code;
    if (systems.records() > 0)
        return 0;
    if (int code = session.access<GLTRANS>().open())
        return code;
    if (int code = session.access<GLBAL>().open())
        return code;
    if (int code = session.access<USERFILE>().open())
        return code;

    Transaction transaction(session);
    if (int code = transaction.begin(5, {&SYSTEMS::def(), &GLTRANS::def(), &GLBAL::def(),
                                         &CONTROL::def(), &USERFILE::def()}))
        return code;
    if (int code = fillSetup(session))
        return code;
    if (int code = fillOpeningJournal(session))
        return code;
    if (int code = fillControl(session))
        return code;
    if (int code = fillDemonstrationUser(session))
        return code;
    return transaction.commit();
}

} // namespace corlane::host
