#pragma once
// The list set-up the overview windows share: a list of rows the window built itself, its
// columns, its kept layout in LBFMT with the "Reset column widths" button, its record count, the
// highlighted row, and the buttons that act on a row, which are off while the list is empty.
//
//   OverviewRowList<CustomerOverviewRow> customers(*this, *view, "?OVBrowseARCust");
//   customers.add("ARC:CustomerName", [](const auto& r) { return data::FieldValue(r.name); }, "...");
//   customers.setRowButtons({"?CHANGE", "?SENDEMAIL"}, "?SENDTO");
//   ... open(): customers.show(rows, false); customers.open();

#include "cordata/FieldValue.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "framework/BrowseQueue.h"
#include "framework/WindowBase.h"
#include "runtime/Queue.h"

#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

template <class Row>
class OverviewRowList {
public:
    OverviewRowList(fw::WindowBase& window, QTableView& view, std::string layoutName)
        : window_(window), view_(view), list_(std::make_unique<fw::BrowseQueue<Row>>(window, view, rows_)),
          layout_(std::make_unique<ListLayoutKeeper>(window, *list_, std::move(layoutName)))
    {
    }

    // A column named `name` showing what `read` gives, in the list format `format`.
    void add(const char* name, std::function<data::FieldValue(const Row&)> read, const char* format)
    {
        list_->addField(name, std::move(read));
        list_->addColumn(name, format);
    }
    // A value the rows carry without a column of their own; its field number.
    int carry(const char* name, std::function<data::FieldValue(const Row&)> read)
    {
        return list_->addField(name, std::move(read));
    }

    // The buttons that act on the highlighted row, and the list's send-to button ("" none).
    void setRowButtons(std::vector<std::string> equates, std::string sendTo = {})
    {
        rowButtons_ = std::move(equates);
        sendTo_ = std::move(sendTo);
    }

    // When the window has opened: the list opens and takes the user's kept layout.
    void open()
    {
        list_->open();
        layout_->restore();
        updateButtons();
    }
    // When the window closes.
    void store() { layout_->store(); }

    // The list shows `rows`; `reread` redraws a list that is open already.
    void show(const std::vector<Row>& rows, bool reread)
    {
        rows_.free();
        for (const Row& row : rows) {
            rows_.buffer = row;
            rows_.add();
        }
        if (reread)
            list_->resetFromView();
        updateButtons();
    }

    const Row* highlighted() const
    {
        const int row = list_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= rows_.entries().size())
            return nullptr;
        return &rows_.entries()[static_cast<std::size_t>(row)];
    }
    const std::vector<Row>& rows() const { return rows_.entries(); }

    void updateButtons()
    {
        const bool any = !rows_.entries().empty();
        for (const std::string& equate : rowButtons_)
            if (QWidget* button = window_.control(equate))
                button->setEnabled(any);
        if (!sendTo_.empty())
            updateSendToButton(window_, sendTo_.c_str(), view_);
    }

    fw::BrowseQueue<Row>& browse() { return *list_; }
    ListLayoutKeeper& layout() { return *layout_; }

private:
    fw::WindowBase& window_;
    QTableView& view_;
    Queue<Row> rows_;
    std::unique_ptr<fw::BrowseQueue<Row>> list_;
    std::unique_ptr<ListLayoutKeeper> layout_;
    std::vector<std::string> rowButtons_;
    std::string sendTo_;
};

} // namespace corlane::cormisc
