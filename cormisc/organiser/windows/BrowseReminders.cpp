/*
 * Shows the user's reminders as a list of foldable groups and opens the record or the procedure
 * behind a row. The reminders are gathered once, in init; folding and the choice of user only
 * rebuild tree_ from that gathering and redraw the table with showRows. Row n of the table is
 * always row n of tree_.rows, and tree_.selected holds the same position counted from 1. Opening a
 * row checks the user's rights, reads the record into its session buffer and then calls the
 * procedure by name through the registry.
 */
#include "cormisc/organiser/windows/BrowseReminders.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/TODOLIST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/organiser/ReminderGather.h"
#include "cormisc/organiser/ReminderRights.h"
#include "cormisc/organiser/ReminderSources.h"
#include "cormisc/organiser/ReminderTree.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace corlane::cormisc {

namespace {

using namespace corlane::data;

// Indexed by a row's icon number, which must therefore stay between 0 and 3: blank, box, plus and
// minus.
constexpr const char* IconTexts[] = {"", "\u2610", "+", "\u2212"};

// Windows keeps red in the lowest byte and blue in the third: 0x00C0FFD0 gives red 208, green 255,
// blue 192.
QColor colourOf(std::int32_t windowsColour)
{
    return QColor(windowsColour & 0xFF, (windowsColour >> 8) & 0xFF, (windowsColour >> 16) & 0xFF);
}

// Space, Left and Right on the list, handed to the window instead of the list's own handling.
class FoldKeyFilter : public QObject {
public:
    explicit FoldKeyFilter(std::function<bool(int)> key) : key_(std::move(key)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A true answer from the callback swallows the key, so the table never sees it; other
            // keys go on to the table as usual.
            if ((key == Qt::Key_Space || key == Qt::Key_Left || key == Qt::Key_Right) && key_(key))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int)> key_;
};

class RemindersWindow : public CormiscWindow {
public:
    // The registry is kept by reference and has to outlive the window.
    RemindersWindow(Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "BrowseReminders"), registry_(registry)
    {
        buildControls();
        setCancelControl("?CLOSE");
        setHelpPage("html/DM_Reminders.htm");
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        // The list's Space, Left and Right fold its groups; the keys do not move between controls there.
        keys().addException("?REMINDERLIST");
        Session& s = session();
        // The order below matters: the settings steer the gathering, and rebuild needs the
        // gathering, the states and the selected user.
        settings_ = LoadReminderSettings(readReminderSettingsText(s, s.globals().USERID.str()));
        gatherReminders(s, settings_, gathering_);
        // Kinds count from 1. The states start as a copy of the saved flags and then change with
        // each fold, while settings_ keeps the flags as loaded.
        for (int kind = 1; kind <= ReminderKindCount; ++kind)
            states_[kind] = settings_.flag[kind];
        salesOrderWord_ = salesOrderWord();
        // Without to-do reminders the user choice is hidden and never filled, and selectedUser_
        // keeps its starting value for all users.
        const bool toDoShown = settings_.flag[RemindToDo] != 0;
        userPrompt_->setVisible(toDoShown);
        users_->setVisible(toDoShown);
        if (toDoShown)
            fillUsers();
        // The answer is kept as a copy in user_, so later reads that move the USERFILE buffer do
        // not change the rights checked here.
        user_ = readReminderUser(s);
        rebuild(false);
        // The first row is selected, or 0 when there are none; showRows turns this into the
        // table's current cell.
        tree_.selected = tree_.rows.empty() ? 0 : 1;
        showRows();
        return fw::Level::Benign;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Reminders"));
        list_ = new QTableWidget(0, 4, &frame);
        setEquate(*list_, "?REMINDERLIST");
        list_->setHorizontalHeaderLabels({QString(), QStringLiteral("Description"), QStringLiteral("Amount"),
                                          QStringLiteral("Due Date")});
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->setColumnWidth(0, 24);
        list_->setColumnWidth(1, 520);
        list_->setColumnWidth(2, 110);
        list_->setColumnWidth(3, 70);
        QObject::connect(list_, &QTableWidget::cellClicked, [this](int row, int column) { clicked(row, column); });
        keyFilter_ = std::make_unique<FoldKeyFilter>([this](int key) { return foldKey(key); });
        // Qt does not take ownership of an event filter, so the window holds it in keyFilter_.
        list_->installEventFilter(keyFilter_.get());
        QObject::connect(list_, &QTableWidget::cellDoubleClicked,
                         [this](int row, int column) { doubleClicked(row, column); });

        // State 2 unfolds a group and state 1 folds it.
        auto* expand = button("Expand All", "?EXPANDALL", [this] { setAll(2); });
        auto* contract = button("Contract All", "?CONTRACTALL", [this] { setAll(1); });
        auto* view = button("&View More Information", "?VIEWBUTTON", [this] {
            // Moving through the list with the arrow keys does not pass through clicked, so the
            // table's current row is taken over before it is used.
            takeSelection();
            viewSelected();
        });
        auto* help = button("&Help", "?HELP", [this] { openHelp(); });
        // The icon column stays out of what is sent.
        auto* sendTo = button("", "?SENDTO", [this] {
            SendToWindowParameters parameters;
            parameters.list = listContents(*list_->model(), {1, 2, 3}, "Reminders");
            parameters.folder = sendToFolder(session(), "Reminders");
            SendTo_Window(session(), environment(), parameters, {nullptr, &registry_});
        });
        setIconImage(*sendTo, "sendto.ico");
        sendTo->setToolTip(QStringLiteral("Send list contents to ..."));
        auto* close = new QPushButton(QStringLiteral("&Close"), &frame);
        setEquate(*close, "?CLOSE");
        userPrompt_ = new QLabel(QStringLiteral("Display To Do Notes for"), &frame);
        users_ = new QComboBox(&frame);
        setEquate(*users_, "?LOC:SELECTEDUSER");
        // The activated signal comes only from the user's own choice; fillUsers can set the index
        // without setting off a rebuild.
        QObject::connect(users_, &QComboBox::activated, [this](int) { chooseUser(); });

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(expand);
        buttons->addWidget(contract);
        buttons->addWidget(userPrompt_);
        buttons->addWidget(users_);
        buttons->addStretch(1);
        buttons->addWidget(view);
        buttons->addWidget(sendTo);
        buttons->addWidget(help);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(860, 420);
    }

    // Makes a button and ties its equate to an action. ?CLOSE is made without it, since it is the
    // window's cancel control.
    template <class Action>
    QPushButton* button(const char* text, const char* equate, Action action)
    {
        auto* pushButton = new QPushButton(QString::fromUtf8(text), &window());
        setEquate(*pushButton, equate);
        onAccepted(equate, action);
        return pushButton;
    }

    std::string salesOrderWord()
    {
        auto& setup = session().access<SYSTEMS>();
        // The first SYSTEMS record in stored order supplies the name. If the table cannot be
        // opened, positioned or read, the word is worked out from an empty name.
        if (setup.open() != 0 || setup.setStored() != 0 || setup.tryNext() != 0)
            return salesOrderWordOf({});
        return salesOrderWordOf(setup.rec().SalesOrderName);
    }

    void fillUsers()
    {
        // The length is passed along, so the text need not end in a zero byte.
        users_->addItem(QString::fromUtf8(AllUsersChoice.data(), static_cast<int>(AllUsersChoice.size())));
        auto& users = session().access<USERFILE>();
        if (users.open() == 0 && users.setFirst(USERFILE::KeyUserID) == 0)
            while (users.tryNext() == 0)
                users_->addItem(QString::fromStdString(clip(users.rec().UserID)));
        selectedUser_ = session().globals().USERID.str();
        // A USERID missing from the list gives -1 from findText, which max raises to 0, the entry
        // for all users.
        users_->setCurrentIndex(std::max(0, users_->findText(QString::fromStdString(selectedUser_))));
    }

    // Works out the rows anew from the stored gathering without reading the tables; the caller has
    // to follow with showRows to make the change visible. Only setAll passes true.
    void rebuild(bool keepGroup)
    {
        BuildReminderTree(tree_, gathering_, states_, settings_, selectedUser_, keepGroup,
                          session().globals().GLO_LISTBOXGREENBAR);
    }

    void showRows()
    {
        list_->setRowCount(static_cast<int>(tree_.rows.size()));
        for (int r = 0; r < static_cast<int>(tree_.rows.size()); ++r) {
            const ReminderRow& row = tree_.rows[static_cast<std::size_t>(r)];
            // A zero amount or date is shown as an empty cell, not as 0.00 or a made-up day.
            const std::string amount = row.amount == Decimal(0) ? std::string() : format(row.amount, "@n-21.2");
            const std::string date = row.date == 0 ? std::string() : format(Decimal(row.date), "@d1");
            const QString texts[] = {QString::fromUtf8(IconTexts[row.icon]), QString::fromStdString(row.description),
                                     QString::fromStdString(trimmedText(amount)), QString::fromStdString(date)};
            for (int c = 0; c < 4; ++c) {
                // The table owns its items and deletes the old one when setItem replaces it, so
                // redrawing over existing rows leaves nothing behind.
                auto* item = new QTableWidgetItem(texts[c]);
                if (c >= 2)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (row.style == 1) {
                    QFont bold = item->font();
                    bold.setBold(true);
                    item->setFont(bold);
                }
                // A background of -1 means no colour of its own.
                if (row.background != -1)
                    item->setBackground(QBrush(colourOf(row.background)));
                list_->setItem(r, c, item);
            }
        }
        // The tree counts from 1 and the table from 0: selected 3 is table row 2.
        if (tree_.selected > 0)
            list_->setCurrentCell(tree_.selected - 1, 1);
    }

    void takeSelection()
    {
        // With no current row the earlier selection stands.
        if (list_->currentRow() >= 0)
            tree_.selected = list_->currentRow() + 1;
    }

    // The keys fold or unfold only after a click in the icon column; they never move the list.
    bool foldKey(int key)
    {
        // The key is still reported as handled, which keeps Left and Right from moving the table's
        // current cell. At the start the column is -1, so the keys do nothing until the first
        // click.
        if (lastClickColumn_ != 0)
            return true;
        takeSelection();
        // The filter lets only three keys through, so what is neither Space nor Left must be
        // Right.
        const FoldKey fold = key == Qt::Key_Space ? FoldKey::Space : key == Qt::Key_Left ? FoldKey::Left : FoldKey::Right;
        // A false answer means no state changed, and the rows can stay as they are.
        if (foldSelectedGroup(tree_, states_, fold)) {
            rebuild(false);
            showRows();
        }
        return true;
    }

    void clicked(int row, int column)
    {
        lastClickColumn_ = column;
        // Set before the fold, because foldSelectedGroup works on the tree's selected row.
        tree_.selected = row + 1;
        // Only a click in the icon column folds; elsewhere it just selects.
        if (column == 0 && foldSelectedGroup(tree_, states_, FoldKey::LeftClick)) {
            rebuild(false);
            showRows();
        }
    }

    void doubleClicked(int row, int column)
    {
        tree_.selected = row + 1;
        // The icon column belongs to folding, which clicked deals with, so a double click there
        // opens nothing.
        if (column == 0)
            return;
        const ReminderRow& chosen = tree_.rows[static_cast<std::size_t>(row)];
        if (chosen.groupTitle)
            openGroup(chosen.kind);
        else
            viewSelected();
    }

    void setAll(std::uint8_t state)
    {
        // Taken over before the rebuild, which may change how many rows there are and where each
        // one stands.
        takeSelection();
        setAllShownStates(states_, state);
        rebuild(true);
        showRows();
    }

    void chooseUser()
    {
        takeSelection();
        selectedUser_ = users_->currentText().toStdString();
        // The user takes part only in building the tree, so another choice needs no new gathering.
        rebuild(false);
        showRows();
    }

    // Answers true when the opening is not allowed, after telling the user why, so that callers
    // can simply return.
    bool refused(const ReminderOpening& opening)
    {
        if (opening.allowed)
            return false;
        Message message;
        message.text = reminderRefusal(session().globals().USERID.str(), opening.refusalEnding);
        message.caption = std::string(RefusalCaption);
        message.icon = MessageIcon::Information;
        session().context().messages().ask(message);
        return true;
    }

    void openGroup(int kind)
    {
        const ReminderOpening opening = groupOpening(kind, user_, salesOrderWord_);
        // The empty name is tested first: a group with no procedure does nothing, without a
        // refusal message.
        if (opening.procedure.empty() || refused(opening))
            return;
        registry_.call(opening.procedure, session(), environment());
    }

    // The caller chooses the table by T, and setKey fills the fields of the key used. A table that
    // cannot be opened counts as a record not found.
    template <class T, class SetKey>
    bool fetch(int key, SetKey setKey)
    {
        auto& table = session().access<T>();
        if (table.open() != 0)
            return false;
        // Clearing has to come before setKey; afterwards it would wipe the key values again.
        table.clear();
        setKey(table.rec());
        return table.tryFetch(key) == 0;
    }

    // Reads the row's record into its buffer; answers the procedure that shows it, blank when the
    // record has gone.
    std::string readRecord(const ReminderRow& row)
    {
        // Most kinds find their record by number; accounts and stock items use the text in
        // row.key.
        switch (row.kind) {
        case RemindAPToPay:
        case RemindAPOverdue:
        case RemindAPRetainage:
            return fetch<APINV>(APINV::KeyInvoiceID, [&](auto& r) { r.InvoiceID = static_cast<std::uint32_t>(row.recordId); }) ? "OVViewAPInv" : "";
        case RemindARToPrint: {
            if (!fetch<ARINVB>(ARINVB::KeyInvoiceID, [&](auto& r) { r.InvoiceID = static_cast<std::uint32_t>(row.recordId); }))
                return {};
            // The type is read from the buffer just filled. Types 2 and 3 go to UPDATEARBILL, 1
            // and below to UPDATEARINV; type 4 or higher gives a blank name, and nothing opens.
            const int type = session().rec<ARINVB>().Type;
            return type == 2 || type == 3 ? "UPDATEARBILL" : type <= 1 ? "UPDATEARINV" : "";
        }
        case RemindARAlmostDue:
        case RemindAROverdue:
        case RemindARRetainage:
            return fetch<ARINV>(ARINV::KeyInvoiceID, [&](auto& r) { r.InvoiceID = static_cast<std::uint32_t>(row.recordId); }) ? "OVViewARInv" : "";
        case RemindStatements:
            return fetch<ARCUST>(ARCUST::KeyCustomerID, [&](auto& r) { r.CUSTOMERID = static_cast<std::uint32_t>(row.recordId); }) ? "OVViewARCust" : "";
        case RemindOrdersToPrint:
            return fetch<ORHEADER>(ORHEADER::KeyOrderID, [&](auto& r) { r.OrderID = row.recordId; }) ? "UPDATEORDER" : "";
        case RemindReconcile:
        case RemindTaxDeposits:
            return fetch<GLMASTER>(GLMASTER::KeyAccount, [&](auto& r) { r.AccountNumber = row.key; }) ? "UPDATEGLMASTER" : "";
        case RemindOverBudget:
            return fetch<JCCOST>(JCCOST::KeyPrimaryRecordID, [&](auto& r) { r.PrimaryRecordID = row.recordId; }) ? "UPDATEJCCOST" : "";
        case RemindToDo:
            return fetch<TODOLIST>(TODOLIST::KeyRecordID, [&](auto& r) { r.RecordID = row.recordId; }) ? "UpdateToDoList" : "";
        case RemindPOToPrint:
            return fetch<POMASTER>(POMASTER::KeyPOID, [&](auto& r) { r.POID = static_cast<std::uint32_t>(row.recordId); }) ? "UPDATEPOMASTER" : "";
        case RemindReorder:
            return fetch<INMASTER>(INMASTER::KeyItemID, [&](auto& r) { r.ItemID = row.key; }) ? "UPDATEINMASTER" : "";
        default:
            return {};
        }
    }

    // The customer opens for change only for a user with the receivables right, else for view.
    std::uint8_t requestFor(int kind) const
    {
        if (kind == RemindStatements)
            return user_.ARAccess != 0 ? ChangeRecord : ViewRecord;
        return ViewRecord;
    }

    void viewSelected()
    {
        // Covers the empty list, where selected is 0, and a position past the last row.
        if (tree_.selected < 1 || tree_.selected > static_cast<int>(tree_.rows.size()))
            return;
        const ReminderRow row = tree_.rows[static_cast<std::size_t>(tree_.selected - 1)];
        // A group title has no record behind it. The rights are checked before readRecord, so a
        // refused user's choice does not even load the record.
        if (row.groupTitle || refused(itemRights(row.kind, user_, salesOrderWord_)))
            return;
        const std::string procedure = readRecord(row);
        if (procedure.empty())
            return;
        // Relies on the payables kinds having the lowest numbers; a kind placed at or below
        // RemindAPRetainage would be treated as one of them.
        const bool payables = row.kind <= RemindAPRetainage;
        // BADTYPE holds "*" only around the call and is blanked after it, whatever it held before.
        if (payables)
            session().globals().BADTYPE = "*";
        // Set after the record has been read and right before the call, so the procedure finds the
        // request meant for it.
        session().thread().GLOBALREQUEST = requestFor(row.kind);
        registry_.call(procedure, session(), environment());
        if (payables)
            session().globals().BADTYPE = "";
    }

    const fw::ProcedureRegistry& registry_;
    ReminderSettings settings_;
    ReminderGathering gathering_;
    // The fold state of each kind, indexed by kind; it lasts only as long as the window.
    ReminderKindStates states_{};
    ReminderTree tree_;
    USERFILE::Record user_{};
    std::string salesOrderWord_;
    std::string selectedUser_ = std::string(AllUsersChoice);
    // The column of the last click, -1 before the first. foldKey acts only while it is 0.
    int lastClickColumn_ = -1;
    std::unique_ptr<FoldKeyFilter> keyFilter_;
    QTableWidget* list_ = nullptr;
    QComboBox* users_ = nullptr;
    QLabel* userPrompt_ = nullptr;
};

} // namespace

void BrowseReminders(Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    RemindersWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
