/*
 * Shows the available and the included entries side by side and lets the user move them across,
 * while LimitListEditor holds the lists and carries out the changes. A move or sort goes through
 * act: the highlighted rows are copied to the editor, the editor changes its lists, and the queues
 * on the window are filled again from them. Work on a saved list also edits the fields of its
 * CRHEADER record. loadListKind sets the window up for the kind in REPORTFILTER, so that global
 * must be right before it runs. OK ends in takeCompleted, which has the editor save.
 */
#include "cormisc/limits/windows/UpdateLimList.h"

#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/limits/LimitListEditor.h"
#include "cormisc/limits/LimitListKinds.h"
#include "cormisc/limits/LimitListOwner.h"
#include "cormisc/limits/LimitListStore.h"
#include "cormisc/limits/windows/LimitListSortHeader.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseQueue.h"
#include "framework/ListDrag.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace corlane::cormisc {

namespace {

// A list accepts the id of the other one, so a row dropped back on its own list is not moved.
constexpr std::string_view PickDragId = "FromPickQ";
constexpr std::string_view UsedDragId = "FromUsedQ";
// These arrays run in step: the index, 0 to 2, is also the index into editor_.flags().flags,
// boxes_ and prompts_, so a change of order has to be made in all of them.
constexpr std::array<const char*, 3> FilterBoxes{"?INCLUDEACTIVE", "?INCLUDEINACTIVE", "?INCLUDECLOSED"};
constexpr std::array<const char*, 3> FilterPrompts{"?INCLUDEACTIVEPROMPT", "?INCLUDEINACTIVEPROMPT",
                                                   "?INCLUDECLOSEDPROMPT"};
constexpr std::array<const char*, 3> DefaultPrompts{"Include Active", "Include Inactive", "Include Closed"};

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Hands the keys typed on the Available list to the window before the list sees them: Enter and
// the Right arrow add the selected row, the other alerted keys make up the locator text.
class PickKeys : public QObject {
public:
    explicit PickKeys(std::function<bool(int key, const QString& text)> take) : take_(std::move(take)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // True stops the key here. The list then does not act on it, and Enter does not travel
            // on to the dialog, where OK is the default button.
            if (take_(key->key(), key->text()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int, const QString&)> take_;
};

// One of the two lists on the window: its control, the queue it shows, the browse over it and
// its sortable headers.
struct ShownList {
    // The row painter and the header handler keep references into this struct, so it must stay at
    // its address once they are set.
    explicit ShownList(bool startsDescending) : sortHeader(startsDescending) {}

    QTableView* control = nullptr;
    Queue<LimitListEntry> queue;
    std::unique_ptr<fw::BrowseQueue<LimitListEntry>> browse;
    LimitListSortHeader sortHeader;
    QLabel* count = nullptr;
};

class UpdateLimListWindow : public CormiscWindow {
public:
    UpdateLimListWindow(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry& registry, LimitListOwner owner)
        : CormiscWindow(session, environment, std::string(UpdateLimListName)),
          registry_(registry),
          editor_(session, owner, corlaneIniPath(session.globals().INIPATH.str()))
    {
        // Can still be read from the parameter because editor_ was given the owner without a move.
        savedListMode_ = owner.savedList;
        inserting_ = clip(session.globals().MOD_Request) == "InsertRecord";
        if (savedListMode_)
            header_ = &session.manager(*data::findTable("CRHEADER"));
        buildControls();
        setOkControl("?OK");
        setCancelControl("?CANCEL");
        onAccepted("?ADD", [this] { add(); });
        onAccepted("?REMOVE", [this] { remove(); });
        onAccepted("?ADDALL", [this] { act([this] { editor_.addAllRecords(); }); });
        onAccepted("?REMOVEALL", [this] { act([this] { editor_.removeAllRecords(); }); });
        onAccepted("?SAVE", [this] { memorize(); });
        onAccepted("?RETRIEVE", [this] { retrieve(); });
        onAccepted("?LISTTYPELIST", [this] { changeListType(); });
        // The flag number is captured by value, because the loop variable is gone when the handler
        // runs.
        for (std::size_t flag = 0; flag < FilterBoxes.size(); ++flag)
            onAccepted(FilterBoxes[flag], [this, flag] { changeFilter(flag); });
    }

    LimitListEditor& editor() { return editor_; }

protected:
    fw::Level init() override
    {
        const fw::Level level = CormiscWindow::init();
        if (level != fw::Level::Benign)
            return level;
        // Enter and the Right arrow on the Available list add its selected row.
        keys().addException("?PQLIST");
        // Walks the full table list and opens those that isReadHere names, so a table the editor
        // starts to use has to be added there, or this window does not open it. The first failure
        // ends init with Notify.
        for (const data::TableDef* table : data::allTables())
            if (isReadHere(*table) && session().manager(*table).open() != 0)
                return fw::Level::Notify;
        return fw::Level::Benign;
    }

    void open() override
    {
        data::Globals& globals = session().globals();
        setIconImage(window(), limitListIcon(globals.JOBFIELD, globals.REPORTFILTER));
        if (savedListMode_) {
            // A saved list brings its own kind: TypeFace holds the list type, which is looked up
            // and put into REPORTFILTER for loadListKind below. An unknown type leaves the
            // caller's filter in place. If the box has no such text, findText gives -1 and the box
            // shows no type.
            const std::string listType = data::toText(namedField(*header_, "TypeFace"));
            if (const LimitListKind* kind = findLimitListType(listType); kind != nullptr)
                globals.REPORTFILTER = kind->kind;
            title_->setText(qt(clip(data::toText(namedField(*header_, "ReportTitle")))));
            listTypes_->setCurrentIndex(listTypes_->findText(qt(clip(listType))));
        }
        loadListKind();
        if (savedListMode_)
            title_->setFocus();
    }

    void kill() override
    {
        pick_.sortHeader.kill();
        used_.sortHeader.kill();
        CormiscWindow::kill();
    }

    fw::Level takeCompleted() override
    {
        syncSelections();
        if (savedListMode_) {
            const std::string name = clip(title_->text().toStdString());
            if (name.empty()) {
                inform("Please provide a name for this saved list.", "No Name Provided");
                return fw::Level::Notify;
            }
            // Name and date go into the header's fields before save, which is handed the same
            // header. For a limit's own list header_ is null, and save is called without one.
            setNamedField(*header_, "ReportTitle", name);
            titleAutoFill_->remember();
            setNamedField(*header_, "MODIFYDATE", static_cast<std::int64_t>(session().context().today()));
        }
        // A list that cannot be written whole is left as it was, and the window stays open so
        // that nothing the user picked is lost.
        if (editor_.save(header_) != 0)
            return fw::Level::Notify;
        // Tells the caller by text that the list was saved, and comes after save so that a failed
        // one does not report success. Outside saved-list work MOD_Response is left alone.
        if (savedListMode_)
            session().globals().MOD_Response = "RequestCompleted";
        return CormiscWindow::takeCompleted();
    }

private:
    // The tables the editor reads or writes: the source tables of the kinds, the limits tables
    // and the saved lists' headers.
    static bool isReadHere(const data::TableDef& table)
    {
        return inlist(table.name, {"APVENDOR", "ARCUST", "CMGROUP", "CMMASTER", "CRHEADER", "EQCODE", "EQHEADER",
                                   "GLLOAN", "GLMASTER", "INLOC", "INMASTER", "JCCODE", "JCHEADER", "LIMLIST",
                                   "POMASTER", "PRCERT", "PRDED", "PREMP", "PRUNHD", "PRWC"}) != 0;
    }

    void buildControls()
    {
        QDialog& frame = window();
        auto* retrieve = makeButton(frame, "?RETRIEVE", "Retrieve a Saved List", "", "");
        auto* save = makeButton(frame, "?SAVE", "Save This List for Future Use", "", "");
        // These two buttons belong to work on a limit's own list and the header group to work on a
        // saved list, so one set is hidden in either mode. The hidden controls still exist, which
        // lets the other methods use them without a test.
        retrieve->setVisible(!savedListMode_);
        save->setVisible(!savedListMode_);

        auto* headerGroup = new QGroupBox(&frame);
        setEquate(*headerGroup, "?HEADERGROUP");
        title_ = new QLineEdit(headerGroup);
        setEquate(*title_, "?CRH:REPORTTITLE");
        title_->setMaxLength(40);
        titleAutoFill_ = std::make_unique<AutoEntryField>(*this, *title_, "UpdateLimList");
        listTypes_ = new QComboBox(headerGroup);
        setEquate(*listTypes_, "?LISTTYPELIST");
        // The box is filled with the same texts that changeListType looks up again, so the order
        // of the kinds does not matter.
        for (const LimitListKind& kind : limitListKinds())
            listTypes_->addItem(qt(kind.listType));
        auto* headerLayout = new QGridLayout(headerGroup);
        headerLayout->addWidget(new QLabel(QStringLiteral("List Name"), headerGroup), 0, 0);
        headerLayout->addWidget(title_, 0, 1);
        headerLayout->addWidget(new QLabel(QStringLiteral("List Type"), headerGroup), 1, 0);
        headerLayout->addWidget(listTypes_, 1, 1);
        headerGroup->setVisible(savedListMode_);

        buildList(pick_, "?PQLIST", "?LOC:RECORDCOUNTDISPLAY");
        buildList(used_, "?UQLIST", "?LOC:RECORDCOUNTDISPLAY2");
        pick_.browse->onActivated([this] { add(); });
        used_.browse->onActivated([this] { remove(); });
        connectDrags();
        // The window keeps the filter object alive, since installEventFilter does not take
        // ownership of it. Its callback runs takePickKey on this window.
        pickKeys_ = std::make_unique<PickKeys>([this](int key, const QString& text) { return takePickKey(key, text); });
        pick_.control->installEventFilter(pickKeys_.get());

        auto* moves = new QVBoxLayout;
        moves->addStretch(1);
        const std::array<std::array<const char*, 3>, 4> buttons{{{"?ADD", "rarrow.ico", "Add to List"},
                                                                  {"?REMOVE", "larrow.ico", "Remove from List"},
                                                                  {"?ADDALL", "rdarrow.ico", "Add All to List"},
                                                                  {"?REMOVEALL", "ldarrow.ico", "Remove All from List"}}};
        const std::array<const char*, 4> arrows{">", "<", ">>", "<<"};
        for (std::size_t at = 0; at < buttons.size(); ++at) {
            QPushButton* button = makeButton(frame, buttons[at][0], arrows[at], buttons[at][2], "");
            setIconImage(*button, buttons[at][1]);
            moves->addWidget(button);
        }
        moves->addStretch(1);

        auto* filters = new QGridLayout;
        for (std::size_t flag = 0; flag < FilterBoxes.size(); ++flag) {
            auto* box = new QCheckBox(&frame);
            setEquate(*box, FilterBoxes[flag]);
            auto* prompt = new QLabel(QString::fromUtf8(DefaultPrompts[flag]), &frame);
            setEquate(*prompt, FilterPrompts[flag]);
            filters->addWidget(box, static_cast<int>(flag), 0);
            filters->addWidget(prompt, static_cast<int>(flag), 1);
            boxes_[flag] = box;
            prompts_[flag] = prompt;
        }
        filters->setColumnStretch(1, 1);

        locator_ = new QLabel(&frame);
        setEquate(*locator_, "?LOC:LOCATORSTRING");
        auto* ok = makeButton(frame, "?OK", "&OK", "", "");
        ok->setDefault(true);
        auto* cancel = makeButton(frame, "?CANCEL", "&Cancel", "", "");

        auto* top = new QHBoxLayout;
        top->addWidget(retrieve);
        top->addStretch(1);
        top->addWidget(save);
        auto* availableColumn = new QVBoxLayout;
        availableColumn->addWidget(new QLabel(QStringLiteral("Available Records"), &frame));
        availableColumn->addWidget(pick_.control, 1);
        availableColumn->addWidget(pick_.count);
        auto* includedColumn = new QVBoxLayout;
        includedColumn->addWidget(new QLabel(QStringLiteral("Included Records"), &frame));
        includedColumn->addWidget(used_.control, 1);
        includedColumn->addWidget(used_.count);
        auto* lists = new QHBoxLayout;
        lists->addLayout(availableColumn, 1);
        lists->addLayout(moves);
        lists->addLayout(includedColumn, 1);
        auto* bottom = new QHBoxLayout;
        bottom->addLayout(filters, 1);
        bottom->addWidget(locator_, 1);
        bottom->addWidget(ok);
        bottom->addWidget(cancel);
        auto* layout = new QVBoxLayout(&frame);
        layout->addLayout(top);
        layout->addWidget(headerGroup);
        layout->addLayout(lists, 1);
        layout->addLayout(bottom);
        frame.resize(820, 520);
    }

    void buildList(ShownList& shown, const char* equate, const char* countEquate)
    {
        QDialog& frame = window();
        shown.control = new QTableView(&frame);
        setEquate(*shown.control, equate);
        shown.control->horizontalHeader()->setStretchLastSection(true);
        shown.browse = std::make_unique<fw::BrowseQueue<LimitListEntry>>(*this, *shown.control, shown.queue);
        fw::BrowseQueue<LimitListEntry>& browse = *shown.browse;
        // The marker column has no text and is hidden, but it holds position 0, which is why ID is
        // column 1 and Description column 2 in the calls here.
        browse.addField("Marker", [](const LimitListEntry&) { return data::FieldValue(std::string()); });
        browse.addField("ID", [](const LimitListEntry& e) { return data::FieldValue(e.id); });
        browse.addField("Description", [](const LimitListEntry& e) { return data::FieldValue(e.description); });
        // What the sortable headers order the columns by.
        browse.addField("Number", [](const LimitListEntry& e) { return data::FieldValue(std::int64_t{e.number}); });
        browse.addField("SortText", [](const LimitListEntry& e) { return data::FieldValue(e.sortText); });
        setColumns(shown, false);
        browse.setQueueRecord([&shown](fw::BrowseRow& row) {
            // Row ids count from 1 and queue entries from 0, so row id 1 is painted from
            // entries()[0]. The colours come from the entry itself and can differ from row to row.
            const auto position = static_cast<std::size_t>(row.rowIds.front());
            const LimitListEntry& entry = shown.queue.entries()[position - 1];
            const auto paint = [](fw::BrowseCellStyle& cell, const LimitCellColours& colours) {
                cell.foreground = colours.foreground;
                cell.background = colours.background;
                cell.selectedForeground = colours.selectedForeground;
                cell.selectedBackground = colours.selectedBackground;
            };
            paint(row.cells[1], entry.idColours);
            paint(row.cells[2], entry.descriptionColours);
        });
        shown.count = new QLabel(&frame);
        setEquate(*shown.count, countEquate);
        shown.count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
    }

    // The columns: a hidden marker, the ID (right-aligned for a numeric kind) and the Description.
    static void setColumns(ShownList& shown, bool numeric)
    {
        std::string problem;
        const std::string idAlignment = numeric ? "R(2)" : "L(2)";
        shown.browse->setFormat("4L|~~@s1@#1#70" + idAlignment + "|M*~ID~@s30@#2#240L(2)|M*~Description~@s60@#3#",
                                problem);
        shown.control->setColumnHidden(0, true);
    }

    // The list's headers as the kind gives them, sorted through its sortable headers: the mark
    // the kind's build left becomes the headers' sort, without sorting again (the Available list
    // keeps the order it was built in until a header is pressed). A press with Ctrl or Shift
    // counts as a plain press: these lists sort by one column and have no order of their own.
    void setUpSortHeader(ShownList& shown, const LimitList& list, bool sortingByNumber,
                         const std::function<void(LimitListColumn, bool)>& sort)
    {
        LimitListSortHeader& header = shown.sortHeader;
        // Shut down before init, because this setup runs again when the list type changes in an
        // open window.
        header.kill();
        // The headings go in without their sort marks while the sort header is set up; show puts
        // the marked ones back afterwards.
        shown.browse->setColumnHeader(1, plainHeader(list.headers[0]));
        shown.browse->setColumnHeader(2, plainHeader(list.headers[1]));
        header.init(*shown.browse);
        // The list's own heading text carries the sort mark, so the sort header must not draw one
        // as well.
        header.setShowIndicator(false);
        header.setSeveralColumns(false);
        header.setIdSortsByNumber(sortingByNumber);
        // Two cases do not sort: an order set while adoptingMarks_ is true, which records a sort
        // the list already has, and a blank order, which names no column. An order of "-SortText"
        // becomes Description, descending, and is passed to the editor in that form.
        header.onApplyOrder([this, sort](const std::string& order) {
            const LimitListOrder chosen = limitListOrder(order);
            if (!adoptingMarks_ && chosen.sorted)
                sort(chosen.column, chosen.descending);
        });
        // The column is passed on one higher than reported, so the ID column, 1 here, goes in as
        // 2. Inside act the selections are synced first, then the press reaches the order handler
        // above, which sorts in the editor, and then both lists are shown.
        shown.browse->onHeaderPressed([this, &header](int column, int) {
            act([&header, column] { header.takeHeaderPress(column + 1, fw::PlainPress); });
        });
        const HeaderMark mark = headerMark(list.headers);
        if (mark.marked) {
            // The flag covers just this call. If it stayed up, the order handler would ignore
            // later presses and the headers would stop sorting.
            adoptingMarks_ = true;
            header.setSortOrder(limitListOrderText(mark.column, mark.descending));
            adoptingMarks_ = false;
        }
    }

    void connectDrags()
    {
        drag_.setDragId(*pick_.control, std::string(PickDragId));
        drag_.setDropIds(*pick_.control, {std::string(UsedDragId)});
        drag_.setDragId(*used_.control, std::string(UsedDragId));
        drag_.setDropIds(*used_.control, {std::string(PickDragId)});
        // The text that comes with a drop is ignored: the highlighted row moves, as with the arrow
        // buttons.
        drag_.onDrop(*used_.control, [this](const std::string&) { dispatch([this] { add(); return fw::Level::Benign; }); });
        drag_.onDrop(*pick_.control, [this](const std::string&) { dispatch([this] { remove(); return fw::Level::Benign; }); });
    }

    // Answers true for a key it has used, which keeps that key from the list; false lets the list
    // handle keys such as Up, Down and Tab itself.
    bool takePickKey(int key, const QString& text)
    {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) {
            add();
            return true;
        }
        if (key == Qt::Key_Backspace) {
            // Locator keys move the highlight and leave the rows as they are, so act is told not
            // to refill the lists.
            act([this] { editor_.backspaceLocator(); }, false);
            return true;
        }
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        const bool mark = key == Qt::Key_Comma || key == Qt::Key_Period || key == Qt::Key_Minus ||
                          key == Qt::Key_Ampersand || key == Qt::Key_Space;
        if (!letter && !digit && !mark)
            return false;
        // Letters come from the key code and so arrive in lower case with or without Shift: Key_C
        // is two above Key_A and gives 'c'. In the same way Key_7 gives '7'. Comma, period, minus
        // and ampersand use the typed text or, if that is empty, the key code, which for these
        // keys equals the character's own code.
        const char typed = letter ? static_cast<char>('a' + (key - Qt::Key_A))
                           : digit ? static_cast<char>('0' + (key - Qt::Key_0))
                           : key == Qt::Key_Space ? ' '
                           : !text.isEmpty() ? text.at(0).toLatin1()
                                             : static_cast<char>(key);
        act([this, typed] { editor_.typeLocator(typed); }, false);
        return true;
    }

    void add()
    {
        act([this] { editor_.addSelected(); });
    }

    void remove()
    {
        act([this] { editor_.removeSelected(); });
    }

    // Runs a change of the lists with the selections the user made, then shows both lists.
    void act(const std::function<void()>& change, bool refreshLists = true)
    {
        // Must come first: the editor works on its own record of the selected rows and does not
        // see the views. Without this a move would take the row that was highlighted at the last
        // sync.
        syncSelections();
        change();
        if (refreshLists) {
            show(pick_, editor_.available());
            show(used_, editor_.included());
        } else {
            selectShown(pick_, editor_.available());
        }
        showLocator();
    }

    void syncSelections()
    {
        // Rows count from 0, and a negative number stands for no row; selectShown skips it on the
        // way back.
        editor_.available().selected = pick_.browse->currentRow();
        editor_.included().selected = used_.browse->currentRow();
    }

    void show(ShownList& shown, const LimitList& list)
    {
        // The queue is a copy of the editor's entries and goes stale as soon as the editor changes
        // its list, which is why changes are run through act.
        shown.queue.free();
        for (const LimitListEntry& entry : list.entries) {
            shown.queue.buffer = entry;
            shown.queue.add();
        }
        // These headings include the sort mark, which the editor's last change may have moved to
        // another column.
        shown.browse->setColumnHeader(1, list.headers[0]);
        shown.browse->setColumnHeader(2, list.headers[1]);
        shown.browse->resetFromView();
        // Comes after the reset, because the row to highlight has to be in the view by then.
        selectShown(shown, list);
        shown.count->setText(qt(list.countText));
    }

    static void selectShown(ShownList& shown, const LimitList& list)
    {
        if (list.selected >= 0)
            shown.browse->selectRow(list.selected);
    }

    void showLocator()
    {
        std::string text = editor_.locatorText();
        // Changed in a copy: the editor's locator text keeps its tabs, while the label shows a
        // blank for each.
        std::replace(text.begin(), text.end(), '\t', ' ');
        locator_->setText(qt(text));
    }

    void loadListKind()
    {
        data::Globals& globals = session().globals();
        // Comes before the rest, which reads the kind, alignment, headings and flags from the
        // editor. The kind may be null: then ids do not sort by number, no filter box is shown,
        // and outside saved-list work the title stays as it was.
        editor_.loadListKind(globals.REPORTFILTER.str());
        const LimitListKind* kind = editor_.kind();
        if (savedListMode_)
            window().setWindowTitle(inserting_ ? QStringLiteral("Adding a Saved Report Limit List")
                                               : QStringLiteral("Changing a Saved Report Limit List"));
        else if (kind != nullptr)
            window().setWindowTitle(qt(kind->title));
        setColumns(pick_, editor_.numeric());
        setColumns(used_, editor_.numeric());
        const bool byNumber = kind != nullptr && kind->idSortsByNumber;
        setUpSortHeader(pick_, editor_.available(), byNumber,
                        [this](LimitListColumn column, bool descending) { editor_.sortPick(column, descending); });
        setUpSortHeader(used_, editor_.included(), byNumber,
                        [this](LimitListColumn column, bool descending) { editor_.sortUsed(column, descending); });
        const int filters = kind != nullptr ? filterCount(*kind) : 0;
        for (std::size_t flag = 0; flag < FilterBoxes.size(); ++flag) {
            // A kind with two filters shows boxes 0 and 1 and hides box 2, which still takes over
            // its flag. The test also guards the pointer: a null kind has 0 filters, so its
            // prompts are not read.
            const bool shown = static_cast<int>(flag) < filters;
            boxes_[flag]->setVisible(shown);
            prompts_[flag]->setVisible(shown);
            boxes_[flag]->setChecked(editor_.flags().flags[flag] != 0);
            if (shown)
                prompts_[flag]->setText(qt(kind->prompts[flag]));
        }
        show(pick_, editor_.available());
        show(used_, editor_.included());
        showLocator();
    }

    void changeFilter(std::size_t flag)
    {
        // The editor must have the new flag before it fills the Available list again.
        editor_.flags().flags[flag] = boxes_[flag]->isChecked() ? 1 : 0;
        act([this] { editor_.refillPickList(); });
    }

    void changeListType()
    {
        const LimitListKind* kind = findLimitListType(listTypes_->currentText().toStdString());
        if (kind == nullptr || header_ == nullptr)
            return;
        // The header record, the global and the window move to the new kind together. REPORTFILTER
        // has to be set before loadListKind, which reads it.
        setNamedField(*header_, "TypeFace", std::string(kind->listType));
        setNamedField(*header_, "FromString", std::string(kind->kind));
        session().globals().REPORTFILTER = kind->kind;
        loadListKind();
    }

    void inform(const char* text, const char* caption)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = MessageIcon::Information;
        session().context().messages().ask(message);
    }

    void memorize()
    {
        syncSelections();
        if (editor_.included().entries.empty()) {
            inform("Please add some records to the list.", "No Records");
            return;
        }
        data::Globals& globals = session().globals();
        globals.MOD_Request = "SaveRecord";
        // Blanked so that an old response cannot be taken for the name; if it is still blank after
        // the call, nothing is memorized.
        globals.MOD_Response = "";
        registry_.call(GetSavedListNameName, session(), environment());
        const std::string name = clip(globals.MOD_Response);
        if (!name.empty()) {
            std::vector<LimitListValue> values;
            // Values are built from the included entries as they stand on the window, so the list
            // can be memorized before OK has saved it for the limit.
            for (const LimitListEntry& entry : editor_.included().entries)
                values.push_back(limitListValue(editor_.kindCode(), editor_.numeric(), entry));
            const LimitListKind* kind = editor_.kind();
            const std::string listType = kind != nullptr ? std::string(kind->listType) : std::string();
            // A result other than 0 means success here, unlike editor_.save, where 0 does.
            if (memorizeLimitList(session(), name, editor_.kindCode(), listType, values) != 0)
                inform("This list has now been memorized for future use.", "Process Complete");
        }
        globals.MOD_Request = "";
        globals.MOD_Response = "";
    }

    void retrieve()
    {
        syncSelections();
        if (!editor_.included().entries.empty()) {
            Message question;
            question.text = "Retrieving a Saved List will remove all the records |currently in the Included Records "
                            "list and replace |them with the records from the retrieved list.|Are you sure you want "
                            "to proceed?";
            question.caption = "Confirm Retrieving Saved List";
            question.icon = MessageIcon::Question;
            question.buttons = "&Yes|&No";
            // Answers count from 1 in the order of the buttons, so 1 is Yes; with another answer
            // the included list stays as it is.
            if (session().context().messages().ask(question) != 1)
                return;
        }
        data::Globals& globals = session().globals();
        globals.MOD_Request = "SelectRecord";
        globals.MOD_Response = "";
        registry_.call(BrowseSavedListsName, session(), environment());
        const std::string answer = clip(globals.MOD_Response);
        globals.MOD_Request = "";
        globals.MOD_Response = "";
        // A blank answer means no list was chosen. The test has to come before stoul, which throws
        // on text that does not start with a number.
        if (answer.empty() || !isNumeric(answer))
            return;
        const auto id = static_cast<std::uint32_t>(std::stoul(answer));
        const std::vector<LimitListValue> saved = readLimitList(session(), SavedListOwner, id, "");
        // The values are captured by reference, which holds because act runs the change before it
        // returns.
        act([this, &saved] { editor_.retrieve(saved); });
    }

    const fw::ProcedureRegistry& registry_;
    LimitListEditor editor_;
    bool savedListMode_ = false;
    bool inserting_ = false;
    // Null unless a saved list is being edited; the manager belongs to the session.
    data::TableManager* header_ = nullptr;
    ShownList pick_{false};
    ShownList used_{true};
    bool adoptingMarks_ = false;
    fw::ListDrag drag_;
    std::unique_ptr<PickKeys> pickKeys_;
    std::array<QCheckBox*, 3> boxes_{};
    std::array<QLabel*, 3> prompts_{};
    QLineEdit* title_ = nullptr;
    std::unique_ptr<AutoEntryField> titleAutoFill_;
    QComboBox* listTypes_ = nullptr;
    QLabel* locator_ = nullptr;
};

} // namespace

void UpdateLimList(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry)
{
    LimitListOwner owner = limitListOwner(session, session.globals().JOBFIELD);
    // When JOBFIELD leads to no known owner, the call ends before a window is built, and the
    // caller sees it as a cancel.
    if (!owner.known) {
        session.thread().GLOBALRESPONSE = data::RequestCancelled;
        return;
    }
    UpdateLimListWindow window(session, environment, registry, std::move(owner));
    window.run();
}

} // namespace corlane::cormisc
