#include "cormisc/organiser/windows/ToDoWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/TODOLIST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/ToDoEntityName.h"
#include "cormisc/organiser/ToDoFilter.h"
#include "cormisc/organiser/ToDoTime.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseClass.h"
#include "framework/SortHeaderClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

using data::TODOLIST;

// Gives the time as hour, two-digit minute and the am/pm part, or nothing for 0, which stands for
// no time. The minute is padded by adding 100 and dropping the first digit: 5 becomes 105 and then
// 05, and 30 becomes 130 and then 30.
std::string toDoListTimeText(Time stored)
{
    if (stored == 0)
        return {};
    const ToDoClock clock = splitToDoTime(stored);
    return std::to_string(clock.hour) + ":" + std::to_string(100 + clock.minute).substr(1) + " " + clock.ampm;
}

// The to-do items over TODOLIST; a double-click or Enter and every reading are the window's.
class ToDoBrowse : public fw::BrowseClass {
public:
    using BrowseClass::BrowseClass;
    // Both callbacks are optional and are tested before use. The window sets them at the end of
    // buildList, so events before that are passed over.
    std::function<void()> activated;
    std::function<void()> changed;

protected:
    // The base method is not called, so what happens on activation is up to the callback alone.
    void activate() override
    {
        if (activated)
            activated();
    }
    void afterChange() override
    {
        // The base finishes its own work first, so the callback sees the browse as it stands after
        // the change.
        BrowseClass::afterChange();
        if (changed)
            changed();
    }
};

class ToDoListWindow : public CormiscWindow {
public:
    ToDoListWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "BrowseToDoList"), registry_(registry)
    {
        buildControls();
        setCancelControl("?CLOSE");
        setHelpTopic("BrowseToDoList");
        setHelpPage("html/ZU_ToDoList.htm");
    }

protected:
    fw::Level init() override
    {
        // Kept in a member because runForm later overwrites GLOBALREQUEST with the form's request,
        // while the view checks need the one this list was opened with.
        request_ = session().thread().GLOBALREQUEST;
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        auto& users = session().access<data::USERFILE>();
        // The user IDs are added in key order after the choice for all users, which buildControls
        // put first. If the table cannot be opened, that choice stays the only one and the window
        // still opens.
        if (users.open() == 0 && users.setFirst(data::USERFILE::KeyUserID) == 0)
            while (users.tryNext() == 0)
                user_->addItem(QString::fromStdString(clip(users.rec().UserID)));
        columns_.init();
        columns_.addList(*list_);
        // The list keeps Enter and the arrow keys for itself.
        keys().addException("?BROWSE:1");
        return fw::Level::Benign;
    }

    void open() override
    {
        // The browse is opened before the header sorting is attached to it. No filter is set here,
        // so the boxes take effect from the first pick on.
        browse_->open();
        // A header press sorts by its column; the item's number breaks ties.
        sortHeader_.init(*browse_, browse_.get(), TODOLIST::KeyRecordID);
        // Sets the button for the first reading, which may have found no rows.
        updateSendTo();
    }

    void kill() override
    {
        // The sorting and sizing helpers work on the list, so they are ended before the window
        // itself.
        sortHeader_.kill();
        columns_.kill();
        WindowBase::kill();
    }

private:
    QComboBox* choice(const char* equate, std::initializer_list<std::string_view> values)
    {
        auto* box = new QComboBox(&window());
        setEquate(*box, equate);
        for (std::string_view value : values)
            box->addItem(QString::fromUtf8(value.data(), static_cast<int>(value.size())));
        // Qt emits activated only when the user picks an entry, not when code adds items. Filling
        // the boxes in buildControls and init therefore starts no filtering while the window is
        // still being built.
        QObject::connect(box, &QComboBox::activated, [this](int) { chooseFilter(); });
        return box;
    }

    QPushButton* button(const char* text, const char* equate)
    {
        auto* pushButton = new QPushButton(QString::fromUtf8(text), &window());
        setEquate(*pushButton, equate);
        return pushButton;
    }

    void buildList()
    {
        list_ = new QTableView(&window());
        setEquate(*list_, "?BROWSE:1");
        browse_ = std::make_unique<ToDoBrowse>(*this, *list_, TODOLIST::def());
        // The browse gets no buttons of its own here. Add, Change and Delete run through runForm
        // and deleteSelected, which test the request first.
        browse_->setControls({"", "", "", ""});
        browse_->addSortOrder(TODOLIST::KeyRecordID);
        // Typed digits find the item of that number, which no column shows.
        browse_->setLocatorField(fw::LocatorMode::Incremental, "TDL:RecordID");
        // addComputedField returns the position of the value in each row, and the lambda below
        // writes to that position. The LOC columns find their field by the same name, so the two
        // spellings must agree.
        const int done = browse_->addComputedField("LOC:Done");
        const int time = browse_->addComputedField("LOC:Time");
        const int with = browse_->addComputedField("LOC:With");
        browse_->addColumn("LOC:Done", "28C(2)|M~Done~@s1@");
        browse_->addColumn("TDL:UserID", "28L(2)|M~User~@s3@");
        browse_->addColumn("TDL:Priority", "40L(2)|M~Priority~@s6@");
        browse_->addColumn("TDL:Date", "52R(2)|M~Due Date~@d2b@");
        browse_->addColumn("LOC:Time", "44R(2)|M~~@s8@");
        browse_->addColumn("TDL:Type", "60L(2)|M~Type~@s20@");
        browse_->addColumn("LOC:With", "100L(2)|M~With~@s30@");
        browse_->addColumn("TDL:Details", "400L(2)|M~Details~@s255@");
        browse_->setQueueRecord([this, done, time, with](fw::BrowseRow& row) {
            const TODOLIST::Record& item = session().rec<TODOLIST>();
            // Only the status Done gives a ticked box; Active, Inactive or anything else shows an
            // empty one.
            row.values[static_cast<std::size_t>(done)] =
                data::FieldValue(std::string(clip(item.Status) == "Done" ? "\u2611" : "\u2610"));
            row.values[static_cast<std::size_t>(time)] = data::FieldValue(toDoListTimeText(item.Time));
            // One keyed read in the linked record's table for each row read.
            row.values[static_cast<std::size_t>(with)] = data::FieldValue(
                item.WithEntity != 0 ? toDoEntityName(session(), item.EntityType, item.EntityID).substr(0, 30)
                                     : std::string());
        });
        // A double-click or Enter acts like the Change button, with the same view check.
        browse_->activated = [this] { runForm(data::ChangeRecord); };
        browse_->changed = [this] { updateSendTo(); };
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("To Do List"));
        // The list comes first because the popup menu further down is attached to it. The send
        // button does not exist yet at this point, which is why updateSendTo tests for it.
        buildList();
        user_ = choice("?SELECTEDUSER", {AllChoice});
        status_ = choice("?SELECTEDSTATUS", {"All", "Active", "Inactive", "Done"});
        with_ = choice("?SELECTEDWITH", {"All", "Contact", "Customer", "Vendor", "Employee"});
        date_ = new QComboBox(&frame);
        setEquate(*date_, "?SELECTEDDATE");
        for (std::string_view value : ToDoDateChoices)
            date_->addItem(QString::fromUtf8(value.data(), static_cast<int>(value.size())));
        QObject::connect(date_, &QComboBox::activated, [this](int) { chooseFilter(); });
        priority_ = choice("?SELECTEDPRIORITY", {"All", "High", "Medium", "Low"});
        auto* insert = button("&Add", "?INSERT");
        auto* change = button("&Change", "?CHANGE");
        auto* remove = button("&Delete", "?DELETE");
        auto* help = button("&Help", "?HELP");
        auto* close = button("&Close", "?CLOSE");
        sendTo_ = button("", "?SENDTO");
        setIconImage(*sendTo_, "sendto.ico");
        sendTo_->setToolTip(QStringLiteral("Send list contents to..."));
        onAccepted("?SENDTO", [this] { sendTo(); });
        // The list's popup menu: a separator, then "SendTo", which presses the button.
        list_->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* separator = new QAction(list_);
        separator->setSeparator(true);
        list_->addAction(separator);
        auto* sendToItem = new QAction(QStringLiteral("SendTo"), list_);
        // updateSendTo disables only the button, not this menu item, so sendTo tests for an empty
        // list itself.
        QObject::connect(sendToItem, &QAction::triggered, [this] { press("?SENDTO"); });
        list_->addAction(sendToItem);
        onAccepted("?INSERT", [this] { runForm(data::InsertRecord); });
        onAccepted("?CHANGE", [this] { runForm(data::ChangeRecord); });
        onAccepted("?DELETE", [this] { deleteSelected(); });
        onAccepted("?HELP", [this] { openHelp(); });

        auto* filters = new QHBoxLayout;
        // Each prompt and box gets a form layout of its own, which puts the pairs side by side in
        // one strip instead of below each other.
        const std::pair<const char*, QComboBox*> prompts[] = {
            {"User", user_}, {"Status", status_}, {"With", with_}, {"Date", date_}, {"Priority", priority_}};
        for (const auto& [prompt, box] : prompts) {
            auto* form = new QFormLayout;
            form->addRow(QString::fromUtf8(prompt), box);
            filters->addLayout(form);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(insert);
        buttons->addWidget(change);
        buttons->addWidget(remove);
        buttons->addWidget(sendTo_);
        buttons->addStretch(1);
        buttons->addWidget(help);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(filters);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(980, 460);
    }

    ToDoChoices choices() const
    {
        return {user_->currentText().toStdString(), status_->currentText().toStdString(),
                with_->currentText().toStdString(), date_->currentText().toStdString(),
                priority_->currentText().toStdString()};
    }

    // The filter goes to the list as bound values; its text is left in REPORTFILTER, as the
    // list always has, and never read back.
    void chooseFilter()
    {
        // The date is taken once and used for both the text and the filter, so the two agree even
        // if midnight passes between them.
        const Date today = session().context().today();
        session().globals().REPORTFILTER = toDoFilterText(choices(), today);
        browse_->setFilter(toDoFilter(choices(), today));
        // setFilter alone does not refresh the rows shown, so the list is re-read before the
        // button is set from the new row count.
        browse_->resetFromView();
        updateSendTo();
    }

    // Send to has something to send only while the list holds rows.
    void updateSendTo()
    {
        // Can be reached through the browse's callback while the window is still being built, so
        // both parts are tested.
        if (sendTo_ != nullptr && browse_)
            sendTo_->setEnabled(browse_->rowCount() > 0);
    }

    // Every row of the filter, in the list's order (a header sort's too), cells as shown and the
    // headers without the sort marks, handed to the send-to window under the choices' line.
    void sendTo()
    {
        if (browse_->rowCount() == 0)
            return;
        // All rows have to be in the model before listContents copies it, or the rows not yet read
        // would be left out.
        browse_->loadAll();
        std::vector<int> columns;
        for (int column = 0; column < browse_->columnCount(); ++column)
            columns.push_back(column);
        SendToWindowParameters parameters;
        parameters.list = listContents(browse_->model(), columns, "To Do List");
        // The sort header counts columns from 1 and the browse from 0, so column 0 is asked for as
        // 1 there and as 0 here. Writing by index relies on listContents having filled one heading
        // for each column passed.
        for (int column = 0; column < browse_->columnCount(); ++column)
            parameters.list.headers[static_cast<std::size_t>(column)] = sortHeader_.initialised()
                                                                            ? sortHeader_.columnHeaderText(column + 1)
                                                                            : browse_->columnHeader(column);
        parameters.list.description = toDoDescriptionLine(choices());
        if (sortHeader_.initialised())
            parameters.sortOrder = sortHeader_.getSortOrder();
        parameters.folder = sendToFolder(session(), "To Do List");
        SendTo_Window(session(), environment(), parameters, {nullptr, &registry_});
    }

    // Runs the item form for an insert or a change and re-reads the list afterwards, whatever the
    // form did.
    void runForm(std::uint8_t request)
    {
        // A list opened for view calls no form.
        if (request_ == data::ViewRecord)
            return;
        if (request != data::InsertRecord && !browse_->fetchCurrent())
            return;
        // The form is called by name without a request argument, so GLOBALREQUEST must be set
        // right before the call.
        session().thread().GLOBALREQUEST = request;
        registry_.call("UpdateToDoList", session(), environment());
        browse_->resetFromView();
    }

    void deleteSelected()
    {
        // fetchCurrent also makes the highlighted row the record that remove deletes, so it must
        // succeed before the question is asked.
        if (request_ == data::ViewRecord || !browse_->fetchCurrent())
            return;
        Message message;
        message.text = "Are you sure you wish to delete the|highlighted record?";
        message.caption = "Confirm Delete";
        message.icon = MessageIcon::Question;
        message.buttons = "&Yes|&No";
        // The second button, No, is the default, so a stray Enter deletes nothing.
        message.defaultButton = 2;
        // Buttons are numbered from 1 in the order of the text, so only Yes goes on.
        if (session().context().messages().ask(message) != 1)
            return;
        session().access<TODOLIST>().remove();
        browse_->resetFromView();
    }

    // A reference used by runForm and by the send-to window, so the registry must outlive this
    // window.
    const fw::ProcedureRegistry& registry_;
    std::uint8_t request_ = 0;
    QTableView* list_ = nullptr;
    // Declared after list_ and owned here, whereas the widgets belong to the dialog.
    std::unique_ptr<ToDoBrowse> browse_;
    fw::SortHeaderClass sortHeader_;
    ColumnAutoSizeClass columns_;
    QComboBox* user_ = nullptr;
    QComboBox* status_ = nullptr;
    QComboBox* with_ = nullptr;
    QComboBox* date_ = nullptr;
    QComboBox* priority_ = nullptr;
    QPushButton* sendTo_ = nullptr;
};

} // namespace

void BrowseToDoList(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    // The window lives only for this call, so each opening starts with fresh choices and sorting.
    ToDoListWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
