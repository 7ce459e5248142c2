// "Send an Email Message" of the receivables windows that name a customer: an address without
// "@" is told and nothing is sent (no message window opens and the recipient is not handed on);
// an address with one opens the message window addressed to the contact.

#include "cordata/tables/ARCUST.h"
#include "cormisc/organiser/windows/SendEmailMessage.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCust.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCustByPeriod.h"
#include "cormisc/overview/receivables/windows/OVViewARCust.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/common/windows/OwnerViewerTest.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// Runs the same four addresses through three windows, twelve passes in one test over one company.
// The fixture seeds customer 7 and the aging figures. A pass stores the address, queues the
// outcome it expects (a message to answer or a handler for the message window), queues the handler
// that presses the window's buttons, and then opens the window. The queued handlers do their work
// inside that call, so everything has to be in place before it, and the counts are compared after
// it returns.
class ReceivableCustomerEmail : public overviewfixture::OwnerViewerTest {
protected:
    ReceivableCustomerEmail()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        module.figures.AgingPeriodDays = StandardLimits;
        module.figures.AgingDesc = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
        // Has to agree with the flag set on the customer below: index 2 lists the customers with
        // Aging2 set, and without a listed row there would be nothing to select before the e-mail
        // button is pressed.
        module.AgingPeriodIndex = 2;
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 7;
            r.CustomerName = "Acme Builders";
            r.Contact = "Dana Reyes";
            r.Aging2 = 1;
        });
    }

    // Changes the seeded customer in place, found by its ID, so a later pass meets the new address
    // on the same record and not on a second customer.
    void setAddress(const char* email)
    {
        changeElsewhere<data::ARCUST>(data::ARCUST::KeyCustomerID, customerSeven,
                                      [email](data::ARCUST::Record& r) { r.Email = email; });
    }
    static void customerSeven(data::ARCUST::Record& r) { r.CUSTOMERID = 7; }

    OverviewModule module;
};

// Each window: its name, how it is opened on customer 7, the button that closes it.
struct EmailWindow {
    const char* name;
    std::function<void()> open;
    const char* list; // the customer list whose first row is selected first; none for the viewer
    const char* close;
};

TEST_F(ReceivableCustomerEmail, AnAddressWithoutAnAtIsRefusedAndAGoodOneOpensTheMessage)
{
    const std::vector<EmailWindow> windows = {
        {OVBrowseARCustName,
         [this] { OVBrowseARCust(program.session(), program.environment, registry, module); },
         "?BROWSE:1", "?CLOSE"},
        {OVBrowseARCustByPeriodName,
         [this] { OVBrowseARCustByPeriod(program.session(), program.environment, registry, module); },
         "?BROWSE:1", "?CLOSE"},
        {OVViewARCustName,
         [this] {
             // The viewer has no list to pick from, so the customer is put in the record buffer
             // first. Fetching inside the opener places it after setAddress, and the buffer holds
             // the address of the current pass.
             fetchOwner<data::ARCUST>(data::ARCUST::KeyCustomerID, customerSeven);
             program.session().thread().GLOBALREQUEST = data::ChangeRecord;
             OVViewARCust(program.session(), program.environment, registry, module);
         },
         "", "?OK"},
    };
    struct Case {
        const char* email;
        const char* addressedTo; // the message window's To; none: refused, nothing sent
    };
    const std::vector<Case> cases = {
        {"no address", nullptr},
        {"acme.example", nullptr},
        {"", nullptr},
        {"ap@acme.example", "Dana Reyes <ap@acme.example>"},
    };
    for (const EmailWindow& w : windows)
        for (const Case& c : cases) {
            const std::string what = std::string(w.name) + " '" + c.email + "'";
            setAddress(c.email);
            // Planted again in each pass, because a good address may hand a recipient on and leave
            // another value behind.
            program.globals().REPORTFILTER = "left by another window";
            // Script and messages keep their history across the passes, so the checks below
            // compare against the counts taken here.
            const std::size_t opened = program.script.opened().size();
            const std::size_t shown = program.messages().shown().size();
            std::string addressedTo;
            if (c.addressedTo == nullptr)
                program.messages().expect("Please enter a valid email address.", 1);
            else
                program.script.on(SendEmailMessageName, [&](fw::WindowBase& message) {
                    addressedTo = message.control<QLineEdit>("?EMAILTO")->text().toStdString();
                    message.press("?CLOSE");
                });
            program.script.on(w.name, [&](fw::WindowBase& window) {
                if (*w.list != '\0')
                    window.control<QTableView>(w.list)->selectRow(0);
                window.press("?SENDEMAIL");
                window.press(w.close);
            });
            w.open();
            // Catches a window that did not open: its handler would still be queued. For a good
            // address this covers the message window as well.
            EXPECT_EQ(program.script.remaining(), 0U) << what;
            EXPECT_EQ(program.messages().remaining(), 0U) << what;
            if (c.addressedTo == nullptr) {
                // Must stop the test on failure, since the next line reads the last message shown.
                ASSERT_EQ(program.messages().shown().size(), shown + 1) << what;
                EXPECT_EQ(program.messages().shown().back().caption, "Unable to Send Email") << what;
                EXPECT_EQ(program.script.opened().size(), opened + 1) << what << ": only the window itself";
                EXPECT_EQ(program.globals().REPORTFILTER.str(), "left by another window") << what;
            } else {
                EXPECT_EQ(program.messages().shown().size(), shown) << what;
                EXPECT_EQ(addressedTo, c.addressedTo) << what;
            }
        }
}

} // namespace
} // namespace corlane::cormisc::receivablestest
