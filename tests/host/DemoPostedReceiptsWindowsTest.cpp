// The receipt viewer and a job's receipts on the demonstration company once its receipt batch is
// posted the way a user posts it (`corlane call POSTINGCONTROL`): the card payment with its fee
// and net, the scrap dealer's miscellaneous receipt charged to job 2702's cost line, the school
// district's payment of 1004 among the job's receipts; then that payment voided from the command
// line, the viewer telling the voided receipt from the one that voids it, and the job listing both
// with their void mark. A picture of each.

#include "CorlaneProcess.h"
#include "DemoWindowReading.h"
#include "HostTestProgram.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/ARRCPT.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"
#include "framework/WindowScript.h"
#include "runtime/Decimal.h"
#include "runtime/Picture.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corlane::host {
namespace demo_posted_receipts_windows_test {

using testing::HostTestProgram;
using Texts = testing::DemoWindowReading::Texts;

constexpr int ExitDone = 0;
// Receipts 101 to 105 of the demonstration's batch 1 post as receipts 5 to 9, after the
// demonstration's posted receipts 1 to 4; the first void receipt is number 10.
constexpr std::int32_t CardReceipt = 6;
constexpr std::int32_t JobPayment = 7;
constexpr std::int32_t ScrapReceipt = 8;
constexpr std::int32_t FirstVoidReceipt = 10;

class DemoPostedReceiptsWindows : public ::testing::Test, protected testing::DemoWindowReading {
protected:
    DemoPostedReceiptsWindows() { company.program.environment().setScript(&script); }

    void TearDown() override { EXPECT_EQ(script.remaining(), 0u); }

    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return testing::runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()),
                                               "--user", "DEM", "call"} +
                                   arguments);
    }

    void postReceiptBatch()
    {
        const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=23", "--tag", "1", "--answer", "1"});
        ASSERT_EQ(status, ExitDone) << output;
        ASSERT_NE(output.find("Receipts posting process is completed"), std::string::npos) << output;
    }

    // Reads the receipt into the buffer the viewer shows and opens the viewer on it, as the
    // overviews do; `look` sees the window, which it must close.
    void view(std::int32_t number, std::function<void(fw::WindowBase&)> look)
    {
        data::Table<data::ARRCPT>& receipts = company.program.session().access<data::ARRCPT>();
        ASSERT_EQ(receipts.tryOpen(), 0);
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0) << number;
        company.program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        script.on("OVViewARRcpt", std::move(look));
        EXPECT_TRUE(company.program.call("OVViewARRcpt"));
    }

    void viewJobReceipts(const char* job, std::function<void(fw::WindowBase&)> look)
    {
        company.globals.JOBFIELD = job;
        company.globals.GLO_RECORDCOUNTS = 1;
        script.on("OVBrowseARRcptByJob", std::move(look));
        EXPECT_TRUE(company.program.call("OVBrowseARRcptByJob"));
    }

    static bool hidden(fw::WindowBase& window, const char* equate)
    {
        QWidget* control = window.control(equate);
        EXPECT_NE(control, nullptr) << equate;
        return control == nullptr || control->isHidden();
    }

    static void keepPicture(fw::WindowBase& window, const std::string& name)
    {
        std::string errorText;
        EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                       name, errorText))
            << errorText;
    }

    HostTestProgram company;
    fw::WindowScript script;
};

// What the viewer shows of one posted receipt of the batch.
struct PostedReceipt {
    std::int32_t number;
    std::string picture;
    std::vector<std::pair<const char*, const char*>> labels;
    bool cardFeeShown;
    bool reconciliationShown;
    Texts tabs;
};

TEST_F(DemoPostedReceiptsWindows, ThePostedBatchShowsTheCardFeeTheMiscellaneousChargeAndTheJobsPayment)
{
    postReceiptBatch();
    if (HasFatalFailure())
        return;
    // The card receipt's amount is what its invoice was paid; its fee came on top of it.
    std::string applied;
    std::string charged;
    {
        data::Table<data::ARRCPT>& receipts = company.program.session().access<data::ARRCPT>();
        ASSERT_EQ(receipts.tryOpen(), 0);
        receipts.clear();
        receipts.rec().ReceiptNumber = CardReceipt;
        ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
        ASSERT_NE(Decimal(receipts.rec().CreditCardFee), Decimal());
        applied = format(Decimal(receipts.rec().Amount), "@n-14.2");
        charged = format(Decimal(receipts.rec().Amount) + Decimal(receipts.rec().CreditCardFee), "@n-14.2");
        applied.erase(0, applied.find_first_not_of(' '));
        charged.erase(0, charged.find_first_not_of(' '));
    }

    const std::vector<PostedReceipt> cases = {
        // The homeowners association's card payment of 1003: 211.68 applied in full, paying the
        // invoice, and the 3% fee of 6.35 charged on top of it.
        {CardReceipt,
         "OVViewARRcpt-posted-card-fee",
         {{"?ARR:AMOUNT", "211.68"},
          {"?ARR:CREDITCARDFEE", "6.35"},
          {"?CREDITCARDNET", applied.c_str()},
          {"?CREDITCARDCHARGED", charged.c_str()},
          {"?OPENAMOUNT", "0.00"},
          {"?ARR:CHECKNUMBER", "VISA"},
          {"?ARR:DEPOSITREF", "CARD-0118"},
          {"?VOIDMESSAGE", ""}},
         true,
         true,
         {"Reconciliation", "Attachments", "Notes"}},
        // The scrap dealer's 150.00 for rebar returned from job 2702, credited to its concrete
        // cost code 03-300 (material); a receipt without customer shows the payer's name.
        {ScrapReceipt,
         "OVViewARRcpt-posted-miscellaneous",
         {{"?ARR:AMOUNT", "150.00"},
          {"?LOC:CUSTOMERNAME", "Midstate Scrap Recycling"},
          {"?MISCRECEIPTPROMPT", "Miscellaneous Receipt Charged to Job 2702, Cost Code 03-300."},
          {"?VOIDMESSAGE", ""}},
         false,
         false,
         {"Attachments", "Notes"}},
    };
    for (const PostedReceipt& receipt : cases) {
        SCOPED_TRACE("receipt " + std::to_string(receipt.number));
        view(receipt.number, [&](fw::WindowBase& window) {
            for (const auto& [equate, text] : receipt.labels)
                EXPECT_EQ(label(window, equate), text) << equate;
            EXPECT_EQ(!hidden(window, "?CREDITCARDGROUP"), receipt.cardFeeShown);
            EXPECT_EQ(!hidden(window, "?RECONCILEGROUP"), receipt.reconciliationShown);
            EXPECT_EQ(!hidden(window, "?MISCRECEIPTGROUP"), !receipt.reconciliationShown);
            EXPECT_EQ(tabs(window), receipt.tabs);
            keepPicture(window, receipt.picture);
            window.press("?CANCEL");
        });
    }

    // The school district's check 88120 paid 5,400.00 of the Riverside billing 1004; the scrap
    // dealer's receipt is charged to the job but applied to no invoice, so it is not listed.
    viewJobReceipts("2702", [&](fw::WindowBase& window) {
        // Neither voided nor with attachments: the first two columns show only their icons.
        EXPECT_EQ(rows(window, "?LIST2"),
                  (std::vector<Texts>{{"", "", std::to_string(JobPayment), "1/15/27", "5,400.00", "88120"}}));
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        keepPicture(window, "OVBrowseARRcptByJob-posted-2702");
        window.press("?CLOSE");
    });
}

TEST_F(DemoPostedReceiptsWindows, AVoidedPaymentAndTheReceiptThatVoidsItNameEachOther)
{
    postReceiptBatch();
    if (HasFatalFailure())
        return;
    const auto [voided, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=36", "--set", "DECIMALVARIABLE=1",
                                        "--set", "GLTRANSDESC=Returned NSF", "--tag",
                                        QString::number(JobPayment), "--answer", "1"});
    ASSERT_EQ(voided, ExitDone) << output;
    ASSERT_NE(output.find("Receipts voiding process is completed"), std::string::npos) << output;

    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {JobPayment, "This Receipt was Voided. Reason: Returned NSF"},
        {FirstVoidReceipt, "This Receipt Voids a Prior Receipt (reference #" + std::to_string(JobPayment) + ")."},
    };
    for (const auto& [number, line] : cases) {
        SCOPED_TRACE("receipt " + std::to_string(number));
        view(number, [&](fw::WindowBase& window) {
            EXPECT_EQ(label(window, "?VOIDMESSAGE"), line);
            keepPicture(window, "OVViewARRcpt-voided-" + std::to_string(number));
            window.press("?CANCEL");
        });
    }

    viewJobReceipts("2702", [&](fw::WindowBase& window) {
        // Both carry the void mark in the first column; the void gives back what the payment
        // applied to the job.
        EXPECT_EQ(rows(window, "?LIST2"),
                  (std::vector<Texts>{{"1", "", std::to_string(JobPayment), "1/15/27", "5,400.00", "88120"},
                                      {"1", "", std::to_string(FirstVoidReceipt), "1/15/27", "-5,400.00", "88120"}}));
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        keepPicture(window, "OVBrowseARRcptByJob-voided-2702");
        window.press("?CLOSE");
    });
}

} // namespace demo_posted_receipts_windows_test
} // namespace corlane::host
