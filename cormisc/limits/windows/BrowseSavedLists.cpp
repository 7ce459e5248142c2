/*
 * Runs one window in two modes: picking a saved list for a caller, or maintaining the lists. The
 * constructor settles the mode from MOD_Request, and buttons, filter, double-click and closing
 * answer all follow it. Editing goes to the limit list editor through the procedure registry, with
 * JOBFIELD, MOD_Request and MOD_Response carrying the call and its answer. The CRHEADER buffer
 * says which list is meant, so the actions on an existing list first fetch the highlighted row
 * into it.
 */
#include "cormisc/limits/windows/BrowseSavedLists.h"

#include "cordata/Globals.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/CRHEADER.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/limits/SavedLists.h"
#include "framework/BrowseClass.h"
#include "framework/SortHeaderClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

// Requests and answers travel as text in the MOD_ globals, so these spellings must equal what the
// other side writes and compares.
constexpr const char* SelectRequest = "SelectRecord";
constexpr const char* RequestCompletedAnswer = "RequestCompleted";
// The kind a list added here starts with.
constexpr const char* NewListTypeFace = "Vendors";
// Goes into CRH:FromString, the field that the type filter compares; the type face above is what
// the List Type column shows.
constexpr const char* NewListKind = "VendorID";

// The saved lists, with double-click and Enter as the window decides.
class SavedListBrowse : public fw::BrowseClass {
public:
    using BrowseClass::BrowseClass;
    // While this is empty, activating a row does nothing.
    std::function<void()> activated;

protected:
    // The base's own reaction is not called, so a double-click cannot also start the browse's
    // standard update.
    void activate() override
    {
        if (activated)
            activated();
    }
};

// Works on the session's CRHEADER and LIMLIST buffers, which the editor and the delete also move;
// ids needed after such a call are copied first.
class SavedListsWindow : public CormiscWindow {
public:
    SavedListsWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
        : CormiscWindow(session, environment, "BrowseSavedLists"), registry_(registry)
    {
        data::Globals& globals = session.globals();
        // Kept in a member because runEditor overwrites and then blanks MOD_Request, after which
        // the mode could not be read again. It must be set before buildControls, which uses it.
        selecting_ = clip(globals.MOD_Request.clip()) == SelectRequest;
        // When selecting, a filter of "VendorID" leaves only the lists of that kind, and a blank
        // one leaves them all. When maintaining, the global is ignored and the text stays empty.
        listType_ = selecting_ ? clip(std::string_view(globals.REPORTFILTER.str()).substr(0, 20)) : std::string();
        buildControls();
        setHelpPage("html/DM_Saved_Report_Limit_Lists.htm#BrowseAllLists");
        // With no control named for OK or cancel, the ways out are the handlers below and
        // takeCloseRequest, which choose the answer by mode.
        setOkControl("");
        setCancelControl("");
        onAccepted("?Add", [this] { addList(); });
        onAccepted("?Change", [this] { changeList(); });
        onAccepted("?Delete", [this] { deleteList(); });
        onAccepted("?Select", [this] { selectList(); });
        onAccepted("?Close", [this] { close(selecting_ ? data::RequestCancelled : data::RequestCompleted); });
        onAccepted("?Help", [this] { openHelp(); });
    }

protected:
    fw::Level init() override
    {
        const fw::Level level = WindowBase::init();
        if (level != fw::Level::Benign)
            return level;
        // CRHEADER supplies the rows and LIMLIST the record counts, so both are opened before the
        // list is shown; the first failure is reported and ends the start.
        for (const data::TableDef* table : {&data::CRHEADER::def(), &data::LIMLIST::def()}) {
            data::RelationManager relation(session(), *table);
            if (const int code = relation.open(); code != 0) {
                session().errorHandler().tableError(*table, code, "Opening", session().errorText());
                return fw::Level::Notify;
            }
        }
        columns_.init();
        columns_.addList(*list_);
        keys().addException("?Browse:1");
        return fw::Level::Benign;
    }

    void open() override
    {
        // The sort header is attached to the browse, so the browse is opened first.
        browse_->open();
        sortHeader_.init(*browse_, browse_.get());
        sortHeader_.setShowIndicator(false);
    }

    void kill() override
    {
        // The helpers let go of the list before the base ends the window they work on.
        sortHeader_.kill();
        columns_.kill();
        WindowBase::kill();
    }

    fw::Level takeCloseRequest() override
    {
        // Leaving without Select means that nothing was chosen, so a caller waiting for a list
        // gets cancelled; in maintenance, leaving is the normal end.
        close(selecting_ ? data::RequestCancelled : data::RequestCompleted);
        return fw::Level::Notify;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(selecting_ ? QStringLiteral("Select a Saved Report List")
                                        : QStringLiteral("Saved Report Limit Lists"));
        list_ = new QTableView(&frame);
        setEquate(*list_, "?Browse:1");
        browse_ = std::make_unique<SavedListBrowse>(*this, *list_, data::CRHEADER::def());
        // The four standard button names are left blank, so the browse does not drive Add, Change,
        // Delete or Select; the handlers set in the constructor do.
        browse_->setControls({"", "", "", ""});
        browse_->addSortOrder("+CRH:TypeFace,+CRH:ReportTitle");
        // The filter reads the type through this name. Blank, its first alternative is true for
        // each memorized list; with "VendorID", only rows whose CRH:FromString is that text
        // remain.
        browse_->bindFilterName("LOC:ListType", [this] { return data::FieldValue(listType_); });
        browse_->setFilter(std::string("(CRH:ReportType='Memorized Report List' AND (LOC:ListType='' OR "
                                       "CRH:FromString=LOC:ListType))"));
        const int count = browse_->addComputedField("LOC:ItemCount");
        browse_->addColumn("CRH:ReportTitle", "160L(2)|M~List Title~@s40@");
        browse_->addColumn("CRH:TypeFace", "80L(2)|M~List Type~@s20@");
        browse_->addColumn("LOC:ItemCount", "40R(2)|M~Records~@n9@");
        browse_->addColumn("CRH:USERID", "38L(2)|M~User ID~@s3@");
        browse_->addColumn("CRH:MODIFYDATE", "62R(2)|M~Modify Date~@d01b@");
        // Counting moves the LIMLIST buffer but not CRHEADER's, so the row being filled is not
        // disturbed.
        browse_->setQueueRecord([this, count](fw::BrowseRow& row) {
            // Counted again each time the row is read, so a list changed elsewhere shows it.
            row.values[static_cast<std::size_t>(count)] =
                data::FieldValue(savedListItemCount(session(), session().rec<data::CRHEADER>().REPORTID));
        });
        // Double-click and Enter do what the mode's main button does: choose the list or edit it.
        browse_->activated = [this] { selecting_ ? selectList() : changeList(); };

        auto* buttons = new QHBoxLayout;
        for (const auto& [equate, text] : {std::pair{"?Select", "&Select"}, std::pair{"?Add", "&Add"},
                                           std::pair{"?Change", "&Change"}, std::pair{"?Delete", "&Delete"}}) {
            auto* button = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        buttons->addStretch(1);
        for (const auto& [equate, text] : {std::pair{"?Close", "&Close"}, std::pair{"?Help", "&Help"}}) {
            auto* button = new QPushButton(QString::fromUtf8(text), &frame);
            setEquate(*button, equate);
            buttons->addWidget(button);
        }
        // Select is hidden in maintenance, whereas the three maintenance buttons stay visible but
        // disabled while selecting.
        control("?Select")->setVisible(selecting_);
        for (const char* maintenance : {"?Add", "?Change", "?Delete"})
            control(maintenance)->setEnabled(!selecting_);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(buttons);
        frame.resize(640, 360);
    }

    // Runs the limit list editor on the saved list in the CRHEADER buffer; true when it stored it.
    bool runEditor(const char* request)
    {
        data::Globals& globals = session().globals();
        globals.JOBFIELD = SavedListOwner;
        globals.MOD_Request = request;
        // Emptied before the call, so an answer left by an earlier procedure cannot be taken for
        // this one.
        globals.MOD_Response = "";
        registry_.call(UpdateLimListName, session(), environment());
        // Read before the globals are blanked below. Any answer other than "RequestCompleted"
        // counts as not stored.
        const bool stored = clip(globals.MOD_Response.clip()) == RequestCompletedAnswer;
        globals.MOD_Request = "";
        globals.MOD_Response = "";
        return stored;
    }

    void addList()
    {
        data::Table<data::CRHEADER>& headers = session().access<data::CRHEADER>();
        headers.clear();
        // The row's number is obtained before the other fields are filled; if that fails, the
        // editor is not started.
        if (headers.primeAutoInc() != 0)
            return;
        data::CRHEADER::Record& row = headers.rec();
        row.ReportType = SavedListType;
        row.TypeFace = NewListTypeFace;
        row.FromString = NewListKind;
        row.USERID = session().globals().USERID;
        row.MODIFYDATE = session().context().today();
        // The header is stored before the editor runs, so the list already has an id for its
        // values. The price is that a cancelled list has to be deleted again.
        if (headers.insert() != 0)
            return;
        // Held here: the editor works on the buffer, and a cancelled list is removed by this id.
        const std::int32_t added = row.REPORTID;
        // Removes the header together with any values already stored under the id. A failure has
        // been shown to the user by then, so the code is not looked at.
        if (!runEditor("InsertRecord"))
            deleteSavedList(session(), added);
        // Runs after a cancel too, since a row was added and removed in between.
        browse_->resetFromView();
    }

    void changeList()
    {
        // The editor runs only when a row could be fetched; in an empty list nothing happens. The
        // list is rebuilt only if the editor stored its work.
        if (browse_->fetchCurrent() && runEditor("ChangeRecord"))
            browse_->resetFromView();
        session().globals().MOD_Request = "";
        session().globals().MOD_Response = "";
    }

    void deleteList()
    {
        if (!browse_->fetchCurrent())
            return;
        // Copied before the question is shown, so the delete applies to the list that was
        // highlighted when the user asked, wherever the buffer is by then.
        const std::int32_t id = session().rec<data::CRHEADER>().REPORTID;
        Message question;
        question.caption = "Confirm Delete";
        question.text = "Are you sure you want to delete the highlighted record?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // Answer 1 is the first button, Yes; any other answer keeps the list.
        if (session().context().messages().ask(question) != 1)
            return;
        deleteSavedList(session(), id);
        browse_->resetFromView();
    }

    void selectList()
    {
        if (!browse_->fetchCurrent())
            return;
        // The caller receives the id as decimal text, so report 127 comes back as "127". It is set
        // before the window closes; if no row can be fetched, the window stays open.
        session().globals().MOD_Response = std::to_string(session().rec<data::CRHEADER>().REPORTID);
        close(data::RequestCompleted);
    }

    // Held by reference, so the registry must outlive the window; the window lives only for the
    // length of BrowseSavedLists.
    const fw::ProcedureRegistry& registry_;
    bool selecting_ = false;
    std::string listType_;
    QTableView* list_ = nullptr;
    // Declared before the sort header, which is attached to it: members are destroyed in reverse
    // order, so the header goes first.
    std::unique_ptr<SavedListBrowse> browse_;
    fw::SortHeaderClass sortHeader_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void BrowseSavedLists(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    SavedListsWindow window(session, environment, registry);
    window.run();
}

} // namespace corlane::cormisc
