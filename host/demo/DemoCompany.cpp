#include "host/demo/DemoCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/RowFiles.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/MailPassword.h"
#include "cordata/FileHelpers.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "cormisc/posting/engine/PasswordHash.h"
#include "host/demo/DemoAttachments.h"
#include "host/demo/DemoPostingLog.h"
#include "host/demo/DemoBalances.h"
#include "host/demo/DemoBankFolder.h"
#include "host/demo/DemoCardKey.h"
#include "host/demo/DemoReminders.h"
#include "host/demo/DemoSupportBackup.h"
#include "host/demo/DemoPayablesLedger.h"
#include "host/demo/DemoPayablesOverview.h"
#include "host/demo/DemoCustomerMerge.h"
#include "host/demo/DemoImportFiles.h"
#include "host/demo/DemoJournalCounter.h"
#include "host/demo/DemoOverviewRefresh.h"
#include "host/demo/DemoReceivableDates.h"
#include "host/demo/DemoYear.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::host {

using namespace corlane::data;

namespace {

// The demonstration's rows, built into the program from host/demo/*.rows, in name order, moved
// by `years` into the fiscal year of the day the company is made.
bool readDemoRows(std::vector<RowFile>& files, int years, std::string& errorText)
{
    const QDir folder(QStringLiteral(":/demo"));
    const QStringList names = folder.entryList({QStringLiteral("*.rows")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            errorText = "The demonstration rows " + name.toStdString() + " cannot be read";
            return false;
        }
        files.push_back({name.toStdString(), shiftDemoYears(file.readAll().toStdString(), years)});
    }
    if (files.empty()) {
        errorText = "The program holds no demonstration rows";
        return false;
    }
    return true;
}

// The rows of the demonstration.
int fillDemoRows(Session& session, Date madeOn)
{
    std::vector<RowFile> files;
    std::string errorText;
    if (!readDemoRows(files, demoYearShift(madeOn != 0 ? madeOn : session.context().today()), errorText))
        return session.fail(ErrorCode::FileNotFound, errorText);
    if (int code = loadRowFiles(session, files, errorText)) {
        session.setError(code, errorText);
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

// The demonstration user's mail: his address and his own mail server on this machine over TLS,
// its password kept protected under the user's own key (none is stored when no key can be made).
void fillDemonstrationMail(USERFILE::Record& USR)
{
    USR.EmailAddress = "demo@corlane-demo.example";
    USR.EmailServerType = "User";
    USR.EmailServer = "localhost";
    USR.EmailPort = 587;
    USR.EmailAuthUser = "demo@corlane-demo.example";
    USR.EmailAuthPassword =
        cormisc::protectMailPassword("demo-mail-password", cormisc::mailPasswordKeyFile()).value_or("");
    USR.EmailTLS = 1;
}

// The demonstration user "DEM", password "DEMO", who may post, finish a posting with errors and
// add, change and delete attachments, and see the payroll figures.
// add, change and delete attachments, back up and restore the company's data.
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
    // The user is Dale Whitcomb, the superintendent: his sign-in opens his jobs without a password.
    USR.EmployeeID = 201;
    USR.Password = cormisc::hashPassword("DEMO", cormisc::PasswordCase::Insensitive);
    USR.FinishWithErrors = cormisc::MayFinishWithErrors;
    USR.EditAttachments = 1;
    // Every area's access and its rights: the demonstration shows the whole suite.
    for (std::uint8_t* right :
         {&USR.GLAccess, &USR.GLCreateTransactions, &USR.GLSummaryRightA, &USR.GLSummaryRightB, &USR.GLEditAccounts,
          &USR.GLReconcile, &USR.APAccess, &USR.APEnterInvoices, &USR.APSelectPayments, &USR.APChecks, &USR.ARAccess,
          &USR.AREnterInvoices, &USR.AREnterReceipts, &USR.ARStatements, &USR.PRChecks, &USR.PRTransactionDetail,
          &USR.ViewPayroll, &USR.PRExecutive, &USR.JCAccess, &USR.JCPrintAnalysis, &USR.JCPrintSummary,
          &USR.JCPrintDetail, &USR.JCPrintBonding, &USR.JCChangeJobs, &USR.JCEditFieldReports, &USR.POAccess,
          &USR.POEnter, &USR.INAccess, &USR.INChangeItems, &USR.GLCreateAdjustments, &USR.BackupData,
          &USR.RestoreData, &USR.OrderAccess, &USR.OrderEnter, &USR.ViewPayrollPostings})
        *right = 1;
    fillDemonstrationMail(USR);
    USR.ViewPayroll = 1;
    USR.AskPrePostBackup = 1;
    // The company overview greets the demonstration user when the suite starts.
    USR.ShowOverviewAtStartup = 1;
    return users.insert();
}

// Every row and file of the demonstration company, inside the transaction of its making.
int fillDemoCompany(Session& session, Date madeOn)
{
    if (int code = fillDemoRows(session, madeOn))
        return code;
    if (int code = fillDemoAttachments(session))
        return code;
    if (int code = fillDemoBankFolder(session))
        return code;
    if (int code = fillDemoPostingLog(session))
        return code;
    if (int code = fillDemoCardKey(session))
        return code;
    if (int code = fillDemoReminders(session))
        return code;
    if (int code = fillDemoPayablesOverview(session))
        return code;
    if (int code = fillDemoImportFiles(session))
        return code;
    if (int code = fillDemoReceivableDates(session))
        return code;
    if (int code = fillDemoCustomerMerge(session))
        return code;
    // The payables written as rows get the journal lines their posting would have written, and
    // the stored balances take them in.
    if (int code = fillDemoPayablesLedger(session))
        return code;
    if (int code = fillDemoBalances(session))
        return code;
    if (int code = fillDemoJournalCounter(session))
        return code;
    // The folder the demonstration's backup definitions and setup record name.
    if (const std::filesystem::path backups = session.company().folders().data / "Backups";
        int code = createDirectory(backups))
        return session.fail(code, "The folder " + backups.string() + " cannot be made");
    if (int code = fillControl(session))
        return code;
    if (int code = fillDemoSupportBackup(session))
        return code;
    if (int code = fillDemonstrationUser(session))
        return code;
    // Last, on the company as it stands, the company overview's figures of the current period as
    // its refresh computes them, with the customers' and vendors' aging flags.
    return fillDemoOverviewFigures(session);
}

} // namespace

int createDemoCompany(Session& session, Date madeOn)
{
    auto& systems = session.access<SYSTEMS>();
    if (int code = systems.open())
        return code;
    if (systems.records() > 0)
        return 0;
    if (int code = session.access<USERFILE>().open())
        return code;

    Transaction transaction(session);
    if (int code = transaction.begin(5, {&SYSTEMS::def(), &GLTRANS::def(), &GLBAL::def(),
                                         &CONTROL::def(), &USERFILE::def(), &GLFISCAL::def()}))
        return code;
    if (int code = fillDemoCompany(session, madeOn)) {
        // The rollback answers for itself: the reason of the step that failed is kept.
        const std::string reason = session.errorText();
        transaction.rollback();
        session.setError(code, reason);
        return code;
    }
    return transaction.commit();
}

} // namespace corlane::host
