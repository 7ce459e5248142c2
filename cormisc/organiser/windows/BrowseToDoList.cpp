#include "cormisc/organiser/windows/ToDoWindows.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/TODOLIST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/ToDoEntityName.h"
#include "cormisc/organiser/ToDoFilter.h"
#include "cormisc/organiser/ToDoTime.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/resources/windows/IconImages.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QBrush>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corlane::cormisc {

namespace {

using data::TODOLIST;

std::string timeText(Time stored)
{
    if (stored == 0)
        return {};
    const ToDoClock clock = splitToDoTime(stored);
    return std::to_string(clock.hour) + ":" + std::to_string(100 + clock.minute).substr(1) + " " + clock.ampm;
}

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
        request_ = session().thread().GLOBALREQUEST;
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        auto& users = session().access<data::USERFILE>();
        if (users.open() == 0 && users.setFirst(data::USERFILE::KeyUserID) == 0)
            while (users.tryNext() == 0)
                user_->addItem(QString::fromStdString(clip(users.rec().UserID)));
        refresh();
        return fw::Level::Benign;
    }

private:
    QComboBox* choice(const char* equate, std::initializer_list<std::string_view> values)
    {
        auto* box = new QComboBox(&window());
        setEquate(*box, equate);
        for (std::string_view value : values)
            box->addItem(QString::fromUtf8(value.data(), static_cast<int>(value.size())));
        QObject::connect(box, &QComboBox::activated, [this](int) { chooseFilter(); });
        return box;
    }

    QPushButton* button(const char* text, const char* equate)
    {
        auto* pushButton = new QPushButton(QString::fromUtf8(text), &window());
        setEquate(*pushButton, equate);
        return pushButton;
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("To Do List"));
        list_ = new QTableWidget(0, 8, &frame);
        setEquate(*list_, "?BROWSE:1");
        list_->setHorizontalHeaderLabels({"Done", "User", "Priority", "Due Date", "", "Type", "With", "Details"});
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, [this](int, int) { runForm(data::ChangeRecord); });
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
        onAccepted("?SENDTO", [this] {
            sendListContents(session(), *list_, {0, 1, 2, 3, 4, 5, 6, 7}, "To Do List", "To Do List");
        });
        // The list's popup menu: a separator, then "SendTo", which presses the button.
        list_->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* separator = new QAction(list_);
        separator->setSeparator(true);
        list_->addAction(separator);
        auto* sendToItem = new QAction(QStringLiteral("SendTo"), list_);
        QObject::connect(sendToItem, &QAction::triggered, [this] { press("?SENDTO"); });
        list_->addAction(sendToItem);
        onAccepted("?INSERT", [this] { runForm(data::InsertRecord); });
        onAccepted("?CHANGE", [this] { runForm(data::ChangeRecord); });
        onAccepted("?DELETE", [this] { deleteSelected(); });
        onAccepted("?HELP", [this] { openHelp(); });

        auto* filters = new QHBoxLayout;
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
        const Date today = session().context().today();
        session().globals().REPORTFILTER = toDoFilterText(choices(), today);
        filter_ = toDoFilter(choices(), today);
        refresh();
    }

    void refresh()
    {
        ids_.clear();
        list_->setRowCount(0);
        data::View view(session(), TODOLIST::def());
        view.setOrder(TODOLIST::KeyRecordID);
        view.setFilter(filter_);
        if (view.open() != 0)
            return;
        const std::int32_t greenBar = session().globals().GLO_LISTBOXGREENBAR;
        while (view.next() == 0) {
            const TODOLIST::Record item = session().rec<TODOLIST>();
            const std::string with =
                item.WithEntity != 0 ? toDoEntityName(session(), item.EntityType, item.EntityID).substr(0, 30) : "";
            const std::string texts[] = {clip(item.Status) == "Done" ? "\u2611" : "\u2610",
                                         clip(item.UserID),
                                         clip(item.Priority),
                                         item.Date == 0 ? std::string() : clip(format(Decimal(item.Date), "@d2")),
                                         timeText(item.Time),
                                         clip(item.Type),
                                         with,
                                         item.Details.str().substr(0, 255)};
            const int row = list_->rowCount();
            list_->insertRow(row);
            for (int c = 0; c < 8; ++c) {
                auto* cell = new QTableWidgetItem(QString::fromStdString(texts[c]));
                if (row % 2 == 0 && greenBar != -1)
                    cell->setBackground(QBrush(QColor(greenBar & 0xFF, (greenBar >> 8) & 0xFF, (greenBar >> 16) & 0xFF)));
                list_->setItem(row, c, cell);
            }
            ids_.push_back(item.RecordID);
        }
        view.close();
        if (!ids_.empty())
            list_->selectRow(0);
        // Send to has something to send only while the list holds rows.
        sendTo_->setEnabled(!ids_.empty());
    }

    bool readSelected()
    {
        const int row = list_->currentRow();
        if (row < 0 || row >= static_cast<int>(ids_.size()))
            return false;
        auto& items = session().access<TODOLIST>();
        items.clear();
        items.rec().RecordID = ids_[static_cast<std::size_t>(row)];
        return items.tryFetch(TODOLIST::KeyRecordID) == 0;
    }

    void runForm(std::uint8_t request)
    {
        // A list opened for view calls no form.
        if (request_ == data::ViewRecord)
            return;
        if (request != data::InsertRecord && !readSelected())
            return;
        session().thread().GLOBALREQUEST = request;
        registry_.call("UpdateToDoList", session(), environment());
        refresh();
    }

    void deleteSelected()
    {
        if (request_ == data::ViewRecord || !readSelected())
            return;
        Message message;
        message.text = "Are you sure you wish to delete the|highlighted record?";
        message.caption = "Confirm Delete";
        message.icon = MessageIcon::Question;
        message.buttons = "&Yes|&No";
        message.defaultButton = 2;
        if (session().context().messages().ask(message) != 1)
            return;
        session().access<TODOLIST>().remove();
        refresh();
    }

    const fw::ProcedureRegistry& registry_;
    std::uint8_t request_ = 0;
    data::Predicate filter_;
    std::vector<std::int32_t> ids_;
    QTableWidget* list_ = nullptr;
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
    ToDoListWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
