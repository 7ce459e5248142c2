/*
 * Shows a window with two tabs, one browsing the drop-down values in their table and one listing
 * the auto-fill history from a queue in memory. The constructor builds the controls and ties them
 * to handlers, init() opens and reads the data, open() starts the two browses, and kill() lets go
 * of them. Edits on the first tab go through the browse's update procedure to a form. On the
 * second tab the handlers call AutoFillValueList, which writes to the history, and then refresh
 * the view from the queue. The two sides meet in row numbers, from 0 in the view and from 1 in the
 * queue.
 */
#include "cormisc/frame/droplists/windows/BrowseDropList.h"

#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/DROPLIST.h"
#include "cormisc/frame/droplists/AutoFillValueList.h"
#include "cormisc/frame/droplists/DropListFieldNames.h"
#include "cormisc/frame/droplists/windows/UpdateDropList.h"
#include "cormisc/frame/droplists/windows/UpdateEAEQueue.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/BrowseClass.h"
#include "framework/BrowseQueue.h"
#include "framework/SortHeaderClass.h"
#include "runtime/MessagePort.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* ValueList = "?Browse:1";
constexpr const char* AutoFillList = "?EAEList";
// Must match the order in which buildControls() adds the tabs.
constexpr int AutoFillTab = 1;

class BrowseDropListWindow : public CormiscWindow {
public:
    BrowseDropListWindow(data::Session& session, fw::WindowEnvironment& environment, PopupMenu& menu)
        : CormiscWindow(session, environment, "BrowseDropList"), menu_(menu)
    {
        // Creates both table views and both browse objects. init() and open() use them without
        // testing for null, so this has to happen in the constructor.
        buildControls();
        setHelpPage("html/SU_Dropdown_List_Values.htm");
        setOkControl("");
        setCancelControl("");
        onAccepted("?Close", [this] { close(answer()); });
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?EAEChange", [this] { changeAutoFillValue(); });
        onAccepted("?EAEDelete", [this] { deleteAutoFillValue(); });
        onNewSelection("?CurrentTab", [this] { tabChanged(); });
    }

protected:
    // Benign means go on; any other level from the base class is handed back at once, before a
    // table is opened.
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        data::RelationManager relation(session(), data::DROPLIST::def());
        if (relation.open() != 0)
            return fw::Level::Notify; // reported by the manager
        // The answer is not used: after a read error the window still opens, with the names
        // gathered until then.
        names_.rebuild(session());
        // A history that cannot be opened leaves the tab empty.
        autoFill_.load(session());
        columns_.init();
        columns_.addList(*values_);
        columns_.addList(*autoFillValues_);
        keys().addException(ValueList);
        keys().addException(AutoFillList);
        return fw::Level::Benign;
    }

    void open() override
    {
        browse_->open();
        sortHeader_.init(*browse_, browse_.get());
        sortHeader_.setShowIndicator(false);
        autoFillBrowse_->open();
        // The sort marks are part of the header texts, so the headers are written from the list's
        // state; the first time they read "Window[+]", "Field" and "Auto-Fill Value".
        showAutoFillHeaders();
    }

    void kill() override
    {
        // The helpers that were given the browse and the table views are ended before the base
        // class ends the window.
        sortHeader_.kill();
        columns_.kill();
        autoFill_.free();
        CormiscWindow::kill();
    }

    // A close request gives the caller the same answer as the Close button.
    fw::Level takeCloseRequest() override
    {
        close(answer());
        return fw::Level::Notify;
    }

private:
    // A caller that asked for a row to be selected is told "cancelled", because closing picks
    // nothing. For other requests closing counts as completed.
    std::uint8_t answer() const
    {
        return request() == data::SelectRecord ? data::RequestCancelled : data::RequestCompleted;
    }

    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Dropdown List Values"));
        auto* tabs = new QTabWidget(&frame);
        setEquate(*tabs, "?CurrentTab");
        tabs->addTab(buildValuesTab(*tabs), QStringLiteral("Dropdown List Values"));
        tabs->addTab(buildAutoFillTab(*tabs), QStringLiteral("Auto-Fill Values"));

        QPushButton* closeButton = makeButton(frame, "?Close", "&Close", "", "");
        closeButton->setDefault(true); // F10 presses it
        QPushButton* help = makeButton(frame, "?Help", "&Help", "", "");
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(closeButton);
        buttons->addWidget(help);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(tabs, 1);
        layout->addLayout(buttons);
        frame.resize(620, 400);
    }

    QWidget* buildValuesTab(QWidget& tabs)
    {
        auto* page = new QWidget(&tabs);
        values_ = new QTableView(page);
        setEquate(*values_, ValueList);
        browse_ = std::make_unique<fw::BrowseClass>(*this, *values_, data::DROPLIST::def());
        // These names must match the equates of the buttons made further down in this method.
        browse_->setControls({"?Insert", "?Change", "?Delete", ""});
        browse_->addSortOrder(data::DROPLIST::KEYFIELDVALUE);
        browse_->addColumn("DPL:FIELDNAME", "100L(2)|M~Field Name~@s20@");
        browse_->addColumn("DPL:StringVal", "180L(2)|M~Value~@s50@");
        browse_->addColumn("DPL:USERID", "40L(2)|M~User ID~@s3@");
        browse_->addColumn("DPL:Date", "50R(2)|M~Date~@d01@");
        browse_->setLocator(fw::LocatorMode::Step, 0);
        // One procedure serves adding, changing and deleting. It learns which one is wanted from
        // the thread's GLOBALREQUEST.
        browse_->setUpdateProcedure([this] { runValueForm(); });

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (const auto& [equate, text] : {std::pair{"?Insert", "&Add"}, std::pair{"?Change", "&Change"},
                                           std::pair{"?Delete", "&Delete"}})
            buttons->addWidget(makeButton(*page, equate, text, "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(values_, 1);
        layout->addLayout(buttons);
        return page;
    }

    QWidget* buildAutoFillTab(QWidget& tabs)
    {
        auto* page = new QWidget(&tabs);
        autoFillValues_ = new QTableView(page);
        setEquate(*autoFillValues_, AutoFillList);
        // The browse works on the list's own queue rather than on one of its own, so a sort or
        // delete in autoFill_ shows after resetFromView().
        autoFillBrowse_ = std::make_unique<fw::BrowseQueue<AutoFillEntry>>(*this, *autoFillValues_, autoFill_.entries());
        autoFillBrowse_->addField("EAQ:Window", [](const AutoFillEntry& e) { return data::FieldValue(e.window); });
        autoFillBrowse_->addField("EAQ:Field", [](const AutoFillEntry& e) { return data::FieldValue(e.field); });
        autoFillBrowse_->addField("EAQ:Value", [](const AutoFillEntry& e) { return data::FieldValue(e.value); });
        // The columns must be added in the order of AutoFillColumn, since a pressed header reports
        // its number and sortAutoFill() passes that on unchanged. Their names repeat those given
        // to addField().
        autoFillBrowse_->addColumn("EAQ:Window", "110L(2)|M~Window~@s30@");
        autoFillBrowse_->addColumn("EAQ:Field", "110L(2)|M~Field~@s30@");
        autoFillBrowse_->addColumn("EAQ:Value", "170L(2)|M~Auto-Fill Value~@s255@");
        autoFillBrowse_->onHeaderPressed([this](int column, int pressMode) { sortAutoFill(column, pressMode); });
        // Activating a row does the same as the Change button.
        autoFillBrowse_->onActivated([this] { changeAutoFillValue(); });

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(makeButton(*page, "?EAEChange", "&Change", "", ""));
        buttons->addWidget(makeButton(*page, "?EAEDelete", "&Delete", "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(autoFillValues_, 1);
        layout->addLayout(buttons);
        return page;
    }

    // Add starts the form with no list named; Change names the row's list, which the form keeps.
    void runValueForm()
    {
        // REPORTFILTER carries the list name to the form. A delete request leaves it as it is.
        data::Globals& globals = session().globals();
        const std::uint8_t request = session().thread().GLOBALREQUEST;
        if (request == data::InsertRecord)
            globals.REPORTFILTER = "";
        else if (request == data::ChangeRecord)
            globals.REPORTFILTER = session().rec<data::DROPLIST>().FIELDNAME.clip();
        UpdateDropList(session(), environment(), names_, menu_);
    }

    void tabChanged()
    {
        auto* tabs = control<QTabWidget>("?CurrentTab");
        // The first row is selected only if none is yet, so coming back to the tab keeps the
        // user's row. An empty list is left alone.
        if (tabs->currentIndex() == AutoFillTab && autoFillBrowse_->currentRow() < 0 && autoFillBrowse_->rowCount() > 0)
            autoFillBrowse_->selectRow(0);
    }

    void showAutoFillHeaders()
    {
        for (int column = 0; column < AutoFillColumns; ++column)
            autoFillBrowse_->setColumnHeader(column, autoFill_.header(column));
    }

    // The selected entry's sequence number; 0 when no row is selected.
    std::int32_t selectedSequence() const
    {
        // The row is negative when nothing is selected. The test against the size keeps the index
        // inside the queue.
        const int row = autoFillBrowse_->currentRow();
        const std::vector<AutoFillEntry>& entries = autoFill_.entries().entries();
        return row >= 0 && static_cast<std::size_t>(row) < entries.size() ? entries[static_cast<std::size_t>(row)].sequence
                                                                          : 0;
    }

    void sortAutoFill(int column, int pressMode)
    {
        // The entry has to be remembered by its sequence number before the sort, because
        // afterwards its row number belongs to another entry. If the entry in row 4 moves to
        // position 1, row 0 is selected. With nothing selected the number is 0, which no entry
        // has, and the first row is taken.
        const std::int32_t selected = selectedSequence();
        autoFill_.pressHeader(column, pressMode == fw::ShiftPress);
        showAutoFillHeaders();
        autoFillBrowse_->resetFromView();
        const std::size_t position = autoFill_.positionOf(selected);
        // Turns the position, which counts from 1, into a view row, which counts from 0.
        if (autoFillBrowse_->rowCount() > 0)
            autoFillBrowse_->selectRow(position > 0 ? static_cast<int>(position) - 1 : 0);
    }

    void deleteAutoFillValue()
    {
        const int row = autoFillBrowse_->currentRow();
        if (row < 0)
            return;
        Message question;
        question.caption = "Confirm Delete";
        question.text = "Are you sure you want to delete this record?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // Answers count the buttons from 1, so 1 is Yes. Any other answer leaves the entry in
        // place.
        if (session().context().messages().ask(question) != 1)
            return;
        // The code is not looked at here. If the delete fails the entry stays in the queue, and
        // the refresh shows it again.
        autoFill_.remove(session(), static_cast<std::size_t>(row) + 1);
        autoFillBrowse_->resetFromView();
    }

    void changeAutoFillValue()
    {
        const int row = autoFillBrowse_->currentRow();
        // Besides checking the row, get() brings the entry into the queue's buffer, so it must
        // come before the form is called with that queue.
        if (row < 0 || autoFill_.entries().get(static_cast<std::size_t>(row) + 1) != 0)
            return;
        UpdateEAEQueue(session(), environment(), autoFill_.entries());
        // change() reads the entry from the queue again, so it sees what the form has put back
        // there. An entry whose value is unchanged is not written.
        autoFill_.change(session(), static_cast<std::size_t>(row) + 1);
        autoFillBrowse_->resetFromView();
        // The list is not sorted again after a change, so the same row number still shows the same
        // entry.
        autoFillBrowse_->selectRow(row);
    }

    // Members are destroyed in reverse order, and this order relies on it: autoFillBrowse_ goes
    // before autoFill_, whose queue it uses, and sortHeader_ before browse_. Keep it when adding
    // members.
    PopupMenu& menu_;
    DropListFieldNames names_;
    AutoFillValueList autoFill_;
    QTableView* values_ = nullptr;
    QTableView* autoFillValues_ = nullptr;
    std::unique_ptr<fw::BrowseClass> browse_;
    std::unique_ptr<fw::BrowseQueue<AutoFillEntry>> autoFillBrowse_;
    fw::SortHeaderClass sortHeader_;
    ColumnAutoSizeClass columns_;
};

} // namespace

// The window and its lists live for this one call, so the next opening reads the data again and
// starts with the default sort.
void BrowseDropList(data::Session& session, fw::WindowEnvironment& environment, PopupMenu& menu)
{
    BrowseDropListWindow window(session, environment, menu);
    window.run();
}

} // namespace corlane::cormisc
