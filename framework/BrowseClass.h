#pragma once
// The browse list over a view: a primary table with up to five joined tables, read in one of
// the list's sort orders (a key of the primary table, or order terms such as
// "+UPPER(GLT:Account),-GLT:RecordID"), within a range and a filter, and read again when a
// reset field changes. Its Insert, Change and Delete buttons (and the Insert, Alt+I and Delete
// keys, Enter and double-click) run the list's update form with the request protocol; opened for
// select it answers with the chosen row in the record buffers, opened for view it runs no form.
//
//     BrowseClass browse(*this, *list, GLTRANS::def());
//     browse.addSortOrder(GLTRANS::KeyAccountNumber);
//     browse.addColumn("GLT:AccountNumber", "60L(2)|M~Account~@s12@");
//     browse.addColumn("GLT:Amount", "60R(2)|M~Amount~@n-15.2@");
//     browse.setUpdateProcedure([&] { UpdateGLTrans(session, environment); });
//     ... in the window's open step: browse.open();
//
// The buttons are the window's controls "?Insert", "?Change", "?Delete" and "?Select" unless
// setControls names others; open() gives them their actions, so a window that wants an action
// of its own on one of them sets it after open(), or leaves the control out of setControls.

#include "cordata/FieldValue.h"
#include "cordata/Predicate.h"
#include "cordata/View.h"
#include "framework/BrowseList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {

// The controls of a list's requests, by field equate; a blank equate: the list has none.
struct BrowseControls {
    std::string insert = "?Insert";
    std::string change = "?Change";
    std::string remove = "?Delete";
    std::string select = "?Select";
};

class BrowseClass : public BrowseList {
public:
    // A value read each time the list is read (a range value, a reset field, a bound name).
    using ValueSource = std::function<data::FieldValue()>;

    // The error code that the view-open warning quotes for a filter text that cannot be applied.
    static constexpr int FilterRefused = 800;

    BrowseClass(WindowBase& window, QAbstractItemView& list, const data::TableDef& primary);
    ~BrowseClass() override;

    const data::TableDef& primary() const { return primary_; }
    // Joins a table to the view (see View::join); the list keeps the joined row's record too.
    void join(const data::TableDef& table, int key, std::vector<data::JoinLink> links,
              data::JoinKind kind = data::JoinKind::Inner);
    // A field that the per-row hook fills; fields named otherwise are fields of the view's tables.
    int addComputedField(std::string_view name);
    // Whether `name` ("GLT:Account") is a field of a table of the view (a sortable column shows one).
    bool isViewField(std::string_view name) const;

    // ---- Sort orders (numbered from 1) ---------------------------------------------------------
    int addSortOrder(int key);
    int addSortOrder(std::string_view orderText);
    int sortOrder() const { return order_; }
    // Switches to another of the list's orders and reads the list again when it changed.
    void setSort(int order);
    // Called with the new order number whenever setSort switches (the sortable headers clear
    // their marks then).
    void onSortSwitched(std::function<void(int order)> handler) { sortSwitched_ = std::move(handler); }
    // Reads the list in `orderText` in place of the current order's own terms (a header sort).
    // False, with the problem and the order unchanged, when the text names no field of the view.
    bool replaceSort(std::string_view orderText, std::string& problem);
    // The current order's own terms again; the list is read again by resetSort.
    void restoreSort();
    // Reads the list again when `force` is set or a reset field changed.
    void resetSort(bool force);
    // The order in force as order terms ("+UPPER(GLT:Account),-GLT:RecordID").
    std::string sortText() const;
    // The locator follows the first term of the order in force.
    void setLocatorFromSort() { setLocator(locatorMode(), -1); }

    // ---- Range, filter, reset fields -----------------------------------------------------------
    // Only rows whose leading components of `key` (a key of the primary table) equal `fixed`,
    // and with `low` and `high` the next component between them. Read in the key's order, the
    // view ranges on the key; in any other order the range becomes a condition.
    void setRange(int key, std::vector<ValueSource> fixed);
    void setRange(int key, std::vector<ValueSource> fixed, ValueSource low, ValueSource high);
    void clearRange();
    void setFilter(data::Predicate filter);
    // A filter text of the original language, read each time the list is read; one the parser
    // refuses shows the view-open warning once and the list is read without it.
    void setFilter(std::string filterText);
    // A name that filter and order texts may use (a module value).
    void bindFilterName(std::string name, ValueSource value);
    void addResetField(ValueSource value);
    // Reads the list again when a reset field changed since it was read; answers whether it did.
    bool resetIfChanged();

    // Reads the list for the first time and hooks its request controls into the window; the
    // window calls it from its open step.
    void open() override;

    // ---- Requests ------------------------------------------------------------------------------
    // The update form, called with GLOBALREQUEST set and the row in the record buffers.
    void setUpdateProcedure(std::function<void()> form) { form_ = std::move(form); }
    // Called after the buffer is cleared for an insert: primes the fields the new row needs.
    void setPrimeRecord(std::function<void()> prime) { prime_ = std::move(prime); }
    void setControls(BrowseControls controls) { controls_ = std::move(controls); }
    bool askInsert();
    bool askChange();
    bool askDelete();
    // The current row into the record buffers, closing the window answering completed.
    bool selectCurrent();
    // The current row into the record buffers and the current rows of the table managers.
    bool fetchCurrent();
    // The request controls follow the window's request and the current row.
    void updateControls();

    bool takeListKey(int qtKey, Qt::KeyboardModifiers modifiers, const std::string& text) override;

protected:
    int openRows() override;
    int nextRow(BrowseRow& row) override;
    void closeRows() override;
    bool countRows(std::int64_t& count) override;
    bool storeCell(int row, int field, const std::string& text, const std::string& picture) override;
    int sortColumn() const override;
    void activate() override;
    void afterChange() override { updateControls(); }

private:
    struct Binding;
    struct Order {
        int key = -1;     // a key of the primary table, or
        std::string text; // order terms
    };
    struct Range {
        int key = -1;
        std::vector<ValueSource> fixed;
        ValueSource low;
        ValueSource high;
    };

    void resolveFields();
    data::FilterNames names() const;
    std::vector<data::OrderTerm> orderTerms(const std::string& text) const;
    void applyOrder();
    data::Predicate filterPredicate();
    data::Predicate rangePredicate() const;
    bool rangeOnOrderKey() const;
    void primeRange();
    void warnViewOpen(int code, const std::string& text);
    void fetchRow(const BrowseRow& row);
    bool runForm(std::uint8_t request, bool keepCurrent);
    bool pressControl(const std::string& equate);
    std::vector<data::FieldValue> resetValues() const;

    const data::TableDef& primary_;
    data::View view_;
    std::vector<const data::TableDef*> tables_; // the primary table first
    std::vector<std::string> computed_;
    std::vector<Binding> bindings_; // one per list field, once resolved
    std::vector<Order> orders_;
    int order_ = 0; // from 1; 0: stored order
    std::optional<std::string> replacement_;
    std::function<void(int)> sortSwitched_;
    std::optional<Range> range_;
    data::Predicate filter_;
    std::optional<std::string> filterText_;
    std::string refusedFilter_;
    std::vector<std::pair<std::string, ValueSource>> boundNames_;
    std::vector<ValueSource> resetFields_;
    std::vector<data::FieldValue> resetSeen_;
    std::function<void()> form_;
    std::function<void()> prime_;
    BrowseControls controls_;
};

} // namespace corlane::fw
