#pragma once
// The update form: the window manager as a form over one record of a table, with its related
// records through the table's relation manager. The request it is called with decides what it
// does:
//   1 insert  the caller primed the record buffer; the form primes the auto-increment key,
//             shows the record, and OK adds it
//   2 change  the caller read the row into the buffer (its manager's current row); OK writes it
//             back, unless another station changed the row since it was read
//   3 delete  asks "Are you sure you wish to delete the|highlighted record?" before the window
//             opens, and deletes the row with its related rows on Yes
//   6 view    shows the record read-only; OK and Cancel only close (cancelled)
// A form set view-only refuses 1, 2 and 3 with the framework's messages (the window base does).
//
// Controls named by a field equate of the table ("GLT:Description" for ?GLT:Description) are
// bound to the field when the form starts: they show it through its picture and are accepted
// back into the buffer when the user leaves them and, all of them again, on OK. bind() names a
// picture of a control's own, or binds a control named otherwise.
//
// A history field (addHistoryField: an entry, a text, a check box or a drop list) remembers, per
// thread, what it held when the form last saved a record; the form's history key in the field
// (Ctrl+H unless the form names another) brings that value back.

#include "framework/FieldHistory.h"
#include "framework/KeyCodes.h"
#include "framework/UpdateFormBinding.h"
#include "framework/UpdateFormSnapshot.h"
#include "framework/WindowBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class TableManager;
}

namespace corlane::fw {

// The window's title by request.
struct FormTitles {
    std::string insert = "Record Will Be Added";
    std::string change = "Record Will Be Changed";
    std::string remove = "Record Will Be Deleted";
    std::string view = "View Record";
};

class UpdateForm : public WindowBase {
public:
    UpdateForm(data::Session& session, WindowEnvironment& environment, std::string procedureName,
               const data::TableDef& table);

    const data::TableDef& table() const { return table_; }
    data::TableManager& manager();

    void setTitles(FormTitles titles) { titles_ = std::move(titles); }
    // Binds the control named by `equate` to the field `field` ("GLT:Amount"; blank: the field
    // the equate names), shown through `picture` (blank: the field's default picture). Throws
    // std::invalid_argument for a field the table does not have.
    void bind(std::string_view equate, std::string_view field = {}, std::string picture = {});
    // A check box's stored values when they are not "1" and "0".
    void setCheckValues(std::string_view equate, std::string checked, std::string unchecked);

    // The history key in the entry (or multi-line text) named by `equate` recalls the text it held when this form last saved a
    // record (insert or change) on the same session; before the first save it changes nothing.
    void addHistoryField(std::string_view equate) { history_.add(equate); }
    // The history key in the runtime's key codes (Ctrl+` is 704), in place of Ctrl+H; set before
    // the first addHistoryField, which binds the key.
    void setHistoryKey(int keyCode) { history_.setKey(keyCode); }

    // Insert in series: after each stored row the buffer is cleared, `prime` fills the next row,
    // its auto-increment key is drawn and the form stays open for it. Cancel then closes the
    // form, answering completed once a row of the series was stored.
    void setInsertInSeries(std::function<void()> prime) { primeNext_ = std::move(prime); }
    int storedInSeries() const { return storedInSeries_; }

    // Every bound control shows the buffer's value.
    void display();
    // Every bound control's value into the buffer; false when one does not fit its field (that
    // control then has the focus and the user has been told).
    bool acceptAll();

protected:
    Level init() override;
    Level takeAccepted(QWidget& control) override;
    Level takeCompleted() override;
    Level takeCancelled() override;
    // Called on OK after every field was accepted, before the record is written; a form refuses
    // the save by answering false (after telling the user why).
    virtual bool validate() { return true; }

private:
    FieldBinding* bindingOf(const QWidget& control);
    void bindByEquates();
    bool accept(FieldBinding& binding);
    Level deleteRecord();
    bool insertRecord();
    Level startNextInSeries();
    bool changeRecord();
    bool haveCurrentRow();
    void setReadOnly();

    const data::TableDef& table_;
    FormTitles titles_;
    std::vector<FieldBinding> bindings_;
    FieldHistory history_{*this};
    RecordSnapshot whenRead_;
    std::int64_t rowId_ = 0;
    std::function<void()> primeNext_;
    int storedInSeries_ = 0;
};

} // namespace corlane::fw
