#pragma once
// The AP check void (APChecKVoid) on the course of an AP invoice run:
//
//   own passes   with no row in APVOID, nothing to post; else the setup's AP accounts and burden
//                loaded and the job-cost figures of the last posting cleared
//   work fields  the run's one journal number (stored in SYSTEMS by the closing, also when the
//                run wrote no line), the highest posted invoice and line ids
//   lines        the checks waiting in APVOID, one per step: the check's cash line read (a
//                check whose line cannot be read keeps waiting, with an error), the row stamped
//                voided, the cash line marked when it matches the row, then the check reopened
//                (APCkVoidReopen) or its invoices voided by posted copies (APCkVoidCopies)
//   closing      insurance surcharge, burden, discounts, the payables accounts and the three
//                company payables (APCkVoidClosing); then the SYSTEMS row and the reports

#include "cormisc/posting/sources/payables/APCkVoidWork.h"
#include "cormisc/posting/sources/payables/PayablesCourse.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

class APCkVoidCourse : public PayablesCourse {
public:
    APCkVoidCourse(PostingRun& run, RunControl& control);

protected:
    void resetSource() override;
    void runOwnPasses() override;
    void clearWorkFields() override;
    std::int32_t countLines() override;
    bool postNextLine() override;
    void writeClosingLines() override;
    void storeJournalNumber() override;
    void printReports() override;

private:
    void voidCheck(std::uint32_t voidRecordId);
    bool readCashLine();
    bool paidInAnotherPeriod();
    void markCashLine();

    APCkVoidWork void_;
    bool haltWhenNoCheckWasFound();

    std::vector<std::uint32_t> checks_;
    std::size_t nextCheck_ = 0;
    // The checks met whose cash line is not in the journal, as the halt text names them, and
    // whether any waiting check's cash line was found.
    std::vector<std::string> unknownCashLines_;
    bool cashLineFound_ = false;
    bool anyCheckWaiting_ = false;
};

} // namespace corlane::cormisc
