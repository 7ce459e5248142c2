// The receipts of a journal: only the receipts of the line's period that it deposited, the void
// and attachment marks, the count, and its picture.

#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/IMAGES.h"
#include "tests/cormisc/overview/accounting/windows/DrillDownWindowTest.h"

#include <QDialog>

namespace corlane::cormisc::drilldowntest {

class JournalReceiptsWindowTest : public DrillDownWindowTest {
protected:
    // The deposit line goes into PostedJournalNo, which is matched with the id of the ledger line
    // (100 below), not with its journal number. Amount and check number are the same on each
    // receipt, so only the four arguments can decide what is listed and marked.
    void addReceipt(std::int32_t number, std::uint16_t period, std::int32_t depositLine, std::uint32_t voidId)
    {
        data::ARRCPT::Record receipt{};
        receipt.ReceiptNumber = number;
        receipt.FPPosted = period;
        receipt.PostedJournalNo = depositLine;
        receipt.VoidID = voidId;
        receipt.Amount = money("250.00");
        receipt.CheckNumber = "4410";
        insertRow<data::ARRCPT>(program.session(), receipt);
    }
};

TEST_F(JournalReceiptsWindowTest, ListsOnlyTheReceiptsTheLineDepositedInItsPeriod)
{
    addReceipt(1, 3, 100, 0);
    addReceipt(2, 3, 100, 9);
    addReceipt(3, 4, 100, 0); // another period
    addReceipt(4, 3, 101, 0); // another deposit line
    // Two images on one receipt: the list must still show receipt 1 once, so the row count below
    // stays 2.
    for (int copy = 0; copy < 2; ++copy) {
        data::IMAGES::Record image{};
        image.RecordID = 20 + copy;
        image.Type = "ARRcpt";
        image.NumericID = 1;
        insertRow<data::IMAGES>(program.session(), image);
    }
    program.globals().GLO_RECORDCOUNTS = 1;
    // The window takes its line from the session's GLTRANS buffer, so the buffer must be filled
    // before the call.
    program.session().rec<data::GLTRANS>() = rows.line({.id = 100, .journalId = "C/R"});
    program.script.on(OVBrowseARRcptName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rowCount(window, "?List"), 2);
        // Column 1 is the attachment mark and column 0 the void mark. Receipt 1 has images and
        // VoidID 0, giving "A" and an empty cell; receipt 2 has VoidID 9, giving "V".
        EXPECT_EQ(cell(window, "?List", 0, 1), "A");
        EXPECT_EQ(cell(window, "?List", 0, 0), "");
        EXPECT_EQ(cell(window, "?List", 1, 0), "V");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        testing::keepScreenshot(window.window(), "OVBrowseARRcpt");
        window.press("?Close");
    });
    OVBrowseARRcpt(program.session(), program.environment, registry);
    // Shows that the scripted step ran; had the window not opened, none of the checks inside it
    // would have been made.
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace corlane::cormisc::drilldowntest
