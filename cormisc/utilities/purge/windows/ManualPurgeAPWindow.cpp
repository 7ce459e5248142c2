/*
 * Lets the user delete single payables invoices from a browse list, either the highlighted one or
 * a tagged set. The list and the delete handlers share tags_: toggling a tag in the list changes
 * the queue that deleteTagged later reads. Both ways of deleting ask first, pass invoice ids to
 * deletePayableInvoices and then reload the list. The list must be opened before the sort header
 * is attached to it, and closing takes the sort header down first.
 */
#include "cormisc/utilities/purge/windows/ManualPurgeAPWindow.h"

#include "cordata/GlobalQueues.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/OpenMaxHeight.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/utilities/purge/ManualPurge.h"
#include "framework/BrowseClass.h"
#include "framework/SortHeaderClass.h"
#include "framework/WindowBase.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Owns the list, its sort header and the tags, and connects the buttons to them. The list is
// created in buildControls, before the handlers that use it are registered.
class ManualPurgeAPWindow : public CormiscWindow {
public:
    ManualPurgeAPWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, ManualPurgeAPName)
    {
        buildControls();
        setOkControl({});
        setCancelControl("?CLOSE");
        onAccepted("?TAG", [this] { list_->toggleTag(); });
        onAccepted("?UNTAGALL", [this] { list_->untagAll(); });
        onAccepted("?DELETEHIGHLIGHTED", [this] { deleteHighlighted(); });
        onAccepted("?DELETETAGGED", [this] { deleteTagged(); });
    }

protected:
    void open() override
    {
        CormiscWindow::open();
        openAtUsersFullHeight(*this);
        list_->open();
        // Attached after the list is open, with the invoice id as the key it starts from.
        sortHeader_.init(*list_, list_.get(), data::APINV::KeyInvoiceID);
    }

    // The sort header works on the list, so it is ended before the base class closes the window.
    void kill() override
    {
        sortHeader_.kill();
        tags_.free(); // the tags live only while the window is open
        CormiscWindow::kill();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Purge Individual Accounts Payable Invoices"));
        auto* count = new QLabel(&frame);
        setEquate(*count, "?LOC:RecordCountDisplay");
        auto* view = new QTableView(&frame);
        setEquate(*view, "?BROWSE:1");
        view->setToolTip(QStringLiteral("Browsing the APInv file"));
        list_ = std::make_unique<fw::BrowseClass>(*this, *view, data::APINV::def());
        list_->setControls({"", "", "", ""});
        // The outer join keeps an invoice in the list when its vendor is not on file; an inner
        // join would hide it, and it could not be deleted here.
        list_->join(data::APVENDOR::def(), data::APVENDOR::KeyVendorID,
                    {{&data::APINV::def(), data::APINV::F::VendorID}}, data::JoinKind::Outer);
        list_->addSortOrder(data::APINV::KeyInvoiceID);
        // TagStr is no table field: it is announced as computed so that the first column can show
        // the tag mark.
        list_->addComputedField("TagStr");
        list_->addColumn("TagStr", "10L(12)|J@s1@");
        list_->addColumn("API:InvoiceID", "44R(2)|M~Record #~L(1)@n_15@");
        list_->addColumn("API:VendorID", "40R(2)|M~Vendor ID~L(1)@n_8@");
        list_->addColumn("APV:VendorName", "180L(2)|M~Name~L(1)@s50@");
        list_->addColumn("API:InvoiceNo", "80L(2)|~Invoice No~L(1)@s30@");
        list_->addColumn("API:INVOICEDATE", "58R(2)|~Invoice Date~L(1)@d1b@");
        list_->addColumn("API:ApprovedAmount", "64R(2)|~Amount~L(1)@n-15.2@");
        list_->addColumn("API:PayStatusFlag", "30L(2)|~Status~L(1)@s1@");
        // Tags are kept by invoice id and not by row, so they stay with their invoices when the
        // list is sorted or scrolled.
        list_->setTags(tags_, "API:InvoiceID", 0);
        // Typing locates in the order in force: the invoice id, or the column the headers sort by.
        list_->setLocator(fw::LocatorMode::Incremental, -1);
        list_->setRecordCountControl(*count);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?TAG", "&Tag / Untag", "", ""));
        buttons->addWidget(makeButton(frame, "?UNTAGALL", "&Untag all", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETETAGGED", "Delete Tagged Invoices", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETEHIGHLIGHTED", "Delete Highlighted Invoice", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "Close Window", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(count);
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        frame.resize(820, 420);
    }

    // The tag ids are the invoice ids given to setTags, narrowed to the type deletePayableInvoices
    // takes.
    std::vector<std::uint32_t> taggedIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const data::TagEntry& tag : tags_.entries())
            ids.push_back(static_cast<std::uint32_t>(tag.id));
        return ids;
    }

    // Returns the number of the chosen button, counted from 1, so for "&Yes|&No" the answer 1
    // means yes.
    int ask(const std::string& caption, const std::string& text, MessageIcon icon, const std::string& buttons)
    {
        Message message;
        message.caption = caption;
        message.text = text;
        message.icon = icon;
        message.buttons = buttons;
        // For exactly "&Yes|&No" the default is button 2, "No", so Enter does not confirm a
        // deletion. Other button texts, such as "&OK", default to button 1.
        message.defaultButton = buttons == "&Yes|&No" ? 2 : 1;
        return session().context().messages().ask(message);
    }

    // Ignores the tags and deletes the highlighted invoice alone. With no row highlighted, as in
    // an empty list, it ends without asking.
    void deleteHighlighted()
    {
        const fw::BrowseRow* row = list_->currentRowValues();
        if (row == nullptr)
            return;
        // The id is taken before the question is shown, so the invoice deleted is the one that was
        // highlighted when the button was pressed. The value is found by field name, so it does
        // not depend on the order of the columns.
        const auto id = static_cast<std::uint32_t>(
            data::toWhole(row->values[static_cast<std::size_t>(list_->fieldIndex("API:InvoiceID"))]));
        if (ask("Confirm Delete", "Are you sure you want to permanently delete this |invoice record?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        deletePayableInvoices(session(), {id});
        // Reloads the list whatever the deletion returned, so it shows what is now on file.
        list_->resetFromView();
    }

    // Hands the tagged invoices over in one call and goes by its single result: the tags are
    // dropped and success is reported only for Deleted.
    void deleteTagged()
    {
        // Checked before the question, so the user is not asked to confirm an empty deletion.
        if (tags_.entries().empty()) {
            ask("No Invoices Tagged", "You have not tagged any invoices for deletion.", MessageIcon::Information, "&OK");
            return;
        }
        if (ask("Confirm Delete", "Are you sure you want to permanently delete the tagged |invoice records?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        if (deletePayableInvoices(session(), taggedIds()) != ManualPurgeResult::Deleted) {
            list_->resetFromView();
            return; // told; nothing was removed and the tags stay
        }
        // Emptied before the reload, so no tag is left for an invoice that is gone.
        tags_.free();
        list_->resetFromView();
        ask("Process Complete", "Tagged invoices have been deleted.", MessageIcon::Information, "&OK");
    }

    // The window's own tags: no other procedure shares them.
    Queue<data::TagEntry> tags_;
    // Declared after tags_ and so destroyed before it, as the list works on that queue.
    std::unique_ptr<fw::BrowseClass> list_;
    fw::SortHeaderClass sortHeader_;
};

} // namespace

// Opens both tables before the window is built, since the list joins them. The first one that
// fails to open ends the call with RequestCancelled and no window appears.
int ManualPurgeAP(data::Session& session, fw::WindowEnvironment& environment)
{
    for (const data::TableDef* table : {&data::APINV::def(), &data::APVENDOR::def()})
        if (session.manager(*table).tryOpen() != 0)
            return data::RequestCancelled;
    ManualPurgeAPWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
