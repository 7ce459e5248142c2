#include "cormisc/utilities/purge/windows/ManualPurgeARWindow.h"

#include "cordata/Session.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/utilities/purge/ManualPurge.h"
#include "framework/WindowBase.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

struct ManualPurgeRow {
    std::int64_t id = 0;
    std::vector<std::string> cells; // after the tag column
};

std::string manualPurgeCustomer(data::Session& session, std::uint32_t customer)
{
    data::Table<data::ARCUST>& customers = session.access<data::ARCUST>();
    customers.clear();
    customers.rec().CUSTOMERID = customer;
    return customers.tryFetch(data::ARCUST::KeyCustomerID) == 0 ? clip(customers.rec().CustomerName.str()) : "";
}

// A formatted value without the blanks around it.
std::string manualPurgeText(const std::string& text)
{
    return clip(left(text, static_cast<int>(text.size())));
}

std::string manualPurgeDate(Date date)
{
    return date == 0 ? "" : manualPurgeText(format(Decimal(date), "@d1"));
}

// One tab's list, its tags and its four buttons.
struct ManualPurgeList {
    QTableWidget* table = nullptr;
    std::set<std::int64_t> tags;
    std::vector<ManualPurgeRow> rows;
};

class ManualPurgeARWindow : public CormiscWindow {
public:
    ManualPurgeARWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, ManualPurgeARName)
    {
        buildControls();
        setOkControl({});
        setCancelControl("?CLOSE");
        onAccepted("?TAGINVOICE", [this] { toggleTag(invoices_); });
        onAccepted("?TAGRECEIPT", [this] { toggleTag(receipts_); });
        onAccepted("?UNTAGINVOICES", [this] { untagAll(invoices_); });
        onAccepted("?UNTAGRECEIPTS", [this] { untagAll(receipts_); });
        onAccepted("?DELETEINVOICE", [this] { deleteHighlighted(true); });
        onAccepted("?DELETERECEIPT", [this] { deleteHighlighted(false); });
        onAccepted("?DELETETAGGEDINVOICES", [this] { deleteTagged(true); });
        onAccepted("?DELETETAGGEDRECEIPTS", [this] { deleteTagged(false); });
        refresh();
    }

private:
    QTableWidget* makeList(QWidget& page, const char* equate, const QStringList& headers)
    {
        auto* list = new QTableWidget(0, headers.size(), &page);
        setEquate(*list, equate);
        list->setHorizontalHeaderLabels(headers);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->verticalHeader()->hide();
        list->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
        list->setColumnWidth(0, 24); // the tag mark
        return list;
    }

    QWidget* makePage(QTabWidget& sheet, const char* title, ManualPurgeList& list, const char* equate,
                      const QStringList& headers, const char* const buttons[4][2])
    {
        auto* page = new QWidget(&sheet);
        list.table = makeList(*page, equate, headers);
        auto* row = new QHBoxLayout;
        for (int i = 0; i < 4; ++i)
            row->addWidget(makeButton(*page, buttons[i][0], buttons[i][1], "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(list.table, 1);
        layout->addLayout(row);
        sheet.addTab(page, QString::fromUtf8(title));
        return page;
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
        makePage(*sheet, "Purge Invoices", invoices_, "?BROWSE:1",
                 {"", "Record #", "Cust ID", "Name", "Invoice #", "Invoice Date", "Amount"}, invoiceButtons);
        makePage(*sheet, "Purge Receipts", receipts_, "?LIST",
                 {"", "Record #", "Cust ID", "Name", "Deposit Ref", "Receipt Date", "Amount"}, receiptButtons);
        QPushButton* close = makeButton(frame, "?CLOSE", "&Close", "Close Window", "");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(sheet, 1);
        layout->addLayout(buttons);
        frame.resize(760, 420);
    }

    void loadRows()
    {
        data::Session& s = session();
        invoices_.rows.clear();
        data::Table<data::ARINV>& invoices = s.access<data::ARINV>();
        std::vector<data::ARINV::Record> invoiceRows;
        invoices.clear();
        invoices.setFirst(data::ARINV::KeyInvoiceID);
        while (invoices.tryNext() == 0)
            invoiceRows.push_back(invoices.rec());
        for (const data::ARINV::Record& row : invoiceRows)
            invoices_.rows.push_back({row.InvoiceID,
                                      {std::to_string(row.InvoiceID), std::to_string(row.CustomerID),
                                       manualPurgeCustomer(s, row.CustomerID), clip(row.InvoiceNo.str()),
                                       manualPurgeDate(row.InvoiceDate), manualPurgeText(format(Decimal(row.Amount), "@n$21.2"))}});
        receipts_.rows.clear();
        data::Table<data::ARRCPT>& receipts = s.access<data::ARRCPT>();
        std::vector<data::ARRCPT::Record> receiptRows;
        receipts.clear();
        receipts.setFirst(data::ARRCPT::KeyReceiptNumber);
        while (receipts.tryNext() == 0)
            receiptRows.push_back(receipts.rec());
        for (const data::ARRCPT::Record& row : receiptRows)
            receipts_.rows.push_back(
                {row.ReceiptNumber,
                 {std::to_string(row.ReceiptNumber), std::to_string(row.CUSTOMERID),
                  manualPurgeCustomer(s, static_cast<std::uint32_t>(row.CUSTOMERID)), clip(row.DepositRef.str()),
                  manualPurgeDate(row.RECEIPTDATE), manualPurgeText(format(Decimal(row.Amount), "@n-21.2"))}});
    }

    void show(ManualPurgeList& list)
    {
        const int current = list.table->currentRow();
        list.table->setRowCount(static_cast<int>(list.rows.size()));
        for (int r = 0; r < static_cast<int>(list.rows.size()); ++r) {
            const ManualPurgeRow& row = list.rows[static_cast<std::size_t>(r)];
            list.table->setItem(r, 0, new QTableWidgetItem(list.tags.count(row.id) ? QStringLiteral("*") : QString()));
            for (std::size_t c = 0; c < row.cells.size(); ++c)
                list.table->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(QString::fromStdString(row.cells[c])));
        }
        if (!list.rows.empty())
            list.table->setCurrentCell(std::clamp(current, 0, static_cast<int>(list.rows.size()) - 1), 1);
    }

    void refresh()
    {
        loadRows();
        show(invoices_);
        show(receipts_);
    }

    const ManualPurgeRow* highlighted(ManualPurgeList& list)
    {
        const int row = list.table->currentRow();
        if (row < 0 || row >= static_cast<int>(list.rows.size()))
            return nullptr;
        return &list.rows[static_cast<std::size_t>(row)];
    }

    void toggleTag(ManualPurgeList& list)
    {
        if (const ManualPurgeRow* row = highlighted(list)) {
            if (!list.tags.erase(row->id))
                list.tags.insert(row->id);
            show(list);
        }
    }

    void untagAll(ManualPurgeList& list)
    {
        list.tags.clear();
        show(list);
    }

    int ask(const std::string& caption, const std::string& text, MessageIcon icon, const std::string& buttons)
    {
        Message message;
        message.caption = caption;
        message.text = text;
        message.icon = icon;
        message.buttons = buttons;
        message.defaultButton = buttons == "&Yes|&No" ? 2 : 1;
        return session().context().messages().ask(message);
    }

    void remove(bool invoices, const std::vector<std::int64_t>& ids)
    {
        if (invoices) {
            std::vector<std::uint32_t> numbers;
            for (const std::int64_t id : ids)
                numbers.push_back(static_cast<std::uint32_t>(id));
            deleteReceivableInvoices(session(), numbers);
        } else {
            std::vector<std::int32_t> numbers;
            for (const std::int64_t id : ids)
                numbers.push_back(static_cast<std::int32_t>(id));
            deleteReceivableReceipts(session(), numbers);
        }
    }

    void deleteHighlighted(bool invoices)
    {
        ManualPurgeList& list = invoices ? invoices_ : receipts_;
        const ManualPurgeRow* row = highlighted(list);
        if (row == nullptr)
            return;
        const std::int64_t id = row->id;
        const std::string what = invoices ? "invoice" : "receipt";
        if (ask("Confirm Delete", "Are you sure you want to permanently delete this |" + what + " record?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        remove(invoices, {id});
        list.tags.erase(id);
        refresh();
    }

    void deleteTagged(bool invoices)
    {
        ManualPurgeList& list = invoices ? invoices_ : receipts_;
        const std::string what = invoices ? "invoices" : "receipts";
        if (list.tags.empty()) {
            ask("No Invoices Tagged", "You have not tagged any " + what + " for deletion.", MessageIcon::Information,
                "&OK");
            return;
        }
        if (ask("Confirm Delete", "Are you sure you want to permanently delete the tagged |" +
                                      std::string(invoices ? "invoice" : "receipt") + " records?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        const std::vector<std::int64_t> ids(list.tags.begin(), list.tags.end());
        const bool deleted = [&] {
            if (invoices) {
                std::vector<std::uint32_t> numbers(ids.begin(), ids.end());
                return deleteReceivableInvoices(session(), numbers) == ManualPurgeResult::Deleted;
            }
            std::vector<std::int32_t> numbers(ids.begin(), ids.end());
            return deleteReceivableReceipts(session(), numbers) == ManualPurgeResult::Deleted;
        }();
        if (!deleted) {
            refresh();
            return; // told; nothing was removed and the tags stay
        }
        list.tags.clear();
        refresh();
        ask("Process Complete", "Tagged " + what + " have been deleted.", MessageIcon::Information, "&OK");
    }

    ManualPurgeList invoices_;
    ManualPurgeList receipts_;
};

} // namespace

int ManualPurgeAR(data::Session& session, fw::WindowEnvironment& environment)
{
    for (const data::TableDef* table : {&data::ARINV::def(), &data::ARRCPT::def(), &data::ARCUST::def()})
        if (session.manager(*table).tryOpen() != 0)
            return data::RequestCancelled;
    ManualPurgeARWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
