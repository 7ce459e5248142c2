/*
 * Registers two browse windows under the procedure names by which other windows call them. Each
 * window gives its table, key and columns to configurePicker and then narrows the rows with a
 * filter of its own. The registered lambdas build the window as a local and run it, so a call
 * starts with a fresh window and keeps nothing from the one before.
 */
#include "cormisc/overview/company/windows/OverviewFinancialStandIns.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "framework/BrowseWindow.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

#include <QPushButton>

namespace corlane::cormisc {

namespace overview_financial_stand_ins_detail {

class StatementPick : public fw::BrowseWindow {
public:
    StatementPick(data::Session& session, fw::WindowEnvironment& environment)
        : BrowseWindow(session, environment, PickStatementName, data::GLSTMT::def())
    {
        fw::configurePicker(*this, {PickStatementName,
                                    "Select a Financial Statement",
                                    &data::GLSTMT::def(),
                                    "KeyStatementID",
                                    {{"GLS:StatementID", "40R(2)|M~ID~C@n_5@"},
                                     {"GLS:Description", "200L(2)|M~Description~@s50@"}},
                                    {}});
        // A consolidating layout is no statement of this company's profit.
        browse().setFilter(std::string("GLS:MultiCompany = 0"));
    }
};

class CashManagementList : public fw::BrowseWindow {
public:
    CashManagementList(data::Session& session, fw::WindowEnvironment& environment)
        : BrowseWindow(session, environment, CashManagementOverviewName, data::ARINV::def())
    {
        fw::configurePicker(*this, {CashManagementOverviewName,
                                    "Cash Management Overview",
                                    &data::ARINV::def(),
                                    "KeyInvoiceID",
                                    {{"ARI:InvoiceNo", "70L(2)|M~Invoice~@s15@"},
                                     {"ARI:DueDate", "50R(2)|M~Due~C@d1@"},
                                     {"ARI:Amount", "70R(2)|M~Amount~C@n-19.2@"}},
                                    {}});
        // UPPER lets a flag stored as 'o' pass as well as 'O'. The second test keeps out a voided
        // invoice whose flag still reads 'O'.
        browse().setFilter(std::string("UPPER(ARI:PayStatusFlag) = 'O' AND ARI:Voided = 0"));
        addButton(CloseAllButton, "Close &All");
        // The chain is closed from this window, so the handler passes the list itself to
        // startCloseAll.
        onAccepted(CloseAllButton, [this] { startCloseAll(*this); });
    }
};

} // namespace overview_financial_stand_ins_detail

void registerOverviewStatementPickStandIn(fw::ProcedureRegistry& registry)
{
    using namespace overview_financial_stand_ins_detail;
    // The lambda captures nothing; the session and environment come from the caller, so one
    // registration serves any session.
    registry.add(PickStatementName, "Select a Financial Statement",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     StatementPick pick(session, environment);
                     pick.run();
                 });
}

void registerOverviewFinancialStandIns(fw::ProcedureRegistry& registry)
{
    using namespace overview_financial_stand_ins_detail;
    // Registering the pick through its own function keeps both entry points alike. A program calls
    // one of the two, since calling both would add PickStatementName twice.
    registerOverviewStatementPickStandIn(registry);
    registry.add(CashManagementOverviewName, "Cash Management Overview",
                 [](data::Session& session, fw::WindowEnvironment& environment) {
                     CashManagementList list(session, environment);
                     list.run();
                 });
}

} // namespace corlane::cormisc
