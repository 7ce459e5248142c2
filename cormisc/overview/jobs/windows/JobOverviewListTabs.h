#pragma once
// The list tabs of the one-job overview: "Budget && Costs", "S&ubcontracts", "AP Invoices",
// "POs" and "AR Billings", each list with its record count and the totals under it. The AP, PO
// and AR tabs switch between all and open rows by their inner tab strips.

#include "cormisc/overview/jobs/JobFigureRoutines.h"

#include <memory>
#include <string>

class QWidget;

namespace corlane::fw {
class WindowBase;
}

namespace corlane::cormisc {

struct JobCostLineRow;
struct JobSubcontractRow;
struct JobApInvoiceRow;
struct JobPurchaseOrderRow;
struct JobArInvoiceRow;
struct BillingPhaseRow;

class JobOverviewListTabs {
public:
    JobOverviewListTabs(fw::WindowBase& window, std::string jobId);
    ~JobOverviewListTabs();
    JobOverviewListTabs(const JobOverviewListTabs&) = delete;
    JobOverviewListTabs& operator=(const JobOverviewListTabs&) = delete;

    QWidget* costsTab(QWidget& parent, const JobFigures& figures);
    QWidget* subcontractsTab(QWidget& parent);
    QWidget* apTab(QWidget& parent);
    QWidget* poTab(QWidget& parent);
    QWidget* arTab(QWidget& parent);
    QWidget* billingPhaseTab(QWidget& parent);

    // Reads every list again; the cost lines and the billing phases take their figures from
    // `calculation`.
    void read(const JobCalculation& calculation);
    // The billing phase list again, as "Keep "Internal" Change Orders in Base Costs" says.
    void readBillingPhases(const JobCalculation& calculation);
    // The highlighted cost line's subcontractor and journal lines.
    void showCostLineDetail();
    // The eight lists' kept layouts: given back once the lists have opened, kept when the window
    // closes (both only while PRESERVEWINDOWLOCATIONS is set).
    void restoreLayouts();
    void storeLayouts();
    // The journal lines of the highlighted billing phase row, when it is a code row.
    void showPhaseTransactions();
    // The tab totals row of "Budget && Costs" from the figures.
    void showCostTotals(const JobFigures& figures);

    // The highlighted rows, for the buttons under the lists; null while a list has none.
    const JobCostLineRow* highlightedCostLine() const;
    const JobSubcontractRow* highlightedSubcontract() const;
    const JobApInvoiceRow* highlightedApInvoice() const;
    const JobPurchaseOrderRow* highlightedPurchaseOrder() const;
    const JobArInvoiceRow* highlightedArInvoice() const;
    const BillingPhaseRow* highlightedPhaseRow() const;

private:
    class Lists;
    std::unique_ptr<Lists> lists_;
};

} // namespace corlane::cormisc
