/*
 * Registers plain list windows under the procedure names of the area overviews, so that calling
 * such a name finds a window even where nothing else was registered for it. A table of picker
 * configurations describes most of the lists; the list of recent ledger lines is put together when
 * it opens, because its title and filter depend on OverviewGroup. A name the registry already
 * holds is skipped. The registered procedures read the module when they run, so its fields have to
 * be set before a list is opened.
 */
#include "cormisc/overview/company/windows/OverviewStandIns.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewStandInFilters.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "framework/BrowseWindow.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QPushButton>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace overview_stand_ins_detail {

// One list window with a Close All button. When jobListRoot_ is set, the window also counts as an
// overview root from its open to its kill, which changes what Close All does.
class StandInList : public fw::BrowseWindow {
public:
    StandInList(data::Session& session, fw::WindowEnvironment& environment, const fw::GenericPickerConfig& config,
                bool jobListRoot, const OverviewModule& module)
        : BrowseWindow(session, environment, config.procedure, *config.table), jobListRoot_(jobListRoot)
    {
        fw::configurePicker(*this, config);
        // The filter is chosen by procedure name, so lists on the same table, such as OVBrowseCash
        // and OVBrowseCredit on GLMASTER, can show different rows.
        browse().setFilter(standInFilter(config.procedure, module));
        addButton(CloseAllButton, "Close &All");
        // Both conditions are needed for closing alone: a list opened without the root rule goes
        // straight to startCloseAll and never asks isOverviewRoot.
        onAccepted(CloseAllButton, [this] {
            // The job list without a root below it closes itself alone.
            if (jobListRoot_ && isOverviewRoot(*this))
                requestClose();
            else
                startCloseAll(*this);
        });
    }

protected:
    // The window registers as a root only after the base class has opened it; kill undoes the two
    // steps in reverse order.
    void open() override
    {
        BrowseWindow::open();
        if (jobListRoot_)
            registerOverviewRoot(*this);
    }
    // The root entry goes first, so that it does not refer to a window the base class has already
    // taken down.
    void kill() override
    {
        if (jobListRoot_)
            unregisterOverviewRoot(*this);
        BrowseWindow::kill();
    }

private:
    // Set once in the constructor, so that open and kill take the same branch and a registration
    // is matched by its removal.
    bool jobListRoot_;
};

// The entries are positional: procedure name, title, table, key name, columns and an empty last
// part. The procedure name also selects the filter, and OVBrowseJCHeader turns on the job list
// rules, so renaming an entry means changing those places too.
std::vector<fw::GenericPickerConfig> standIns()
{
    return {
        {"OVBrowseARCust", "Accounts Receivable Overview", &data::ARCUST::def(), "KeyCustomerID",
         {{"ARC:CUSTOMERID", "40R(2)|M~Customer~C@n_10@"}, {"ARC:CustomerName", "160L(2)|M~Name~@s50@"}}, {}},
        {"OVBrowseARCustByPeriod", "Customers by Aging Period", &data::ARCUST::def(), "KeyCustomerID",
         {{"ARC:CUSTOMERID", "40R(2)|M~Customer~C@n_10@"}, {"ARC:CustomerName", "160L(2)|M~Name~@s50@"}}, {}},
        {"OVBrowseAPInv", "Accounts Payable Overview", &data::APINV::def(), "KeyInvoiceID",
         {{"API:InvoiceID", "40R(2)|M~Invoice~C@n_10@"}, {"API:VendorID", "40R(2)|M~Vendor~C@n_10@"},
          {"API:ApprovedAmount", "70R(2)|M~Amount~C@n-19.2@"}}, {}},
        {"OVBrowseAPVendorByPeriod", "Vendors by Aging Period", &data::APVENDOR::def(), "KeyVendorID",
         {{"APV:VendorID", "40R(2)|M~Vendor~C@n_10@"}, {"APV:VendorName", "160L(2)|M~Name~@s50@"}}, {}},
        {"OVBrowseCash", "Cash Account Overview", &data::GLMASTER::def(), "KeyAccount",
         {{"GLM:AccountNumber", "60L(2)|M~Account~@s12@"}, {"GLM:Description", "160L(2)|M~Description~@s60@"}}, {}},
        {"OVBrowseCredit", "Credit Card Account Overview", &data::GLMASTER::def(), "KeyAccount",
         {{"GLM:AccountNumber", "60L(2)|M~Account~@s12@"}, {"GLM:Description", "160L(2)|M~Description~@s60@"}}, {}},
        {"OVBrowseJCHeader", "Job Cost Overview", &data::JCHEADER::def(), "KeyJobID",
         {{"JCH:JobID", "50L(2)|M~Job~@s10@"}, {"JCH:JobName", "160L(2)|M~Name~@s50@"}}, {}},
        {"OVBrowsePO", "Purchase Order Overview", &data::POMASTER::def(), "KeyPOID",
         {{"POM:PONumber", "60L(2)|M~PO~@s15@"}, {"POM:POAmount", "70R(2)|M~Amount~C@n-19.2@"}}, {}},
        {"OVBrowseEQHeader", "Equipment Cost Overview", &data::EQHEADER::def(), "KeyEquipmentID",
         {{"EQH:EQUIPMENTID", "50L(2)|M~Unit~@s10@"}, {"EQH:DESCRIPTION", "160L(2)|M~Description~@s40@"}}, {}},
    };
}

// The general ledger's recent window: the ledger lines newest first, of the cash or the
// credit-card accounts for "Cash" and "Credit", every line for "Adj".
void registerRecentCashStandIn(fw::ProcedureRegistry& registry, const OverviewModule& module)
{
    if (registry.find("OVViewRecentCash") != nullptr)
        return; // the window itself is registered
    registry.add("OVViewRecentCash", "Recent Ledger Transactions",
                 [&module](data::Session& session, fw::WindowEnvironment& environment) {
                     const data::TableDef& GLTRANS = data::GLTRANS::def();
                     // Built anew for each opening, since the title follows the OverviewGroup of
                     // that moment. Any group other than "Cash" or "Credit" gets the adjustments
                     // title.
                     const fw::GenericPickerConfig config{
                         "OVViewRecentCash",
                         module.OverviewGroup == "Cash"     ? "Recent Cash Transactions"
                         : module.OverviewGroup == "Credit" ? "Recent Credit Card Transactions"
                                                            : "Recent GL Adjustments",
                         &GLTRANS,
                         "-GLT:RecordID",
                         {{"GLT:AccountNumber", "60L(2)|M~Account~@s12@"},
                          {"GLT:TransDate", "45R(2)|M~Date~C@d1b@"},
                          {"GLT:Description", "160L(2)|M~Description~@s60@"},
                          {"GLT:Amount", "60R(2)|M~Amount~C@n-15.2b@"}},
                         {}};
                     // This list is never a root, so its Close All always goes through
                     // startCloseAll.
                     StandInList list(session, environment, config, false, module);
                     // A ledger line carries only the account number; the account type is in
                     // GLMASTER, so the join has to be there before the filter can test it. Other
                     // groups need neither.
                     if (module.OverviewGroup == "Cash" || module.OverviewGroup == "Credit") {
                         list.browse().join(data::GLMASTER::def(), data::GLMASTER::KeyAccount,
                                            {{&GLTRANS, data::GLTRANS::F::AccountNumber}});
                         // "Cash" keeps lines of accounts with type "C", "Credit" those with type
                         // "V". With "Credit", a line on a type "C" account is left out.
                         list.browse().setFilter(data::filter::field(data::GLMASTER::def(), "AccountType") ==
                                                 (module.OverviewGroup == "Cash" ? "C" : "V"));
                     }
                     list.run();
                 });
}

} // namespace overview_stand_ins_detail

using namespace overview_stand_ins_detail;

void registerOverviewStandIns(fw::ProcedureRegistry& registry, OverviewModule& module)
{
    for (const fw::GenericPickerConfig& config : standIns()) {
        if (registry.find(config.procedure) != nullptr)
            continue; // the window itself is registered
        const bool jobList = config.procedure == "OVBrowseJCHeader";
        // The configuration is captured by copy, because the vector the loop walks is gone by the
        // time a window opens.
        registry.add(config.procedure, config.title,
                     [config, jobList, &module](data::Session& session, fw::WindowEnvironment& environment) {
                         // JobListCalledByRoot is read at each opening and not at registration, so
                         // the same procedure can open the job list as a root one time and as a
                         // follower the next.
                         StandInList list(session, environment, config, jobList && !module.JobListCalledByRoot,
                                          module);
                         list.run();
                     });
    }
    registerRecentCashStandIn(registry, module);
}

} // namespace corlane::cormisc
