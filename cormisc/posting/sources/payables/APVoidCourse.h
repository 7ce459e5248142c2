#pragma once
// The AP invoice void (APVoid) on the course of an AP invoice run:
//
//   own passes   the setup's AP accounts and burden loaded, the highest invoice and line ids
//                read; then, last tag first, each tagged invoice refused (voided already, or a
//                reversing invoice itself) or reversed (APVoidReversal), one per step; then the
//                job-cost figures of the last posting cleared
//   lines        each reversing invoice posted by APdetail, one per step
//   closing      APpost's; once the run went through and its reports printed, every voided
//                invoice settled against its reversing invoice

#include "cormisc/posting/sources/payables/APVoidWork.h"
#include "cormisc/posting/sources/payables/PayablesCourse.h"

#include <cstdint>

namespace corlane::cormisc {

class APVoidCourse : public PayablesCourse {
public:
    APVoidCourse(PostingRun& run, RunControl& control);

protected:
    void resetSource() override;
    void runOwnPasses() override;
    void clearWorkFields() override;
    void printReports() override;

private:
    void reverseTaggedInvoices();
    bool haltWhenNothingWasFound();

    APVoidWork void_;
};

} // namespace corlane::cormisc
