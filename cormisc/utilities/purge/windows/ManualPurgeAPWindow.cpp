#include "cormisc/utilities/purge/windows/ManualPurgeAPWindow.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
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
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

struct ManualPayableRow {
    std::uint32_t id = 0;
    std::vector<std::string> cells; // after the tag column
};

std::string manualPayableText(const std::string& text)
{
    return clip(left(text, static_cast<int>(text.size())));
}

std::string manualPayableVendor(data::Session& session, std::uint32_t vendor)
{
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = static_cast<std::int32_t>(vendor);
    return vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0 ? clip(vendors.rec().VendorName.str()) : "";
}

class ManualPurgeAPWindow : public CormiscWindow {
public:
    ManualPurgeAPWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, ManualPurgeAPName)
    {
        buildControls();
        setOkControl({});
        setCancelControl("?CLOSE");
        onAccepted("?TAG", [this] { toggleTag(); });
        onAccepted("?UNTAGALL", [this] {
            tags_.clear();
            show();
        });
        onAccepted("?DELETEHIGHLIGHTED", [this] { deleteHighlighted(); });
        onAccepted("?DELETETAGGED", [this] { deleteTagged(); });
        refresh();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Purge Individual Accounts Payable Invoices"));
        list_ = new QTableWidget(0, 8, &frame);
        setEquate(*list_, "?BROWSE:1");
        list_->setToolTip(QStringLiteral("Browsing the APInv file"));
        list_->setHorizontalHeaderLabels({"", "Record #", "Vendor ID", "Name", "Invoice No", "Invoice Date", "Amount",
                                          "Status"});
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
        list_->setColumnWidth(0, 24); // the tag mark
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?TAG", "&Tag / Untag", "", ""));
        buttons->addWidget(makeButton(frame, "?UNTAGALL", "&Untag all", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETETAGGED", "Delete Tagged Invoices", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETEHIGHLIGHTED", "Delete Highlighted Invoice", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?CLOSE", "&Close", "Close Window", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(820, 420);
    }

    void refresh()
    {
        data::Session& s = session();
        std::vector<data::APINV::Record> invoices;
        data::Table<data::APINV>& table = s.access<data::APINV>();
        table.clear();
        table.setFirst(data::APINV::KeyInvoiceID);
        while (table.tryNext() == 0)
            invoices.push_back(table.rec());
        rows_.clear();
        for (const data::APINV::Record& row : invoices)
            rows_.push_back({row.InvoiceID,
                             {std::to_string(row.InvoiceID), std::to_string(row.VendorID),
                              manualPayableVendor(s, row.VendorID), clip(row.InvoiceNo.str()),
                              row.INVOICEDATE == 0 ? "" : manualPayableText(format(Decimal(row.INVOICEDATE), "@d1")),
                              manualPayableText(format(Decimal(row.ApprovedAmount), "@n-15.2")),
                              clip(row.PayStatusFlag.str())}});
        show();
    }

    void show()
    {
        const int current = list_->currentRow();
        list_->setRowCount(static_cast<int>(rows_.size()));
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
            const ManualPayableRow& row = rows_[static_cast<std::size_t>(r)];
            list_->setItem(r, 0, new QTableWidgetItem(tags_.count(row.id) ? QStringLiteral("*") : QString()));
            for (std::size_t c = 0; c < row.cells.size(); ++c)
                list_->setItem(r, static_cast<int>(c) + 1, new QTableWidgetItem(QString::fromStdString(row.cells[c])));
        }
        if (!rows_.empty())
            list_->setCurrentCell(std::clamp(current, 0, static_cast<int>(rows_.size()) - 1), 1);
    }

    const ManualPayableRow* highlighted() const
    {
        const int row = list_->currentRow();
        return row < 0 || row >= static_cast<int>(rows_.size()) ? nullptr : &rows_[static_cast<std::size_t>(row)];
    }

    void toggleTag()
    {
        if (const ManualPayableRow* row = highlighted()) {
            if (!tags_.erase(row->id))
                tags_.insert(row->id);
            show();
        }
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

    void deleteHighlighted()
    {
        const ManualPayableRow* row = highlighted();
        if (row == nullptr)
            return;
        const std::uint32_t id = row->id;
        if (ask("Confirm Delete", "Are you sure you want to permanently delete this |invoice record?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        if (deletePayableInvoices(session(), {id}) == ManualPurgeResult::Deleted)
            tags_.erase(id);
        refresh();
    }

    void deleteTagged()
    {
        if (tags_.empty()) {
            ask("No Invoices Tagged", "You have not tagged any invoices for deletion.", MessageIcon::Information, "&OK");
            return;
        }
        if (ask("Confirm Delete", "Are you sure you want to permanently delete the tagged |invoice records?",
                MessageIcon::Question, "&Yes|&No") != 1)
            return;
        const std::vector<std::uint32_t> ids(tags_.begin(), tags_.end());
        if (deletePayableInvoices(session(), ids) != ManualPurgeResult::Deleted) {
            refresh();
            return; // told; nothing was removed and the tags stay
        }
        tags_.clear();
        refresh();
        ask("Process Complete", "Tagged invoices have been deleted.", MessageIcon::Information, "&OK");
    }

    QTableWidget* list_ = nullptr;
    std::vector<ManualPayableRow> rows_;
    std::set<std::uint32_t> tags_;
};

} // namespace

int ManualPurgeAP(data::Session& session, fw::WindowEnvironment& environment)
{
    for (const data::TableDef* table : {&data::APINV::def(), &data::APVENDOR::def()})
        if (session.manager(*table).tryOpen() != 0)
            return data::RequestCancelled;
    ManualPurgeAPWindow window(session, environment);
    return window.run();
}

} // namespace corlane::cormisc
