/*
 * Lets the user delete single or tagged receivable invoices and receipts from two tabbed lists.
 * Each tab is one ManualPurgeList, and the button handlers pass a bool that picks the invoice or
 * the receipt side, so both sides share the same code. A delete goes from its button to
 * deleteHighlighted or deleteTagged, which ask first, then to remove, which hands the ids to the
 * purge routines, and last to refresh. The constructor builds the lists, open starts them and kill
 * frees the tags. ManualPurgeAR opens the tables before it makes the window.
 */
#include "cormisc/utilities/purge/windows/ManualPurgeARWindow.h"

#include "cordata/GlobalQueues.h"
#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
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
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// One tab's list with its own tags, record count and sortable headers.
struct ManualPurgeList {
    Queue<data::TagEntry> tags; // the window's own: no other procedure shares them
    // Null until makePage creates it; the build methods, open and refresh dereference it, so
    // makePage has to come first.
    std::unique_ptr<fw::BrowseClass> browse;
    fw::SortHeaderClass sortHeader;
    // Name of the field that holds the row's id. It is handed to setTags and lets
    // deleteHighlighted find the id among the row's values.
    const char* idField = "";
    // Key number for the sort header; -1 until the list's build method sets it, which must happen
    // before open uses it.
    int key = -1;
};

class ManualPurgeARWindow : public CormiscWindow {
public:
    ManualPurgeARWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, ManualPurgeARName)
    {
        // Fills both browse pointers, which the handlers below dereference when a button is
        // pressed.
        buildControls();
        setOkControl({});
        setCancelControl("?CLOSE");
        // These names must match the equates that buildControls gives the buttons.
        onAccepted("?TAGINVOICE", [this] { invoices_.browse->toggleTag(); });
        onAccepted("?TAGRECEIPT", [this] { receipts_.browse->toggleTag(); });
        onAccepted("?UNTAGINVOICES", [this] { invoices_.browse->untagAll(); });
        onAccepted("?UNTAGRECEIPTS", [this] { receipts_.browse->untagAll(); });
        // True means the invoices and false the receipts, here and in each method that takes this
        // flag.
        onAccepted("?DELETEINVOICE", [this] { deleteHighlighted(true); });
        onAccepted("?DELETERECEIPT", [this] { deleteHighlighted(false); });
        onAccepted("?DELETETAGGEDINVOICES", [this] { deleteTagged(true); });
        onAccepted("?DELETETAGGEDRECEIPTS", [this] { deleteTagged(false); });
    }

protected:
    void open() override
    {
        CormiscWindow::open();
        openAtUsersFullHeight(*this);
        for (ManualPurgeList* list : {&invoices_, &receipts_}) {
            // The browse is opened before the sort header is tied to it.
            list->browse->open();
            list->sortHeader.init(*list->browse, list->browse.get(), list->key);
        }
    }

    void kill() override
    {
        for (ManualPurgeList* list : {&invoices_, &receipts_}) {
            // Taken down in the reverse order of open: the sort headers first, the base window
            // last.
            list->sortHeader.kill();
            list->tags.free(); // the tags live only while the window is open
        }
        CormiscWindow::kill();
    }

private:
    // Builds one tab and creates the BrowseClass that the list's build method then fills with
    // columns. Each row of `buttons` is an equate and a caption, and the rows run left to right on
    // the page.
    QWidget* makePage(QTabWidget& sheet, const char* title, ManualPurgeList& list, const char* equate,
                      const char* countEquate, const char* tip, const data::TableDef& table,
                      const char* const buttons[4][2])
    {
        auto* page = new QWidget(&sheet);
        auto* count = new QLabel(page);
        setEquate(*count, countEquate);
        auto* view = new QTableView(page);
        setEquate(*view, equate);
        view->setToolTip(QString::fromUtf8(tip));
        list.browse = std::make_unique<fw::BrowseClass>(*this, *view, table);
        list.browse->setControls({"", "", "", ""});
        list.browse->setRecordCountControl(*count);
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 4; ++i)
            row->addWidget(makeButton(*page, buttons[i][0], buttons[i][1], "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(count);
        // Stretch 1 gives the list the spare height, while the count and the buttons keep their
        // own.
        layout->addWidget(view, 1);
        layout->addLayout(row);
        sheet.addTab(page, QString::fromUtf8(title));
        return page;
    }

    void buildInvoiceList()
    {
        fw::BrowseClass& browse = *invoices_.browse;
        invoices_.idField = "ARI:InvoiceID";
        invoices_.key = data::ARINV::KeyInvoiceID;
        // The outer join keeps an invoice in the list even when no customer matches its
        // CustomerID; an inner join would hide it from the purge.
        browse.join(data::ARCUST::def(), data::ARCUST::KeyCustomerID,
                    {{&data::ARINV::def(), data::ARINV::F::CustomerID}}, data::JoinKind::Outer);
        browse.addSortOrder(data::ARINV::KeyInvoiceID);
        // Computed, not read from the table; the first column shows it as one character.
        browse.addComputedField("TagStr1");
        browse.addColumn("TagStr1", "10L(12)|J@s1@");
        browse.addColumn("ARI:InvoiceID", "38R(2)|M~Record #~L(1)@n_15@");
        browse.addColumn("ARI:CustomerID", "28R(2)|M~Cust ID~L(1)@n_8@");
        browse.addColumn("ARC:CustomerName", "180L(2)|M~Name~L(1)@s50@");
        browse.addColumn("ARI:InvoiceNo", "52L(2)|~Invoice #~L(1)@s10@");
        browse.addColumn("ARI:InvoiceDate", "51R(2)|~Invoice Date~L(1)@d1@");
        browse.addColumn("ARI:Amount", "64R(2)|~Amount~L(1)@n$21.2@");
        // Ties the tags to the id field, so each tag carries the invoice id that deleteTagged
        // reads back as tag.id.
        browse.setTags(invoices_.tags, invoices_.idField, 0);
        browse.setLocator(fw::LocatorMode::Incremental, -1);
    }

    // Same shape as buildInvoiceList, over the receipts and with its own tag field and tag queue.
    // A change to the join, the tags or the locator in one probably belongs in the other.
    void buildReceiptList()
    {
        fw::BrowseClass& browse = *receipts_.browse;
        receipts_.idField = "ARR:ReceiptNumber";
        receipts_.key = data::ARRCPT::KeyReceiptNumber;
        browse.join(data::ARCUST::def(), data::ARCUST::KeyCustomerID,
                    {{&data::ARRCPT::def(), data::ARRCPT::F::CUSTOMERID}}, data::JoinKind::Outer);
        browse.addSortOrder(data::ARRCPT::KeyReceiptNumber);
        browse.addComputedField("TagStr2");
        browse.addColumn("TagStr2", "10L(12)|J@s1@");
        browse.addColumn("ARR:ReceiptNumber", "38R(2)|~Record #~L(1)@n_13@");
        browse.addColumn("ARR:CUSTOMERID", "28R(2)|M~Cust ID~L(1)@n_8@");
        browse.addColumn("ARC:CustomerName", "155L(2)|M~Name~L(1)@s50@");
        browse.addColumn("ARR:DepositRef", "48L(2)|~Deposit Ref~L(1)@s8@");
        browse.addColumn("ARR:RECEIPTDATE", "49R(2)|~Receipt Date~L(1)@d1b@");
        browse.addColumn("ARR:Amount", "88R(2)|~Amount~L(1)@n-21.2@");
        browse.setTags(receipts_.tags, receipts_.idField, 0);
        browse.setLocator(fw::LocatorMode::Incremental, -1);
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Purge Individual Accounts Receivable Invoices & Receipts"));
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET");
        const char* const invoiceButtons[4][2] = {{"?DELETEINVOICE", "Delete Highlighted Invoice"},
                                                  {"?TAGINVOICE", "&Tag / Untag"},
                                                  {"?UNTAGINVOICES", "&Untag all"},
                                                  {"?DELETETAGGEDINVOICES", "Delete Tagged Invoices"}};
        const char* const receiptButtons[4][2] = {{"?DELETERECEIPT", "Delete Highlighted Receipt"},
                                                  {"?TAGRECEIPT", "&Tag / Untag"},
                                                  {"?UNTAGRECEIPTS", "&Untag all"},
                                                  {"?DELETETAGGEDRECEIPTS", "Delete Tagged Receipts"}};
        // Both makePage calls must come before the two build calls, which work on the browse
        // created here.
        makePage(*sheet, "Purge Invoices", invoices_, "?BROWSE:1", "?LOC:RecordCountDisplay",
                 "Browsing the ARInv file", data::ARINV::def(), invoiceButtons);
        makePage(*sheet, "Purge Receipts", receipts_, "?LIST", "?LOC:RecordCountDisplay2", "", data::ARRCPT::def(),
                 receiptButtons);
        buildInvoiceList();
        buildReceiptList();
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "Close Window", "");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(sheet, 1);
        layout->addLayout(buttons);
        frame.resize(760, 420);
    }

    // Reloads both lists whichever tab the delete came from, so neither keeps showing a row that
    // the purge took along.
    void refresh()
    {
        invoices_.browse->resetFromView();
        receipts_.browse->resetFromView();
    }

    // Answers the number of the pressed button, counted from 1. With "&Yes|&No", Yes is 1 and No
    // is 2, which is why the callers compare with 1.
    int ask(const std::string& caption, const std::string& text, MessageIcon icon, const std::string& buttons)
    {
        Message message;
        message.caption = caption;
        message.text = text;
        message.icon = icon;
        message.buttons = buttons;
        // A Yes/No question starts on No (2), so a stray Enter deletes nothing; other messages
        // start on their first button. The test is on the exact text, so a question worded
        // "&Delete|&Keep" would start on its first button.
        message.defaultButton = buttons == "&Yes|&No" ? 2 : 1;
        return session().context().messages().ask(message);
    }

    // Removes the invoices or receipts of `ids`, all or none; answers whether they went.
    bool remove(bool invoices, const std::vector<std::int64_t>& ids)
    {
        if (invoices) {
            // The two purge routines take different id types: unsigned 32 bits for invoices,
            // signed 32 bits for receipts.
            std::vector<std::uint32_t> numbers;
            for (const std::int64_t id : ids)
                numbers.push_back(static_cast<std::uint32_t>(id));
            // Only Deleted counts as success; every other result becomes false.
            return deleteReceivableInvoices(session(), numbers) == ManualPurgeResult::Deleted;
        }
        std::vector<std::int32_t> numbers;
        for (const std::int64_t id : ids)
            numbers.push_back(static_cast<std::int32_t>(id));
        return deleteReceivableReceipts(session(), numbers) == ManualPurgeResult::Deleted;
    }

    // Deletes the row under the cursor, whether or not it is tagged.
    void deleteHighlighted(bool invoices)
    {
        ManualPurgeList& list = invoices ? invoices_ : receipts_;
        // Without a current row there is nothing to delete, so it ends before any question.
        const fw::BrowseRow* row = list.browse->currentRowValues();
        if (row == nullptr)
            return;
        // The id is copied out before the question and the reload, so the row pointer is not
        // needed once the list may have changed.
        const std::int64_t id =
            data::toWhole(row->values[static_cast<std::size_t>(list.browse->fieldIndex(list.idField))]);
        const std::string what = invoices ? "invoice" : "receipt";
        if (ask("Confirm Delete", "Are you sure you want to permanently delete this |" + what + " record?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        remove(invoices, {id});
        refresh();
    }

    // Passes all tagged ids of one list in a single call, so that one confirmation and one
    // all-or-none purge cover them.
    void deleteTagged(bool invoices)
    {
        ManualPurgeList& list = invoices ? invoices_ : receipts_;
        const std::string what = invoices ? "invoices" : "receipts";
        if (list.tags.entries().empty()) {
            ask("No Invoices Tagged", "You have not tagged any " + what + " for deletion.", MessageIcon::Information,
                "&OK");
            return;
        }
        if (ask("Confirm Delete", "Are you sure you want to permanently delete the tagged |" +
                                      std::string(invoices ? "invoice" : "receipt") + " records?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        // Copied to a list of their own, so the tags stay whole until the purge has succeeded.
        std::vector<std::int64_t> ids;
        for (const data::TagEntry& tag : list.tags.entries())
            ids.push_back(tag.id);
        if (!remove(invoices, ids)) {
            refresh();
            return; // told; nothing was removed and the tags stay
        }
        // Freed only after success and before the reload, so no tag is left for a record that is
        // gone.
        list.tags.free();
        refresh();
        ask("Process Complete", "Tagged " + what + " have been deleted.", MessageIcon::Information, "&OK");
    }

    ManualPurgeList invoices_;
    ManualPurgeList receipts_;
};

} // namespace

int ManualPurgeAR(data::Session& session, fw::WindowEnvironment& environment)
{
    // The customers are opened as well because both lists join them for the name. A table that
    // fails to open ends the procedure before a window is made.
    for (const data::TableDef* table : {&data::ARINV::def(), &data::ARRCPT::def(), &data::ARCUST::def()})
        if (session.manager(*table).tryOpen() != 0)
            return data::RequestCancelled;
    ManualPurgeARWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
