/*
 * Edits one to-do item on a working copy and writes it to the table only on OK. init() takes the
 * request and the row, show() fills the controls, take() reads them back, and save() inserts or
 * updates. The linked record is held only as an id in record_, which the picker sets and clearing
 * "With" resets; the name beside it is looked up from kind and id. A change is written only if the
 * row in the table still equals the copy made at the start. After a successful save, seven of the
 * fields are remembered for the history key.
 */
#include "cormisc/organiser/windows/ToDoWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/TODOLIST.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/ToDoEntityName.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/organiser/ToDoTime.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "framework/KeyCodes.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>


namespace corlane::cormisc {

namespace {

using data::TODOLIST;

// Pairs the wording in a list with the number stored in the item. show() searches by number and
// take() by text, so both must be unique within a table.
struct Choice {
    const char* text;
    int number;
};
constexpr Choice LoginChoices[] = {{"Never", 0}, {"Always", 1}, {"Only On Day Of", 2}};
// The numbers are minutes, so "2 Hours" is stored as 120. They go into an eight-bit field, which
// holds up to 255.
constexpr Choice TimedChoices[] = {{"None", 0}, {"15 Minutes", 15}, {"30 Minutes", 30}, {"1 Hour", 60}, {"2 Hours", 120}};

// The pickers of the linked kinds; each answers 1 with its record in this thread's buffer.
constexpr const char* PickerOf(std::string_view kind)
{
    // An unknown kind gives an empty string, not null, so lookUp() can test the first character
    // directly.
    return kind == "Contact"    ? "BROWSECMMASTER"
           : kind == "Customer" ? "BROWSEARCUST"
           : kind == "Vendor"   ? "BROWSEAPVENDOR"
           : kind == "Employee" ? "BROWSEPREMP"
           : kind == "Equipment" ? "BROWSEEQHEADER"
                                 : "";
}

// The minute shows with two digits ("05").
class TwoDigitSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Only the display is padded: 5 shows as "05", while value() still gives 5.
    QString textFromValue(int value) const override { return QString::number(value).rightJustified(2, QLatin1Char('0')); }
};

// The date field's keys (F2 and the shortcut keys ";", "[", "]", "'", "D", "H", "K", "M", "T",
// "W", "Y" and the keypad's "+" and "-"), handed to the form instead of the field.
class DateKeyFilter : public QObject {
public:
    explicit DateKeyFilter(std::function<bool(int)> key) : key_(std::move(key)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true ends the event here, so the date field never sees a key the form has
        // used. Keys the form declines, and events of other types, take their normal way to the
        // field.
        if (event->type() == QEvent::KeyPress && key_(fw::runtimeKeyCode(*static_cast<QKeyEvent*>(event))))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int)> key_;
};

// These are runtime key codes, not Qt's, so a key must go through runtimeKeyCode() before it is
// compared. F2 is not in the list because dateKey() deals with it first.
bool isDateKey(int keyCode)
{
    // Runtime key codes: ; [ ] ' then D H K M T W Y, then the keypad's + and -.
    for (int code : {186, 219, 221, 222, 68, 72, 75, 77, 84, 87, 89, 107, 109})
        if (keyCode == code)
            return true;
    return false;
}

// The fields the history key Ctrl+H serves.
constexpr const char* ToDoHistoryFields[] = {"TDL:TYPE",   "TDL:PRIORITY", "TDL:WITHENTITY", "TDL:ENTITYTYPE",
                                             "TDL:DATE",   "TDL:DETAILS",  "TDL:STATUS"};

// Compares the fields with content and leaves out RecordID, by which the row was fetched. A field
// added to the item must be added here as well, or another station's change to it would go
// unnoticed.
bool sameItem(const TODOLIST::Record& a, const TODOLIST::Record& b)
{
    return a.UserID == b.UserID && a.Type == b.Type && a.Priority == b.Priority && a.WithEntity == b.WithEntity &&
           a.EntityType == b.EntityType && a.EntityID == b.EntityID && a.Date == b.Date && a.Time == b.Time &&
           a.Details == b.Details && a.Status == b.Status && a.LoginReminder == b.LoginReminder &&
           a.TimedReminder == b.TimedReminder;
}

class ToDoForm : public CormiscWindow {
public:
    ToDoForm(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "UpdateToDoList"), registry_(registry)
    {
        buildControls();
        setOkControl("?OK");
        setCancelControl("?CANCEL");
        setHelpTopic("UpdateToDoList");
        setHelpPage("html/ZU_ToDoList.htm");
        onAlertKey(fw::CtrlKeyCode + fw::letterKeyCode('H'), [this] {
            recallHistory();
            return fw::Level::Benign;
        });
    }

protected:
    fw::Level init() override
    {
        // Kept in a member because lookUp() later overwrites GLOBALREQUEST with the picker's own
        // request. From here on the form asks request_ only.
        request_ = session().thread().GLOBALREQUEST;
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        auto& items = session().access<TODOLIST>();
        // Without the table there is nothing to edit, so a failed open ends the form before the
        // controls are filled.
        if (items.open() != 0)
            return fw::Level::Fatal;
        // A new item starts from a cleared row with the current user as owner and today as its
        // date. For a change or view, the row already in the buffer is used.
        if (request_ == data::InsertRecord) {
            items.clear();
            TODOLIST::Record& item = items.rec();
            item.UserID = session().globals().USERID.str();
            item.Type = "Task";
            item.Priority = "Medium";
            item.Date = session().context().today();
            item.Status = "Active";
        }
        // Two copies: record_ follows the editing, while original_ stays as read, so that save()
        // has something to compare with. The table's buffer isn't relied on while the form is
        // open.
        record_ = items.rec();
        original_ = record_;
        window().setWindowTitle(QString::fromUtf8(request_ == data::InsertRecord   ? "Adding a To-Do Item"
                                                  : request_ == data::ChangeRecord ? "Changing a To-Do Item"
                                                                                   : "Viewing a To-Do Item"));
        show(record_);
        return fw::Level::Benign;
    }

    fw::Level takeCompleted() override
    {
        // Viewing has nothing to write, so it neither saves nor touches the history.
        if (request_ == data::ViewRecord)
            return WindowBase::takeCompleted();
        // Starting from a copy of record_ keeps the fields that have no control, such as UserID
        // and RecordID. If the save fails, record_ is unchanged and the user can try again.
        TODOLIST::Record item = record_;
        take(item);
        // Notify is returned in place of the base's completion, so a failed save doesn't complete
        // the form. The history is stored only after success, so it holds only values that were
        // really saved.
        if (save(item) != 0)
            return fw::Level::Notify;
        saveHistory();
        return WindowBase::takeCompleted();
    }

    // Adding or changing, Cancel always asks before the changes are dropped.
    fw::Level takeCancelled() override
    {
        if (request_ == data::ViewRecord)
            return WindowBase::takeCancelled();
        Message question;
        question.text = "Are you sure you want to cancel?";
        question.caption = "Confirm Cancel";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // Both Enter and Escape lead to the second button, "No". Only answer 1, "Yes", closes the
        // form.
        question.defaultButton = 2;
        question.escapeButton = 2;
        if (session().context().messages().ask(question) != 1)
            return fw::Level::Notify;
        close(data::RequestCancelled);
        return fw::Level::Benign;
    }

private:
    void show(const TODOLIST::Record& item)
    {
        // Qt selects the matching entry of such a list, and a text not in the list leaves the
        // selection where it was.
        type_->setCurrentText(QString::fromStdString(clip(item.Type)));
        const std::string priority = clip(item.Priority);
        high_->setChecked(priority == "High");
        medium_->setChecked(priority == "Medium");
        low_->setChecked(priority == "Low");
        // When this changes the box, withChanged() runs at once, before the kind below is set.
        // That is why the name is shown again further down.
        with_->setChecked(item.WithEntity != 0);
        kind_->setCurrentText(QString::fromStdString(clip(item.EntityType)));
        // Setting an unchecked box to unchecked sends no signal, so withChanged() doesn't run and
        // a leftover id has to be dropped here.
        if (item.WithEntity == 0)
            record_.EntityID = 0;
        showName();
        date_->setDate(QDate(yearOf(item.Date), monthOf(item.Date), dayOf(item.Date)));
        // A time of 0 stands for no time. The clock fields are filled all the same, but take()
        // ignores them while the box is off.
        time_->setChecked(item.Time != 0);
        const ToDoClock clock = splitToDoTime(item.Time);
        hour_->setValue(clock.hour);
        minute_->setValue(clock.minute);
        ampm_->setCurrentText(QString::fromStdString(clock.ampm));
        details_->setPlainText(QString::fromStdString(item.Details.str()));
        status_->setCurrentText(QString::fromStdString(clip(item.Status)));
        for (const Choice& c : LoginChoices)
            if (c.number == item.LoginReminder)
                login_->setCurrentText(QString::fromUtf8(c.text));
        for (const Choice& c : TimedChoices)
            if (c.number == item.TimedReminder)
                timed_->setCurrentText(QString::fromUtf8(c.text));
        const bool view = request_ == data::ViewRecord;
        for (QWidget* control :
             std::initializer_list<QWidget*>{type_, kind_, lookup_, calendar_, ampm_, status_, login_, timed_})
            control->setEnabled(!view);
        date_->setReadOnly(view);
        // Has to come last: the loop above enables the controls by the view mode alone, and this
        // switches kind, lookup and AM/PM off again where their box is not checked.
        enableParts();
    }

    // The counterpart of show(). It changes only the record passed in, and takes EntityID from
    // record_ because the window holds just the name.
    void take(TODOLIST::Record& item) const
    {
        item.Type = type_->currentText().toStdString();
        // With none of the three checked, the priority is stored blank.
        item.Priority = high_->isChecked() ? "High" : low_->isChecked() ? "Low" : medium_->isChecked() ? "Medium" : "";
        item.WithEntity = with_->isChecked() ? 1 : 0;
        item.EntityType = kind_->currentText().toStdString();
        item.EntityID = record_.EntityID;
        const QDate date = date_->date();
        item.Date = makeDate(date.month(), date.day(), date.year());
        // The clock counts only when the box is on: 12, 5 and "PM" are joined into one time, while
        // the same values with the box off store 0.
        item.Time = time_->isChecked() ? joinToDoTime({hour_->value(), minute_->value(), ampm_->currentText().toStdString()}) : 0;
        item.Details = details_->toPlainText().toStdString();
        item.Status = status_->currentText().toStdString();
        for (const Choice& c : LoginChoices)
            if (login_->currentText() == QString::fromUtf8(c.text))
                item.LoginReminder = static_cast<std::uint8_t>(c.number);
        for (const Choice& c : TimedChoices)
            if (timed_->currentText() == QString::fromUtf8(c.text))
                item.TimedReminder = static_cast<std::uint8_t>(c.number);
    }

    // Inserts the new item, or writes the changed one back when no other station changed it since.
    int save(const TODOLIST::Record& item)
    {
        // Answers 0 when the row was written, a table code when a table call failed, and -1 when
        // another station's change stands in the way.
        auto& items = session().access<TODOLIST>();
        if (request_ == data::InsertRecord) {
            items.clear();
            if (int code = items.primeAutoInc())
                return code;
            // Copying the whole item would overwrite the number just reserved, so it is set aside
            // and put back. If 57 was reserved, the item's own RecordID would otherwise replace
            // it.
            const std::int32_t id = items.rec().RecordID;
            items.rec() = item;
            items.rec().RecordID = id;
            return items.insert();
        }
        items.clear();
        // The row is read afresh by its number, because the buffer can't show what was written
        // since the form opened. A failed fetch, for instance of a row deleted meanwhile, ends the
        // save.
        items.rec().RecordID = original_.RecordID;
        if (int code = items.fetch(TODOLIST::KeyRecordID))
            return code;
        if (!sameItem(items.rec(), original_)) {
            Message message;
            message.text = "This item was changed by another station.|Close the form and open it again.";
            message.caption = "Record Changed";
            message.icon = MessageIcon::Exclamation;
            session().context().messages().ask(message);
            return -1;
        }
        items.rec() = item;
        return items.update();
    }

    // The name is always derived from the kind shown and the id held, so this must follow a change
    // to either. With the box off it is blank; longer names are cut to 60 characters.
    void showName()
    {
        const std::string name = with_->isChecked() ? toDoEntityName(session(), kind_->currentText().toStdString(),
                                                                     record_.EntityID)
                                                    : std::string();
        name_->setText(QString::fromStdString(name.substr(0, 60)));
    }

    // Kind and lookup need both an editable form and the "With" box. Each handler that alters a
    // box calls this afterwards.
    void enableParts()
    {
        const bool view = request_ == data::ViewRecord;
        kind_->setEnabled(!view && with_->isChecked());
        lookup_->setEnabled(!view && with_->isChecked());
        hour_->setEnabled(time_->isChecked());
        minute_->setEnabled(time_->isChecked());
        ampm_->setEnabled(!view && time_->isChecked());
    }

    // Clearing "With" drops the link and the name but keeps the kind.
    void withChanged()
    {
        if (!with_->isChecked())
            record_.EntityID = 0;
        showName();
        enableParts();
    }

    void lookUp()
    {
        const std::string kind = kind_->currentText().toStdString();
        const char* picker = PickerOf(kind);
        if (*picker == '\0')
            return;
        // The picker finds its request in the thread, so it is set just before the call. If the
        // call fails or the user picks nothing, the existing link is kept.
        session().thread().GLOBALREQUEST = data::SelectRecord;
        if (!registry_.call(picker, session(), environment()) || session().thread().GLOBALRESPONSE != data::RequestCompleted)
            return;
        // Read at once, while the picker's record is still in the buffer.
        record_.EntityID = chosenId(kind);
        showName();
    }

    std::int32_t chosenId(const std::string& kind);

    // The framework's calendar, opened on the date shown; a day picked is shown.
    void pickDate()
    {
        const QDate shown = date_->date();
        // The variable serves both ways: it opens the calendar on the shown day and receives the
        // chosen one. If nothing is chosen, the field isn't touched.
        Date date = makeDate(shown.month(), shown.day(), shown.year());
        if (environment().dialogs().chooseDate("Select a Date", date))
            date_->setDate(QDate(yearOf(date), monthOf(date), dayOf(date)));
    }

    // True means the key is used up. F2 is used up even when the calendar button is disabled,
    // while a shortcut on a read-only date is left to the field.
    bool dateKey(int keyCode)
    {
        if (keyCode == fw::F2KeyCode) {
            if (calendar_->isEnabled())
                press("?POPCALENDAR");
            return true;
        }
        if (!isDateKey(keyCode) || date_->isReadOnly())
            return false;
        const QDate shown = date_->date();
        // The key is passed as its code in decimal text, so "T" arrives as "84". The calculation
        // starts from the shown date, with today supplied for keys that need it.
        const Date moved = EDITDATE(makeDate(shown.month(), shown.day(), shown.year()), std::to_string(keyCode),
                                    session().context().today());
        date_->setDate(QDate(yearOf(moved), monthOf(moved), dayOf(moved)));
        return true;
    }

    // ---- The history key: what each field held in the item this form saved last (per thread) --

    std::string historyName(std::string_view field) const { return procedureName() + "|" + std::string(field); }

    std::vector<QWidget*> controlsOf(std::string_view field) const
    {
        if (field == "TDL:TYPE")
            return {type_};
        if (field == "TDL:PRIORITY")
            return {high_, medium_, low_};
        if (field == "TDL:WITHENTITY")
            return {with_};
        if (field == "TDL:ENTITYTYPE")
            return {kind_};
        if (field == "TDL:DATE")
            return {date_};
        if (field == "TDL:DETAILS")
            return {details_};
        return {status_};
    }

    // The text must be one that showHistoryText() can read back: the box becomes "1" or "0", and
    // the date uses the ISO form, which doesn't depend on the display format.
    std::string historyText(std::string_view field) const
    {
        if (field == "TDL:TYPE")
            return type_->currentText().toStdString();
        if (field == "TDL:PRIORITY")
            return high_->isChecked() ? "High" : low_->isChecked() ? "Low" : medium_->isChecked() ? "Medium" : "";
        if (field == "TDL:WITHENTITY")
            return with_->isChecked() ? "1" : "0";
        if (field == "TDL:ENTITYTYPE")
            return kind_->currentText().toStdString();
        if (field == "TDL:DATE")
            return date_->date().toString(Qt::ISODate).toStdString();
        if (field == "TDL:DETAILS")
            return details_->toPlainText().toStdString();
        return status_->currentText().toStdString();
    }

    void showHistoryText(std::string_view field, const std::string& text)
    {
        const QString value = QString::fromStdString(text);
        if (field == "TDL:TYPE")
            type_->setCurrentText(value);
        else if (field == "TDL:PRIORITY") {
            // The three buttons exclude one another, so checking the matching one clears the
            // others.
            high_->setChecked(text == "High");
            medium_->setChecked(text == "Medium");
            low_->setChecked(text == "Low");
        } else if (field == "TDL:WITHENTITY")
            with_->setChecked(text == "1");
        else if (field == "TDL:ENTITYTYPE") {
            kind_->setCurrentText(value);
            // Selecting a kind in code doesn't emit activated, so the name is refreshed by hand.
            // The "With" box above needs no such call, since its toggled signal comes for changes
            // made in code too.
            showName();
        } else if (field == "TDL:DATE")
            date_->setDate(QDate::fromString(value, Qt::ISODate));
        else if (field == "TDL:DETAILS")
            details_->setPlainText(value);
        else
            status_->setCurrentText(value);
    }

    // Time, reminders and the linked id are not in the list, so they are not brought back. A later
    // save overwrites the earlier texts.
    void saveHistory()
    {
        for (const char* field : ToDoHistoryFields)
            session().fieldHistory()[historyName(field)] = historyText(field);
    }

    // Ctrl+H in a field it serves brings back what the field held in the item saved last; before
    // the first save, and in a field that cannot be changed, it changes nothing.
    void recallHistory()
    {
        // The focus can be in another window or nowhere. The form's own last focused widget is
        // used then.
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || focused->window() != &window())
            focused = window().focusWidget();
        if (focused == nullptr || request_ == data::ViewRecord)
            return;
        for (const char* field : ToDoHistoryFields)
            for (QWidget* control : controlsOf(field)) {
                // The focus may be on an inner part of a control, such as the edit line of the
                // date field, so ancestors count as a match.
                if (control != focused && !control->isAncestorOf(focused))
                    continue;
                const auto saved = session().fieldHistory().find(historyName(field));
                // Kind, for example, is disabled while "With" is off, and then keeps its value.
                // The return below ends the search at the first match, so one press restores at
                // most one field.
                if (saved != session().fieldHistory().end() && control->isEnabled())
                    showHistoryText(field, saved->second);
                return;
            }
    }

    // Gives back the same pointer with its own type, so a control can be created, named and stored
    // in one statement.
    template <class Widget>
    Widget* add(Widget* widget, const char* equate)
    {
        setEquate(*widget, equate);
        return widget;
    }

    void buildControls();

    // Held by reference, so the registry must outlive the form.
    const fw::ProcedureRegistry& registry_;
    std::uint8_t request_ = 0;
    TODOLIST::Record record_{};   // the item as the form edits it
    TODOLIST::Record original_{}; // the item as it was read, to see whether another station changed it
    QComboBox* type_ = nullptr;
    QRadioButton* high_ = nullptr;
    QRadioButton* medium_ = nullptr;
    QRadioButton* low_ = nullptr;
    QCheckBox* with_ = nullptr;
    QComboBox* kind_ = nullptr;
    QPushButton* lookup_ = nullptr;
    QLabel* name_ = nullptr;
    QDateEdit* date_ = nullptr;
    QPushButton* calendar_ = nullptr;
    // The filter has no Qt parent, so this member owns it. It calls back into the form and is
    // destroyed before the base; Qt then drops it from the date field by itself.
    std::unique_ptr<DateKeyFilter> dateKeys_;
    QCheckBox* time_ = nullptr;
    QSpinBox* hour_ = nullptr;
    QSpinBox* minute_ = nullptr;
    QComboBox* ampm_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    QComboBox* status_ = nullptr;
    QComboBox* login_ = nullptr;
    QComboBox* timed_ = nullptr;
};

} // namespace

} // namespace corlane::cormisc

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/PREMP.h"

namespace corlane::cormisc {

namespace {

// Each kind keeps its id in a different table and column. The last line serves Equipment; lookUp()
// has already turned away kinds without a picker, so no other kind arrives there.
std::int32_t ToDoForm::chosenId(const std::string& kind)
{
    data::Session& s = session();
    if (kind == "Contact")
        return static_cast<std::int32_t>(s.rec<data::CMMASTER>().RecordID);
    if (kind == "Customer")
        return static_cast<std::int32_t>(s.rec<data::ARCUST>().CUSTOMERID);
    if (kind == "Vendor")
        return s.rec<data::APVENDOR>().VendorID;
    if (kind == "Employee")
        return static_cast<std::int32_t>(s.rec<data::PREMP>().EmployeeID);
    return s.rec<data::EQHEADER>().RecordID;
}

void ToDoForm::buildControls()
{
    // The window is parent and owner of every control, so the members are plain pointers. Qt's tab
    // order follows creation by default, so moving these statements can change it.
    QDialog& frame = window();
    frame.setWindowTitle(QStringLiteral("Form ToDoList"));
    type_ = add(new QComboBox(&frame), "?TDL:TYPE");
    type_->addItems({"Call", "Email", "Meeting", "Appointment", "Task"});
    // Radio buttons with the same parent exclude one another in Qt. Another radio button placed
    // directly on this window would join the group and needs one of its own.
    high_ = add(new QRadioButton(QStringLiteral("High"), &frame), "?TDL:PRIORITY:HIGH");
    medium_ = add(new QRadioButton(QStringLiteral("Medium"), &frame), "?TDL:PRIORITY:MEDIUM");
    low_ = add(new QRadioButton(QStringLiteral("Low"), &frame), "?TDL:PRIORITY:LOW");
    with_ = add(new QCheckBox(QStringLiteral("With"), &frame), "?TDL:WITHENTITY");
    // Comes for clicks and for changes made in code, so show() and the history key also pass
    // through withChanged().
    QObject::connect(with_, &QCheckBox::toggled, [this](bool) { withChanged(); });
    kind_ = add(new QComboBox(&frame), "?TDL:ENTITYTYPE");
    kind_->addItems({"Contact", "Customer", "Vendor", "Employee", "Equipment"});
    // Comes only when the user chooses. Code that sets the kind must call showName() itself.
    QObject::connect(kind_, &QComboBox::activated, [this](int) { showName(); });
    lookup_ = add(new QPushButton(QStringLiteral("..."), &frame), "?ENTITYLOOKUP");
    onAccepted("?ENTITYLOOKUP", [this] { lookUp(); });
    name_ = add(new QLabel(&frame), "?LOC:ENTITYNAME");
    date_ = add(new QDateEdit(&frame), "?TDL:DATE");
    date_->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    calendar_ = add(new QPushButton(&frame), "?POPCALENDAR");
    setIconImage(*calendar_, "calendar.ico");
    onAccepted("?POPCALENDAR", [this] { pickDate(); });
    dateKeys_ = std::make_unique<DateKeyFilter>([this](int keyCode) { return dateKey(keyCode); });
    // Installed on the date field alone, so the shortcut letters remain ordinary typing in the
    // details.
    date_->installEventFilter(dateKeys_.get());
    time_ = add(new QCheckBox(QStringLiteral("Time"), &frame), "?LOC:TIME");
    QObject::connect(time_, &QCheckBox::toggled, [this](bool) { enableParts(); });
    hour_ = add(new QSpinBox(&frame), "?LOC:HOUR");
    // The spin box keeps its value within the limits, so take() can hand on the hour and minute
    // without checking them.
    hour_->setRange(1, 12);
    minute_ = add(new TwoDigitSpinBox(&frame), "?LOC:MINUTE");
    minute_->setRange(0, 59);
    ampm_ = add(new QComboBox(&frame), "?LOC:AMPM");
    ampm_->addItems({"AM", "PM"});
    details_ = add(new QPlainTextEdit(&frame), "?TDL:DETAILS");
    status_ = add(new QComboBox(&frame), "?TDL:STATUS");
    status_->addItems({"Active", "Inactive", "Done"});
    login_ = add(new QComboBox(&frame), "?LOC:LOGINREMINDER");
    // Filled from the same table that show() and take() search, so the wording in the list and the
    // stored numbers can't drift apart.
    for (const Choice& c : LoginChoices)
        login_->addItem(QString::fromUtf8(c.text));
    timed_ = add(new QComboBox(&frame), "?LOC:TIMEDREMINDER");
    for (const Choice& c : TimedChoices)
        timed_->addItem(QString::fromUtf8(c.text));
    auto* ok = add(new QPushButton(QStringLiteral("&OK"), &frame), "?OK");
    ok->setDefault(true);
    auto* cancel = add(new QPushButton(QStringLiteral("&Cancel"), &frame), "?CANCEL");
    auto* help = add(new QPushButton(QStringLiteral("&Help"), &frame), "?HELP");
    onAccepted("?HELP", [this] { openHelp(); });

    auto* priorities = new QHBoxLayout;
    priorities->addWidget(high_);
    priorities->addWidget(medium_);
    priorities->addWidget(low_);
    auto* link = new QHBoxLayout;
    link->addWidget(with_);
    link->addWidget(kind_);
    link->addWidget(lookup_);
    // The name takes the spare width, so the controls before it keep their size.
    link->addWidget(name_, 1);
    auto* clock = new QHBoxLayout;
    clock->addWidget(time_);
    clock->addWidget(hour_);
    clock->addWidget(new QLabel(QStringLiteral(":"), &frame));
    clock->addWidget(minute_);
    clock->addWidget(ampm_);
    clock->addStretch(1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Type"), type_);
    form->addRow(QStringLiteral("Priority"), priorities);
    form->addRow(QString(), link);
    auto* day = new QHBoxLayout;
    day->addWidget(date_);
    day->addWidget(calendar_);
    day->addStretch(1);
    form->addRow(QStringLiteral("Date"), day);
    form->addRow(QString(), clock);
    form->addRow(QStringLiteral("Details"), details_);
    form->addRow(QStringLiteral("Status"), status_);
    form->addRow(QStringLiteral("Login Reminder"), login_);
    form->addRow(QStringLiteral("Timed Reminder"), timed_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(&frame);
    layout->addLayout(form);
    layout->addLayout(buttons);
    frame.resize(520, 480);
}

} // namespace

void UpdateToDoList(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    ToDoForm form(session, environment, registry);
    form.run();
}

} // namespace corlane::cormisc
