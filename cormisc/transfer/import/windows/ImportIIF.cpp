/*
 * Reads a QuickBooks IIF file into two lists, database records and GL accounts, lets the user drop
 * or change rows, and saves each list in a run of its own. Preview fills both lists from the five
 * sections; the import of accounts can go on to build a financial statement format from them. The
 * window's two vectors hold the data, and its queues are copies for the grids that refresh() makes
 * anew after a change. Questions and messages go through ask(), which also keeps the last text and
 * the failure flag for callers without a user. ImportIIF runs the window and throws once it has
 * closed if a step failed, while importIIFUnattended presses the same buttons in order.
 */
#include "cormisc/transfer/import/windows/ImportIIF.h"

#include "cordata/GlobalQueues.h"
#include "cordata/Session.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/transfer/import/BuildIIFStatement.h"
#include "cormisc/transfer/import/IIFReader.h"
#include "cormisc/transfer/import/ImportIIFAccounts.h"
#include "cormisc/transfer/import/RemoveIIFRecords.h"
#include "cormisc/transfer/import/WriteIIFRecords.h"
#include "cormisc/transfer/import/windows/AssignItemID.h"
#include "cormisc/transfer/import/windows/UpdateIIFImport.h"
#include "framework/BrowseQueue.h"
#include "framework/core/BrowseRecordCount.h"
#include "framework/core/ProcedureFailed.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QKeySequence>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

namespace corlane::cormisc {

namespace {

// "1 Customer Record|2 Vendor Records|" as "1 Customer Record, 2 Vendor Records".
std::string savedList(const std::string& summary)
{
    std::string list;
    std::string item;
    // The added bar flushes a last item that has no bar of its own. When the summary already ends
    // in a bar, the extra one only yields an empty item, which is skipped below.
    for (const char c : summary + "|") {
        if (c != '|') {
            item += c;
            continue;
        }
        if (!item.empty())
            list += (list.empty() ? "" : ", ") + item;
        item.clear();
    }
    return list;
}

constexpr const char* IIFRecordList = "?List";
constexpr const char* IIFAccountList = "?List2";


// records_ and accounts_ are the working data. Row numbers from the grids are used as indexes into
// them, so the vectors and the queues must keep the same order.
class ImportIIFWindow : public CormiscWindow {
public:
    ImportIIFWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "ImportIIF")
    {
        // The controls have to exist before the handlers below are tied to them by name.
        buildControls();
        setHelpPage("html/SU_Import_From_Quickbooks.htm");
        setOkControl("");
        setCancelControl("");
        onAccepted("?FileLookup", [this] { lookUpFile(); });
        onAccepted("?Preview", [this] { preview(); });
        onAccepted("?Delete", [this] { removeRecords(); });
        onAccepted("?Import", [this] { importRecords(); });
        onAccepted("?Delete:2", [this] { removeAccount(); });
        onAccepted("?Change:2", [this] { changeAccount(); });
        onAccepted("?Import:2", [this] { importAccounts(); });
        onAccepted("?Close", [this] { closeWindow(); });
        onAccepted("?Help", [this] { openHelp(); });
        // The typed name goes into the global, from which init() fills the field when the window
        // is next opened.
        onAccepted("?QBFileName", [this] {
            this->session().globals().QBFILENAME = fileName_->text().toStdString();
        });
    }

    // Read by importIIFUnattended to decide which imports to press and to print the counts.
    const IIFRecords& records() const { return records_; }
    const IIFAccounts& accounts() const { return accounts_; }
    // Text of the latest question or message, set by ask(); an unattended run prints it as the
    // outcome of the account import.
    std::string lastMessage_;
    // Stays set once a step has failed, even if a later try succeeds, so ImportIIF still throws at
    // the end.
    bool failed_ = false;
    // What the run saved for good so far, for a caller by name ("the records ..., the accounts").
    std::string saved_;

    // The next message tells of a failure.
    void fail()
    {
        failed_ = true;
        failing_ = true;
    }
    // Joins the parts with a semicolon, for example "the records 1 Customer Record, 2 Vendor
    // Records; the accounts". Call it only after a save has succeeded, since the text is reported
    // as fact when a later step fails.
    void recordSaved(const std::string& what) { saved_ += (saved_.empty() ? "" : "; ") + what; }
    // Unlike failed_, this holds for one message only: ask() copies it into the message and clears
    // it.
    bool failing_ = false;

protected:
    fw::Level init() override
    {
        // Any level other than Benign from the base class ends the set-up here, before the globals
        // or the fields are touched.
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // The caller's request is not used by this window, so it and the old response are cleared
        // before any other window is opened from here.
        session().thread().GLOBALREQUEST = 0;
        session().thread().GLOBALRESPONSE = 0;
        fileName_->setText(QString::fromStdString(clip(session().globals().QBFILENAME.str())));
        // The setting only shows or hides the two labels; refresh() keeps their text current
        // either way.
        const bool counts = session().globals().GLO_RECORDCOUNTS != 0;
        recordCount_->setVisible(counts);
        accountCount_->setVisible(counts);
        keys().addException(IIFRecordList);
        keys().addException(IIFAccountList);
        return fw::Level::Benign;
    }

    // Nothing has been previewed yet, so this shows two empty lists with their counts.
    void open() override { refresh(); }

    // Sends a close request through closeWindow(), so the user gets the same question as with the
    // Close button. Notify is returned whether or not the user agreed to close.
    fw::Level takeCloseRequest() override
    {
        closeWindow();
        return fw::Level::Notify;
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("Select a QuickBooks Export File (.IIF) to Import"));
        auto* prompt = new QLabel(QStringLiteral("Select an exported QuickBooks data file (usually with an extension "
                                                 "of .IIF) and click the Preview button to begin the import."),
                                  &frame);
        prompt->setWordWrap(true);
        fileName_ = new QLineEdit(&frame);
        setEquate(*fileName_, "?QBFileName");
        fileName_->setMaxLength(200);
        auto* fileRow = new QHBoxLayout;
        fileRow->addWidget(new QLabel(QStringLiteral("File Name"), &frame));
        fileRow->addWidget(fileName_, 1);
        QPushButton* lookup = makeButton(frame, "?FileLookup", "...", "Select a QuickBooks IIF File", "");
        fileRow->addWidget(lookup);
        // F2 in the file name presses the lookup button.
        auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), fileName_, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(f2, &QShortcut::activated, lookup, &QPushButton::click);
        fileRow->addWidget(makeButton(frame, "?Preview", "Preview", "", ""));

        tabs_ = new QTabWidget(&frame);
        setEquate(*tabs_, "?Sheet1");
        auto* recordTab = new QWidget(tabs_);
        recordCount_ = new QLabel(recordTab);
        setEquate(*recordCount_, "?LOC:RecordCountDisplay");
        recordView_ = new QTableView(recordTab);
        setEquate(*recordView_, IIFRecordList);
        recordList_ = std::make_unique<fw::BrowseQueue<IIFRecord>>(*this, *recordView_, recordQueue_);
        recordList_->addField("IQTYPE", [](const IIFRecord& r) { return data::FieldValue(r.type); });
        recordList_->addField("IQDISPLAYNUMBER", [](const IIFRecord& r) { return data::FieldValue(static_cast<std::int64_t>(r.displayNumber)); });
        recordList_->addField("IQDISPLAYNAME", [](const IIFRecord& r) { return data::FieldValue(r.displayName); });
        // The entry id has no column of its own. It is a field so that setTags below can use it as
        // the key of the marks.
        recordList_->addField("IQENTRYID", [](const IIFRecord& r) { return data::FieldValue(static_cast<std::int64_t>(r.entryId)); });
        recordList_->addColumn("IQTYPE", "80L(2)|M~Type~@s20@");
        recordList_->addColumn("IQDISPLAYNUMBER", "50R(2)|M~Ref Number~@n_8b@");
        recordList_->addColumn("IQDISPLAYNAME", "200L(2)|M~Name~@s50@");
        recordList_->setQueueRecord([this](fw::BrowseRow& row) { shade(row); });
        // Rows are marked with Space or a click in the Type column.
        recordList_->setTags(marks_, "IQENTRYID", 0);
        auto* recordButtons = new QHBoxLayout;
        recordButtons->addStretch(1);
        QPushButton* remove = makeButton(*recordTab, "?Delete", "Remove (do not import) Record", "", "");
        QPushButton* import = makeButton(*recordTab, "?Import", "Import", "", "");
        // Both buttons stay disabled until a preview has found records.
        remove->setEnabled(false);
        import->setEnabled(false);
        recordButtons->addWidget(remove);
        recordButtons->addWidget(import);
        auto* recordLayout = new QVBoxLayout(recordTab);
        recordLayout->addWidget(recordCount_);
        recordLayout->addWidget(recordView_, 1);
        recordLayout->addLayout(recordButtons);
        tabs_->addTab(recordTab, QStringLiteral("Standard Database Items"));

        auto* accountTab = new QWidget(tabs_);
        accountCount_ = new QLabel(accountTab);
        setEquate(*accountCount_, "?LOC:RecordCountDisplay2");
        accountView_ = new QTableView(accountTab);
        setEquate(*accountView_, IIFAccountList);
        accountList_ = std::make_unique<fw::BrowseQueue<IIFAccount>>(*this, *accountView_, accountQueue_);
        accountList_->addField("QQIMPORTCODE", [](const IIFAccount& a) { return data::FieldValue(a.importCode); });
        accountList_->addField("QQGLACCOUNT", [](const IIFAccount& a) { return data::FieldValue(a.glAccount); });
        accountList_->addColumn("QQIMPORTCODE", "240L(2)|M~QuickBooks Account Name~@s100@");
        accountList_->addColumn("QQGLACCOUNT", "60L(2)|M~GL Account~@s10@");
        accountList_->setQueueRecord([this](fw::BrowseRow& row) { shade(row); });
        // Activating a row does the same as the Change button.
        accountList_->onActivated([this] { changeAccount(); });
        auto* accountButtons = new QHBoxLayout;
        accountButtons->addStretch(1);
        accountButtons->addWidget(makeButton(*accountTab, "?Delete:2", "Delete", "", ""));
        accountButtons->addWidget(makeButton(*accountTab, "?Change:2", "Change", "", ""));
        accountButtons->addWidget(makeButton(*accountTab, "?Import:2", "Import", "", ""));
        auto* accountLayout = new QVBoxLayout(accountTab);
        accountLayout->addWidget(accountCount_);
        accountLayout->addWidget(accountView_, 1);
        accountLayout->addLayout(accountButtons);
        tabs_->addTab(accountTab, QStringLiteral("GL Chart of Accounts"));
        // The accounts tab can be entered only after a preview that found accounts.
        tabs_->setTabEnabled(1, false);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPushButton* closeButton = makeButton(frame, "?Close", "Close", "", "");
        closeButton->setDefault(true);
        buttons->addWidget(closeButton);
        buttons->addWidget(makeButton(frame, "?Help", "Help", "", ""));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(prompt);
        layout->addLayout(fileRow);
        layout->addWidget(tabs_, 1);
        layout->addLayout(buttons);
        frame.resize(640, 440);
    }

    // Odd rows take the user's list shading.
    void shade(fw::BrowseRow& row) const
    {
        // A row without an id counts as 0 and takes the default colour. Ids 1, 3 and 5 give a
        // remainder of 1 and are shaded; 2 and 4 are not.
        const std::int64_t position = row.rowIds.empty() ? 0 : row.rowIds.front();
        const std::int32_t colour = position % 2 == 1 ? session_().globals().GLO_LISTBOXGREENBAR : fw::DefaultColour;
        for (fw::BrowseCellStyle& cell : row.cells)
            cell.background = colour;
    }
    // shade() is const but session() is reached through a non-const window, hence the cast.
    // Nothing in the window is changed through it.
    data::Session& session_() const { return const_cast<ImportIIFWindow*>(this)->session(); }

    // Returns the number of the chosen button, counted from 1 in the order of the bar-separated
    // list: with "&Yes|&No", 1 is Yes. defaultButton counts the same way. Call fail() just before
    // it when the text reports a failure, because the flag is used up by the next message,
    // whatever that is.
    int ask(const std::string& text, const std::string& caption, MessageIcon icon, const std::string& buttons = "&OK",
            int defaultButton = 1)
    {
        Message message;
        message.text = text;
        message.caption = caption;
        message.icon = icon;
        message.buttons = buttons;
        message.defaultButton = defaultButton;
        message.failure = failing_;
        failing_ = false;
        lastMessage_ = text;
        return session().context().messages().ask(message);
    }

    // Call this after every change to records_ or accounts_. The queues are emptied and refilled
    // first, and only then are the grids reset, so that they read the new rows. The highlight is
    // not restored here; callers that want a row selected do so afterwards.
    void refresh()
    {
        recordQueue_.free();
        for (const IIFRecord& record : records_) {
            recordQueue_.buffer = record;
            recordQueue_.add();
        }
        accountQueue_.free();
        for (const IIFAccount& account : accounts_) {
            accountQueue_.buffer = account;
            accountQueue_.add();
        }
        recordList_->resetFromView();
        accountList_->resetFromView();
        recordCount_->setText(QString::fromStdString(fw::recordCountText(static_cast<std::int64_t>(records_.size()))));
        accountCount_->setText(QString::fromStdString(fw::recordCountText(static_cast<std::int64_t>(accounts_.size()))));
    }

    void lookUpFile()
    {
        const QString chosen = QFileDialog::getOpenFileName(&window(), QStringLiteral("Select a QuickBooks IIF File"),
                                                            fileName_->text(),
                                                            QStringLiteral("QuickBooks Export Files (*.IIF *.iif);;All Files (*)"));
        // A cancelled dialog gives an empty name and leaves both the field and the global as they
        // were.
        if (!chosen.isEmpty()) {
            fileName_->setText(chosen);
            session().globals().QBFILENAME = chosen.toStdString();
        }
        fileName_->setFocus();
    }

    // Replaces both lists with the contents of the named file. The outcome is judged in order: a
    // read failure, then records, then accounts alone, then nothing found. With both kinds present
    // the window stays on its current tab, and the accounts tab is merely enabled.
    void preview()
    {
        // Copied again here so that the preview does not depend on the field having been accepted
        // first.
        session().globals().QBFILENAME = fileName_->text().toStdString();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const IIFFile file = readIIFFile(clip(session().globals().QBFILENAME.str()));
        // Old rows and marks go before the result of the read is looked at. Marks are held by
        // entry id and the ids are given out afresh below, so a mark left over would point at a
        // different record.
        records_.clear();
        accounts_.clear();
        marks_.free();
        for (const IIFSection section :
             {IIFSection::Customers, IIFSection::Vendors, IIFSection::Employees, IIFSection::Items, IIFSection::Accounts}) {
            // A section with blank column codes is skipped. The others are read one after the
            // other with the same two lists passed in.
            const std::string codes = ReadIIFColumnCodes(file.lines, section);
            if (!clip(codes).empty())
                ReadIIFSection(session(), file.lines, section, codes, records_, accounts_);
        }
        QApplication::restoreOverrideCursor();
        tabs_->setTabEnabled(1, !accounts_.empty());
        if (!file.failure.empty()) {
            fail();
            ask(file.failure, "IIF File", MessageIcon::Exclamation);
        } else if (!records_.empty()) {
            // Sorted by type and then by name. The stable sort keeps records with the same type
            // and name in the order in which they were read.
            std::stable_sort(records_.begin(), records_.end(), [](const IIFRecord& a, const IIFRecord& b) {
                return a.type != b.type ? a.type < b.type : a.displayName < b.displayName;
            });
            // Numbered from 1 after the sort, so the ids follow the displayed order: the record at
            // index 0 gets 1, the one at index 4 gets 5. Numbering before the sort would break the
            // alternate shading, which goes by odd and even ids.
            for (std::size_t at = 0; at < records_.size(); ++at)
                records_[at].entryId = static_cast<std::int32_t>(at + 1);
            // Once records are listed, the Preview button is disabled, so that another press
            // cannot replace the rows the user is working on.
            control("?Preview")->setEnabled(false);
            control("?Import")->setEnabled(true);
            control("?Delete")->setEnabled(true);
        } else if (!accounts_.empty()) {
            tabs_->setCurrentIndex(1);
            accountView_->setFocus();
        } else {
            ask("No new records were found for import.", "No Records to Import", MessageIcon::Exclamation);
        }
        refresh();
    }

    // Removes records from the list only; no table is touched. A row must be highlighted even when
    // others are marked, because the plan is made from the marks and the highlighted position
    // together.
    void removeRecords()
    {
        const int highlighted = recordList_->currentRow();
        if (highlighted < 0 || records_.empty())
            return;
        // Every record's flag is set afresh from the marks, true or false, so flags left by an
        // earlier removal that was declined have no effect.
        for (IIFRecord& record : records_)
            record.marked = markedEntry(record.entryId);
        const IIFRemoval removal = planIIFRemoval(records_, static_cast<std::size_t>(highlighted));
        if (ask(removal.question, "Confirm Remove", MessageIcon::Question, "&Yes|&No") != 1)
            return;
        // The positions refer to the vector before the removal, so the marks have to be cleared
        // before applyIIFRemoval changes it.
        for (const std::size_t at : removal.positions)
            unmark(records_[at].entryId);
        applyIIFRemoval(records_, removal);
        refresh();
        if (!records_.empty())
            recordList_->selectRow(static_cast<int>(removal.highlightAfter));
    }

    bool markedEntry(std::int32_t id) const
    {
        return std::any_of(marks_.entries().begin(), marks_.entries().end(),
                           [id](const data::TagEntry& mark) { return mark.id == id; });
    }

    // Rebuilds the queue without the given id: the other marks are copied aside, the queue is
    // emptied and they are added back through its buffer. An id that has no mark leaves the same
    // marks in place.
    void unmark(std::int32_t id)
    {
        std::vector<data::TagEntry> kept;
        for (const data::TagEntry& mark : marks_.entries())
            if (mark.id != id)
                kept.push_back(mark);
        marks_.free();
        for (const data::TagEntry& mark : kept) {
            marks_.buffer = mark;
            marks_.add();
        }
    }

    // Saves the listed records in one run. On failure the list is kept as it was, so the user can
    // try again; on success it is emptied, which prevents a second import of the same rows and
    // spares the user the question on closing.
    void importRecords()
    {
        // Button 1 assigns new numbers and any other answer keeps the QuickBooks numbers. There is
        // no answer that cancels the import.
        const bool newNumbers =
            ask("Do you wish to have the system automatically assign |new reference numbers or use the displayed "
                "QuickBooks|reference numbers?",
                "Assign New Numbers?", MessageIcon::Question, "&New Numbers|&QuickBooks Numbers") == 1;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        WriteIIFRecords run(session(), records_, newNumbers);
        const bool started = run.start();
        // The comma expression calls run() and then takes finish() as the result. Neither is
        // called when start() has failed, and the short circuit leaves saved false.
        const bool saved = started && (run.run(), run.finish());
        QApplication::restoreOverrideCursor();
        if (!saved) {
            fail();
            ask(run.failure(), "Import Not Saved", MessageIcon::Exclamation);
            return;
        }
        // Item ids are assigned only after the save has succeeded, and the window is skipped when
        // no items were inserted.
        if (!run.insertedItems().empty())
            AssignItemID(session(), environment(), run.insertedItems());
        // Set only after a save, so an unattended run prints an empty summary when the import
        // failed.
        summary_ = run.summary();
        recordSaved("the records " + savedList(run.summary()));
        ask("The import process has been completed.|The following records were imported:||" + run.summary(),
            "Import Complete", MessageIcon::Tick);
        records_.clear();
        control("?Import")->setEnabled(true);
        refresh();
    }

    void removeAccount()
    {
        const int highlighted = accountList_->currentRow();
        // The upper bound is checked too, since the row number is used directly as an index into
        // accounts_.
        if (highlighted < 0 || static_cast<std::size_t>(highlighted) >= accounts_.size())
            return;
        if (ask("Are you sure you wish to remove this record?", "Confirm Remove", MessageIcon::Question, "&Yes|&No") != 1)
            return;
        accounts_.erase(accounts_.begin() + highlighted);
        refresh();
        // The highlight stays at the same position, or moves to the new last row. With three
        // accounts, removing row 2 leaves two, and min(2, 1) selects row 1.
        if (!accounts_.empty())
            accountList_->selectRow(std::min(highlighted, static_cast<int>(accounts_.size()) - 1));
    }

    // Hands the entry in accounts_ itself to the update window, not the copy in the queue. The
    // list is redrawn whatever the user did there, and the same row is selected again.
    void changeAccount()
    {
        const int highlighted = accountList_->currentRow();
        if (highlighted < 0 || static_cast<std::size_t>(highlighted) >= accounts_.size())
            return;
        UpdateIIFImport(session(), environment(), accounts_[static_cast<std::size_t>(highlighted)]);
        refresh();
        accountList_->selectRow(highlighted);
    }

    // Decides which question importAccounts() asks and whether it replaces the chart. The result
    // is false both for an empty chart and for one that does not open.
    bool chartHasAccounts()
    {
        data::Table<data::GLMASTER>& chart = session().access<data::GLMASTER>();
        return chart.open() == 0 && chart.records() > 0;
    }

    // Saves the accounts first and then offers to build a statement format from them. The two are
    // separate steps: a statement that cannot be built does not take back the accounts already
    // saved.
    void importAccounts()
    {
        bool replace = false;
        if (chartHasAccounts()) {
            // Declining here ends through endAccountImport(), which empties the account list, so
            // another preview is needed to get it back. A failed import further down keeps the
            // list instead.
            if (ask("This will import all the displayed accounts. The system has found|that you already have an "
                    "existing chart of accounts. Do you want|to replace the existing chart of accounts?",
                    "Confirm Replacing Existing Accounts", MessageIcon::Question, "&Yes|&No") != 1)
                return endAccountImport();
            replace = true;
        } else if (ask("This will import all the displayed accounts. Are|you sure you wish to proceed?",
                       "Confirm Adding Accounts", MessageIcon::Question, "&Yes|&No") != 1) {
            return endAccountImport();
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The run object must live until the statement has been built, because BuildIIFStatement
        // takes run.created().
        ImportIIFAccounts run(session(), accounts_, replace);
        const bool started = run.start();
        const bool saved = started && (run.run(), run.finish());
        QApplication::restoreOverrideCursor();
        if (!saved) {
            fail();
            ask(run.failure(), "Accounts Not Imported", MessageIcon::Exclamation);
            return;
        }
        recordSaved(replace ? "the chart of accounts, replaced" : "the accounts");
        ask("The import process has been completed.", "Process Complete", MessageIcon::Tick);
        if (ask("Do you want to also create a financial statement format|using the imported accounts?",
                "Create Financial Statement?", MessageIcon::Question, "&Yes|&No") != 1)
            return endAccountImport();
        // Holds when there are no statement lines yet; the branches below change it only where the
        // user has a choice to make.
        IIFStatementAction action = IIFStatementAction::Replace;
        data::Table<data::GLGROUP>& lines = session().access<data::GLGROUP>();
        if (lines.open() == 0 && lines.records() > 0) {
            // The company record must be loaded before MultipleStatements is read from its buffer.
            readCompany();
            if (session().rec<data::SYSTEMS>().MultipleStatements == 0) {
                // With a single statement format the user chooses: 1 replaces it, 2 adds a second
                // one. Cancel is the default button, so that an existing format is not replaced by
                // a careless key press.
                const int answer = ask("A Financial Statement Format already exists. Do you want to replace the "
                                       "existing|Financial Statement Format or switch to allow Multiple Statements "
                                       "and create|a second Financial Statement Format?",
                                       "Replace or Add?", MessageIcon::Question, "&Replace|&Add|&Cancel", 3);
                if (answer != 1 && answer != 2)
                    return;
                action = answer == 1 ? IIFStatementAction::Replace : IIFStatementAction::Add;
            } else {
                // Where multiple statements are already allowed, the new format is only ever
                // added, and No is the default.
                if (ask("One or more Financial Statement Formats already exists. Do you want to create|an "
                        "additional Financial Statement Format?",
                        "Confirm Adding Financial Statement", MessageIcon::Question, "&Yes|&No", 2) != 1)
                    return;
                action = IIFStatementAction::Add;
            }
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const IIFStatementResult result = BuildIIFStatement(session(), accounts_, run.created(), action);
        QApplication::restoreOverrideCursor();
        if (result.built) {
            recordSaved("the financial statement format");
            ask("The new Financial Statement Format has been created.", "Process Complete", MessageIcon::Tick);
        } else {
            fail();
            ask(result.failure, "Statement Not Built", MessageIcon::Exclamation);
        }
        endAccountImport();
    }

    // Loads the first SYSTEMS record. Each step runs only if the one before returned 0; when any
    // of them fails the buffer is cleared, so callers do not read values left from an earlier
    // record.
    void readCompany()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        if (systems.open() != 0 || systems.setStored() != 0 || systems.tryNext() != 0)
            systems.clear();
    }

    // Reads the setting again instead of reusing the earlier value, since the user may just have
    // chosen to allow multiple statements, and copies it to the global. It then empties the
    // account list.
    void endAccountImport()
    {
        readCompany();
        session().globals().MULTIPLESTATEMENTS = session().rec<data::SYSTEMS>().MultipleStatements;
        accounts_.clear();
        refresh();
    }

    // Only records still listed lead to a question; accounts left on the other tab are dropped
    // without one. Answering No keeps the window open with its rows.
    void closeWindow()
    {
        if (!records_.empty() &&
            ask("Are you sure you wish to close the window without importing the|records in the list box on the "
                "Standard Database Items tab?",
                "Confirm Close without Importing", MessageIcon::Question, "&Yes|&No") != 1)
            return;
        close(data::RequestCompleted);
    }

public:
    std::string summary_;

private:
    // Filled by preview(), in displayed order.
    IIFRecords records_;
    IIFAccounts accounts_;
    Queue<IIFRecord> recordQueue_;
    // One entry for each marked record, found by entry id and not by row.
    Queue<data::TagEntry> marks_;
    Queue<IIFAccount> accountQueue_;
    // The widgets belong to their Qt parents inside the dialog, so these pointers are never
    // deleted here.
    QLineEdit* fileName_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* recordCount_ = nullptr;
    QLabel* accountCount_ = nullptr;
    QTableView* recordView_ = nullptr;
    QTableView* accountView_ = nullptr;
    // Declared after the queues they are built on. Members are destroyed in reverse order, so the
    // lists go first and do not outlive their queues.
    std::unique_ptr<fw::BrowseQueue<IIFRecord>> recordList_;
    std::unique_ptr<fw::BrowseQueue<IIFAccount>> accountList_;
};

} // namespace

// Throws only after run() has returned, so the user can go on working after a failure. The
// exception carries what was saved before or after it, because that is not undone.
void ImportIIF(data::Session& session, fw::WindowEnvironment& environment)
{
    ImportIIFWindow window(session, environment);
    window.run();
    if (window.failed_)
        throw fw::ProcedureFailed("the IIF import did not end well", window.saved_);
}

void importIIFUnattended(fw::WindowBase& window, std::ostream& out)
{
    // The cast is unchecked: the window passed in must be the one ImportIIF creates.
    auto& import = static_cast<ImportIIFWindow&>(window);
    window.press("?Preview");
    out << "Preview: " << fw::recordCountText(static_cast<std::int64_t>(import.records().size())) << ", " << fw::recordCountText(static_cast<std::int64_t>(import.accounts().size()))
        << " of accounts\n";
    // Records and accounts are imported independently, so a failure of the first does not stop the
    // second. Each button is pressed only when its list has rows, and its questions still go
    // through the message port.
    if (!import.records().empty()) {
        window.press("?Import");
        out << "Records imported: " << import.summary_ << "\n";
    }
    if (!import.accounts().empty()) {
        window.press("?Import:2");
        out << "Accounts: " << import.lastMessage_ << "\n";
    }
    // Closes directly instead of pressing Close, which would ask about records left over from a
    // failed import.
    window.close(data::RequestCompleted);
}

} // namespace corlane::cormisc
