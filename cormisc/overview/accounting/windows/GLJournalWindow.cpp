// OVBrowseGLJournal, the G/L summary of one posting, with the journal group's attachments and notes.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/accounting/GLJournal.h"
#include "cormisc/overview/accounting/JournalAttachmentPreview.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/accounting/windows/ListLayoutKeeper.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseClass.h"
#include "framework/BrowseQueue.h"
#include "framework/core/BrowseRecordCount.h"
#include "framework/DesktopOpener.h"
#include "framework/FileDrop.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/Queue.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace gl_journal_window_detail {

// Shows the ledger lines and totals of one posting, and on further tabs the attachments and notes
// of the journal's group. init() loads the journal into journal_, copies its lines into rows_ and
// then builds the two side lists, whose ranges need the group id from the loaded header. open()
// opens the lists, selects the wanted line and marks the tabs. Actions on an existing attachment
// or note first fetch the highlighted record into the session's buffer; after an edit the list is
// reset and the tab captions are marked again.
constexpr int AttachmentsTab = 1;
// Both numbers follow the order of the addTab() calls in buildWindow(): 0 is the lines, 1 the
// attachments, 2 the notes. A tab inserted before them would make the bold captions and the drop
// check refer to the wrong page.
constexpr int NotesTab = 2;

// The ledger lines are listed from memory through a BrowseQueue, while attachments and notes are
// read from their tables through BrowseClass. That is why edits reset only those two lists; the
// lines are loaded once, in init().
class GLJournalWindow : public CormiscWindow {
public:
    GLJournalWindow(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry,
                    std::int64_t journalNo, std::int32_t lineId)
        : CormiscWindow(session, environment, OVBrowseGLJournalName), registry_(registry), journalNo_(journalNo),
          lineId_(lineId)
    {
        setOkControl({});
        setCancelControl("?Close");
        setHelpPage("html/OV_GL_Summary.htm");
        buildWindow();
        // Closing counts as a completed request, although ?Close is also the cancel control.
        onAccepted("?Close", [this] { close(data::RequestCompleted); });
        onAccepted("?Help", [this] { openHelp(); });
        onAccepted("?ViewTransaction", [this] { viewHighlighted(); });
        onAccepted("?ViewPostingReports", [this] { viewPostingReports(); });
        onAccepted("?AttachAdd", [this] { addAttachments(); });
        onAccepted("?AttachDelete", [this] { deleteAttachment(); });
        onAccepted("?AttachOpen", [this] { openAttachment(); });
        // The three note buttons share noteForm() and differ only in the request they pass.
        onAccepted("?NoteAdd", [this] { noteForm(data::InsertRecord); });
        onAccepted("?NoteChange", [this] { noteForm(data::ChangeRecord); });
        onAccepted("?NoteDelete", [this] { noteForm(data::DeleteRecord); });
        onAccepted("?SENDTO", [this] {
            sendListTo(*this, *control<QTableView>("?List"), window().windowTitle().toStdString(),
                       "GL Summary of Posting");
        });
        onAccepted("?NoteSendTo", [this] {
            sendListTo(*this, *control<QTableView>("?NoteList"), window().windowTitle().toStdString(),
                       "GL Summary of Posting");
        });
        // notes_ does not exist yet when this is bound; it is created in init(). The lambda
        // reaches it through this at the time of the press, so the binding itself needs no list.
        onAccepted("?NoteTag", [this] { notes_->toggleTag(); });
        onAccepted("?NoteTagAll", [this] { notes_->tagAll(); });
        onAccepted("?NoteUntagAll", [this] { notes_->untagAll(); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        // A result other than 0 is a failed read. Assigning a fresh GLJournal drops whatever such
        // a read may have left, so header, totals and lines are blank together.
        if (loadGLJournal(session(), journalNo_, lineId_, journal_) != 0)
            journal_ = GLJournal{}; // a journal that cannot be read shows empty
        showHeader();
        control<QLabel>("?LOC:RECORDCOUNTDISPLAY")
            ->setText(QString::fromStdString(fw::recordCountText(static_cast<std::int64_t>(journal_.rows.size()))));
        for (const GLJournalRow& row : journal_.rows) {
            rows_.buffer = row;
            rows_.add();
        }
        // Must follow the load, since the group id is copied out of journal_.header here.
        buildSideLists();
        // The tags are kept in a session-wide queue, so those left by another window are dropped
        // before the notes are shown.
        session().globals().TAGQUE2.free();
        return fw::Level::Benign;
    }

    void open() override
    {
        lines_->open();
        layout_->restore();
        updateSendToButton(*this, "?SENDTO", *control<QTableView>("?List"));
        // Without lines there is no row that journal_.highlighted could refer to. Otherwise it is
        // used directly as a list row, which works because init() fills rows_ in the order of
        // journal_.rows.
        if (!journal_.rows.empty())
            lines_->selectRow(static_cast<int>(journal_.highlighted));
        attachments_->open();
        onNewSelection("?AttachList", [this] { showAttachmentPreview(); });
        // Called once directly, so the attachment highlighted at opening gets its preview without
        // waiting for a new selection.
        showAttachmentPreview();
        notes_->open();
        // The captions depend on the row counts, so both side lists have to be open by now.
        markTabs();
        // One masked line is enough to disable the button; viewPostingReports() tests the same
        // flag.
        control<QPushButton>("?ViewPostingReports")->setEnabled(!journal_.anyMasked);
    }

    void kill() override
    {
        // The queue outlives this window, so tags left in it would still be there for the next
        // user of TAGQUE2.
        session().globals().TAGQUE2.free();
        layout_->store();
        CormiscWindow::kill();
    }

private:
    // Creates the controls only; the journal has not been read yet, so labels and lists stay empty
    // until init(). The order of the tabs must agree with AttachmentsTab and NotesTab.
    void buildWindow()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QStringLiteral("G/L Summary of Posting"));
        auto* header = new QGroupBox(QStringLiteral("Journal Information"), &frame);
        auto* form = new QFormLayout(header);
        for (const auto& [equate, prompt] :
             {std::pair{"?GLTP:FiscalPeriod", "Fiscal Period"}, std::pair{"?GLTP:Date", "Date"},
              std::pair{"?GLTP:JournalID", "Journal ID / No"}, std::pair{"?LOC:TOTALCREDITS", "Total Credits"},
              std::pair{"?LOC:TOTALDEBITS", "Total Debits"}, std::pair{"?GLTP:Description", "Description"}}) {
            auto* value = new QLabel(header);
            setEquate(*value, equate);
            form->addRow(QString::fromUtf8(prompt), value);
        }
        tabs_ = new QTabWidget(&frame);
        setEquate(*tabs_, "?CurrentTab");
        tabs_->addTab(buildLinesTab(), QStringLiteral("Transaction Information"));
        tabs_->addTab(buildListTab("?AttachList", {{"?AttachChange", "&Change"}, {"?AttachAdd", "&Add"},
                                                   {"?AttachDelete", "&Delete"}, {"?AttachOpen", "Open"}}),
                      QStringLiteral("Attachments"));
        // Has to come after the attachments tab has been built, because it looks up ?AttachList
        // and rearranges that page.
        addAttachmentPreview();
        tabs_->addTab(buildListTab("?NoteList", {{"?NoteAdd", "&Add"}, {"?NoteChange", "&Change"},
                                                 {"?NoteDelete", "&Delete"}, {"?NotePrint", "Print"},
                                                 {"?NoteTag", "&Tag"}, {"?NoteTagAll", "Tag &All"},
                                                 {"?NoteUntagAll", "&Untag All"}, {"?NoteSendTo", "Send To"}}),
                      QStringLiteral("Notes"));
        control("?NoteSendTo")->setToolTip(QStringLiteral("Send list contents to ..."));
        addSendToMenuItem(*this, *control<QTableView>("?NoteList"), "?NoteSendTo");
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?ViewPostingReports", "View &Posting Reports PDF", "", ""));
        buttons->addWidget(makeButton(frame, "?ViewTransaction", "&View Transaction Information", "", ""));
        buttons->addStretch(1);
        buttons->addWidget(makeButton(frame, "?Help", "&Help", "", ""));
        QPushButton* closeButton = makeButton(frame, "?Close", "&Close", "Close Window", "");
        closeButton->setDefault(true); // F10 presses it
        buttons->addWidget(closeButton);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(header);
        layout->addWidget(tabs_, 1);
        layout->addLayout(buttons);
        frame.resize(900, 520);
        // The drop target is the whole frame, so dropped() itself has to check which tab is
        // showing.
        drop_ = std::make_unique<fw::FileDrop>(frame, [this](const std::vector<std::string>& files) { dropped(files); });
    }

    // Builds the page of ledger lines over rows_, which is still empty at this point. The record
    // count label gets its text later, in init().
    QWidget* buildLinesTab()
    {
        auto* page = new QWidget(tabs_);
        auto* view = new QTableView(page);
        setEquate(*view, "?List");
        addSendToMenuItem(*this, *view, "?SENDTO");
        using Row = GLJournalRow;
        lines_ = std::make_unique<fw::BrowseQueue<Row>>(*this, *view, rows_);
        // One name serves the field and its column, so a reader and the heading and picture that
        // show its value stay paired.
        const auto add = [this](const char* name, auto read, const char* format) {
            lines_->addField(name, read);
            lines_->addColumn(name, format);
        };
        add("GLT:RecordID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); },
            "42R(2)|M*~Record #~C(0)@n_8@");
        add("GLT:AccountNumber", [](const Row& r) { return data::FieldValue(r.account); }, "52L(2)|M*~Account~@s12@");
        add("GLT:LineNo", [](const Row& r) { return data::FieldValue(r.lineNo); }, "32R(2)|M*~Line #~C(0)@n_4@");
        // The closing b of the date picture shows a date of 0 as blank.
        add("GLT:TransDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.transDate)); },
            "40R(2)|M*~Date~C(0)@d01b@");
        add("LOC:Description", [](const Row& r) { return data::FieldValue(r.description); },
            "132L(2)|M*~Description~@s100@");
        add("GLT:CheckNo", [](const Row& r) { return data::FieldValue(r.checkNo); }, "60L(2)|M*~Check #~@s15@");
        add("LOC:Disbursement", [](const Row& r) { return data::FieldValue(r.disbursement); },
            "104L(2)|M*~Cost Disbursement~@s100@");
        // A zero is left blank here as well, so the side of a line that carries no amount stays
        // empty.
        add("LOC:Debit", [](const Row& r) { return data::FieldValue(r.debit); }, "55R(2)|M*~Debit~C(0)@n-21.2b@");
        add("LOC:Credit", [](const Row& r) { return data::FieldValue(r.credit); }, "55R(2)|M*~Credit~C(0)@n-21.2b@");
        lines_->onActivated([this] { viewHighlighted(); });
        layout_ = std::make_unique<ListLayoutKeeper>(*this, *lines_, OVBrowseGLJournalName);
        auto* count = new QLabel(page);
        setEquate(*count, "?LOC:RECORDCOUNTDISPLAY");
        count->setVisible(session().globals().GLO_RECORDCOUNTS != 0);
        auto* below = new QHBoxLayout;
        below->addWidget(count);
        below->addStretch(1);
        below->addWidget(layout_->makeResetButton(*page));
        below->addWidget(makeSendToButton(*page, "?SENDTO"));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(view, 1);
        layout->addLayout(below);
        return page;
    }

    // Beside the attachments list: the highlighted attachment's symbol or picture, fitted into
    // the preview's frame.
    void addAttachmentPreview()
    {
        auto* list = control<QTableView>("?AttachList");
        auto* area = new QFrame(list->parentWidget());
        setEquate(*area, "?AttachPreview");
        area->setFrameShape(QFrame::StyledPanel);
        area->setFixedSize(240, 180);
        // Taken from the fixed size just set, giving 0, 0, 240, 180. The picture can therefore be
        // fitted without waiting for the window's layout.
        previewFrame_ = {0, 0, area->width(), area->height()};
        previewPicture_ = new QLabel(area);
        setEquate(*previewPicture_, "?AttachPicture");
        previewPicture_->hide();
        auto* row = new QHBoxLayout;
        // The cast relies on buildListTab() giving its page a QVBoxLayout. The list is taken out
        // and put back at position 0 in a row with the preview, so both stand above the buttons;
        // stretch 1 gives that row the spare height the list had.
        auto* layout = static_cast<QVBoxLayout*>(list->parentWidget()->layout());
        layout->removeWidget(list);
        row->addWidget(list, 1);
        row->addWidget(area, 0, Qt::AlignTop);
        layout->insertLayout(0, row, 1);
    }

    // Shows the highlighted attachment's symbol or picture. The old picture is hidden first, so an
    // empty list or a record that cannot be fetched leaves the frame blank rather than showing the
    // previous attachment.
    void showAttachmentPreview()
    {
        previewPicture_->hide();
        if (attachments_->rowCount() == 0 || !attachments_->fetchCurrent())
            return;
        // fetchCurrent() has just put the highlighted record into the IMAGES buffer that is passed
        // here.
        const JournalAttachmentPreview shown = journalAttachmentPreview(session(), session().rec<data::IMAGES>());
        QPixmap picture;
        // An empty icon name means the preview is the picture file itself; otherwise the named
        // icon is drawn at 48 by 48.
        if (shown.icon.empty())
            picture.load(QString::fromStdString(shown.pictureFile));
        else
            picture = iconImage(shown.icon).pixmap(48, 48);
        if (picture.isNull()) // a symbol without an image of its own
            picture = window().style()->standardIcon(QStyle::SP_FileIcon).pixmap(48, 48);
        previewPicture_->setProperty("iconName", QString::fromStdString(shown.icon));
        previewPicture_->setProperty("pictureFile", QString::fromStdString(shown.pictureFile));
        // The preview keeps its size as the window grows, so the height to fill is its own.
        const PreviewRect place = fitJournalPreview(picture.width(), picture.height(), previewFrame_.height, previewFrame_);
        // The target size has already been worked out by fitJournalPreview(), so the picture is
        // scaled to exactly that size without a second adjustment for proportions.
        previewPicture_->setPixmap(
            picture.scaled(place.width, place.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        previewPicture_->setGeometry(place.x, place.y, place.width, place.height);
        previewPicture_->show();
    }

    // Builds a page with a list above a right-aligned row of buttons, given as pairs of equate and
    // caption. The view has no data of its own until buildSideLists() attaches a browse to it.
    // addAttachmentPreview() depends on the vertical layout with the list in first place.
    QWidget* buildListTab(const char* listEquate, std::vector<std::pair<const char*, const char*>> buttons)
    {
        auto* page = new QWidget(tabs_);
        auto* view = new QTableView(page);
        setEquate(*view, listEquate);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (const auto& [equate, text] : buttons)
            row->addWidget(makeButton(*page, equate, text, "", ""));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(view, 1);
        layout->addLayout(row);
        return page;
    }

    void buildSideLists()
    {
        // A local copy, because the range lambdas below capture it by value and are kept by the
        // lists after this method returns.
        const std::int16_t group = journal_.header.groupId;
        attachments_ = std::make_unique<fw::BrowseClass>(*this, *control<QTableView>("?AttachList"),
                                                         data::IMAGES::def());
        // Only ?AttachChange is handed to the browse, which has the update procedure set below.
        // Add, delete and open are bound to the window's own handlers, with their own checks.
        attachments_->setControls({"", "?AttachChange", "", ""});
        attachments_->addSortOrder(data::IMAGES::KeyTypeNumericID);
        // Both parts of the key are fixed. For group 12 the list holds the images of type
        // JournalAttachmentType whose numeric id is 12, and no others.
        attachments_->setRange(data::IMAGES::KeyTypeNumericID,
                               {[] { return data::FieldValue(std::string(JournalAttachmentType)); },
                                [group] { return data::FieldValue(std::int64_t(group)); }});
        attachments_->addColumn("IMG:Caption", "171L(2)|M*~Description~@s50@");
        attachments_->addColumn("IMG:FileDate", "35R(2)|M*~Date~C(0)@d01b@");
        attachments_->addColumn("IMG:ImageType", "60L(2)|M*~Type~@s15@");
        attachments_->setUpdateProcedure([this] {
            // In a window opened for viewing the change is passed over without a message.
            if (request() != data::ViewRecord)
                registry_.call("UpdateImages", session(), environment());
        });
        notes_ = std::make_unique<fw::BrowseClass>(*this, *control<QTableView>("?NoteList"), data::NOTES::def());
        // The browse gets no controls of its own: the note buttons go through noteForm(), which
        // checks the request and the read-only state first.
        notes_->setControls({"", "", "", ""});
        notes_->addSortOrder(data::NOTES::KeyEntityID);
        // Notes are keyed by a text id, so group 12 is looked for as "12". noteForm() passes the
        // group of a new note in the same form; if the two differed, the note would not appear in
        // this list.
        notes_->setRange(data::NOTES::KeyEntityID, {[] { return data::FieldValue(std::string(JournalNoteKind)); },
                                                    [group] { return data::FieldValue(std::to_string(group)); }});
        notes_->addComputedField("TagStr");
        notes_->addColumn("TagStr", "12L|~~@s1@");
        notes_->addColumn("NOTE:Date", "36R(2)|M*~Date~C(0)@d01b@");
        notes_->addColumn("NOTE:Heading", "72L(2)|M*~Heading~@s20@");
        notes_->addColumn("NOTE:Note", "1020L(2)|M*~Note~@s255@");
        // Ties the TagStr column to the session's tag queue, with NOTE:RecordID identifying a
        // tagged note.
        notes_->setTags(session().globals().TAGQUE2, "NOTE:RecordID", 0);
    }

    // Fills the header labels from the loaded journal and replaces the general caption set in
    // buildWindow(). Both send-to actions take their title from this caption.
    void showHeader()
    {
        const GLJournalHeader& header = journal_.header;
        window().setWindowTitle(QString::fromStdString(glJournalTitle(header.journalId, header.journalNo)));
        const auto show = [this](const char* equate, const std::string& text) {
            control<QLabel>(equate)->setText(QString::fromStdString(text));
        };
        show("?GLTP:FiscalPeriod", format(Decimal(header.fiscalPeriod), "@n_6") + " " + header.fpLabel);
        show("?GLTP:Date", format(Decimal(header.date), "@d01b"));
        show("?GLTP:JournalID", header.journalId + " " + format(Decimal(header.journalNo), "@n_7"));
        // With the closing b a total of zero is shown as blank, as it is in the lines.
        show("?LOC:TOTALCREDITS", format(journal_.totalCredits, "@n-21.2b"));
        show("?LOC:TOTALDEBITS", format(journal_.totalDebits, "@n-21.2b"));
        show("?GLTP:Description", header.description);
    }

    // A tab's caption is bold while the group has attachments, or notes.
    void markTabs()
    {
        // The row counts are those of the lists as last read, so a caller that has changed
        // something resets the list before coming here.
        for (const auto& [tab, list] :
             {std::pair{AttachmentsTab, attachments_.get()}, std::pair{NotesTab, notes_.get()}})
            emphasiseTab(*tabs_, tab, list->rowCount() > 0);
        // The notes' send-to is offered only while the group has notes.
        updateSendToButton(*this, "?NoteSendTo", *control<QTableView>("?NoteList"));
    }

    // True when glReadOnlyRefusal() returns a message, which is then already shown; callers just
    // return. Adding, dropping and deleting attachments go through it, as do inserting and
    // deleting notes.
    bool refusedReadOnly()
    {
        if (const std::optional<Message> refused = glReadOnlyRefusal(session())) {
            session().context().messages().ask(*refused);
            return true;
        }
        return false;
    }

    // The common end of the file dialog and of a drop. Both callers have dealt with the read-only
    // state before they get here.
    void attach(const std::vector<std::string>& files)
    {
        if (files.empty())
            return;
        attachJournalFiles(session(), journal_.header, files);
        // The reset comes before rowCount() is asked, so that the new files are counted. With
        // three rows the last one, index 2, is selected; the test for 0 avoids selecting row -1.
        attachments_->resetFromView();
        if (attachments_->rowCount() > 0)
            attachments_->selectRow(attachments_->rowCount() - 1);
        markTabs();
    }

    void addAttachments()
    {
        if (refusedReadOnly())
            return;
        fw::FileDialogRequest asked;
        asked.title = "Select one or more files to Attach";
        asked.masks = "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document Files|*.doc|"
                      "Spreadsheets|*.xl*|Web Pages|*.htm*;*.php";
        asked.multiple = true;
        data::Table<data::SYSTEMS>& setup = readyTable<data::SYSTEMS>(session());
        // The setup record is read only if the buffer holds no company name yet. tryNext() runs
        // only after setStored() has answered 0; if either fails the buffer is cleared, so the
        // folder taken below comes from an empty record.
        if (clip(setup.rec().CompanyName.str()).empty() && (setup.setStored() != 0 || setup.tryNext() != 0))
            setup.clear();
        asked.start = clip(setup.rec().DocumentFolder.str());
        std::string answer;
        // A cancelled dialog leaves the attachments as they are.
        if (!environment().dialogs().chooseFile(asked, answer))
            return;
        // Several files may have been chosen, yet the dialog answers with a single string;
        // attachmentDialogFiles() turns it into the list attach() needs.
        attach(attachmentDialogFiles(answer, false));
    }

    // Files dropped while the attachments show; a drop on another tab is ignored.
    void dropped(const std::vector<std::string>& files)
    {
        // The read-only test stands last because it shows a message: a drop on another tab, or one
        // without files, is passed over silently.
        if (tabs_->currentIndex() != AttachmentsTab || files.empty() || refusedReadOnly())
            return;
        if (session().context().messages().ask(attachDroppedQuestion(files.size())) != 1)
            return;
        attach(files);
    }

    void deleteAttachment()
    {
        // Again the order matters. The refusal comes first, and fetchCurrent() must have loaded
        // the highlighted IMAGES record before the user is asked about deleting it.
        if (refusedReadOnly() || attachments_->rowCount() == 0 || !attachments_->fetchCurrent())
            return;
        Message asked;
        asked.caption = "Confirm Delete";
        asked.text = "Are you sure you want to delete the highlighted attachment?";
        asked.icon = MessageIcon::Question;
        asked.buttons = "&Yes|&No";
        // ask() answers with the number of the button, counted from 1: Yes is 1, so any other
        // answer keeps the attachment.
        if (session().context().messages().ask(asked) != 1)
            return;
        // The record is removed only once its file has been dealt with. If removeImageFile()
        // reports a failure the record stays, and the attachment is still listed after the reset.
        if (removeImageFile(session()) == 0)
            session().access<data::IMAGES>().remove();
        attachments_->resetFromView();
        markTabs();
    }

    // Has no read-only check, so attachments can be opened where adding and deleting are refused.
    void openAttachment()
    {
        if (attachments_->rowCount() == 0 || !attachments_->fetchCurrent())
            return;
        // On success, answer 0, the path of the extracted file is in the global PDFFILENAME. A
        // blank path is not passed to the desktop.
        if (extractImageFile(session()) == 0 && !clip(session().globals().PDFFILENAME.str()).empty())
            environment().desktop().open(clip(session().globals().PDFFILENAME.str()));
    }

    // Opens the note form to insert, change or delete. The checks run from the general to the
    // particular: a window opened for viewing, then the read-only state, then the highlighted
    // note.
    void noteForm(std::uint8_t requested)
    {
        if (request() == data::ViewRecord)
            return;
        // A change is let through to the form in the read-only state; inserting and deleting are
        // refused.
        if (requested != data::ChangeRecord && refusedReadOnly())
            return;
        // An insert needs no existing note, so it also works on an empty list. The other two act
        // on the highlighted note, which must be in the NOTES buffer before the form is called.
        if (requested != data::InsertRecord && (notes_->rowCount() == 0 || !notes_->fetchCurrent()))
            return;
        if (requested == data::InsertRecord) {
            // A new note has no record from which its owner could be read, so kind and group are
            // handed over in globals, with the same values that limit the notes list.
            session().globals().JOBFIELD = JournalNoteKind;
            session().globals().REPORTFILTER = std::to_string(journal_.header.groupId);
        }
        session().thread().GLOBALREQUEST = requested;
        registry_.call("UpdateNotes", session(), environment());
        // The list is reset whatever the form's outcome; the tab caption and the notes' send-to
        // button then follow the new count.
        notes_->resetFromView();
        markTabs();
    }

    // Reads the GLTRANS record of the highlighted row into the session's buffer for the
    // transaction window. The row number serves as an index into rows_, and the record is found by
    // the RecordID stored there. It answers false with no row highlighted or no record found.
    bool highlightedLine()
    {
        const int row = lines_->currentRow();
        if (row < 0)
            return false;
        data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session());
        lines.clear();
        lines.rec().RecordID = rows_.entries()[static_cast<std::size_t>(row)].recordId;
        return lines.tryFetch(data::GLTRANS::KeyRecordID) == 0;
    }

    // Reached from the button and by activating a row. Since it asks for a change, it does nothing
    // in a window opened for viewing.
    void viewHighlighted()
    {
        if (request() == data::ViewRecord || !highlightedLine())
            return;
        session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call(OVViewTransactionName, session(), environment());
    }

    void viewPostingReports()
    {
        // Repeats the test that disabled the button in open(), so the rule holds for a direct call
        // too.
        if (journal_.anyMasked)
            return; // the posting's reports show the pay of an employee the user may not see
        // The report procedure reads the journal number from this global, so it must be set before
        // the call.
        session().globals().DECIMALVARIABLE = Decimal(journal_.header.journalNo);
        // The name is looked up first, so without a registered procedure the action does nothing.
        if (registry_.find("VIEWPOSTINGREPORTS") != nullptr)
            registry_.call("VIEWPOSTINGREPORTS", session(), environment());
    }

    const fw::ProcedureRegistry& registry_;
    const std::int64_t journalNo_;
    const std::int32_t lineId_;
    // Filled once by init(); after that the window only reads it.
    GLJournal journal_;
    QTabWidget* tabs_ = nullptr;
    // Declared before lines_, which refers to it, so that the list is destroyed first.
    Queue<GLJournalRow> rows_;
    std::unique_ptr<fw::BrowseQueue<GLJournalRow>> lines_;
    std::unique_ptr<ListLayoutKeeper> layout_;
    std::unique_ptr<fw::BrowseClass> attachments_;
    // Owned by the preview frame, its Qt parent, and not deleted here.
    QLabel* previewPicture_ = nullptr;
    PreviewRect previewFrame_;
    std::unique_ptr<fw::BrowseClass> notes_;
    // Declared last and so destroyed first: its callback uses the lists above and must not outlive
    // them.
    std::unique_ptr<fw::FileDrop> drop_;
};

} // namespace gl_journal_window_detail

// The window and its copy of the journal last for this call only.
void OVBrowseGLJournal(data::Session& session, fw::WindowEnvironment& environment,
                       const fw::ProcedureRegistry& registry, std::int64_t journalNo, std::int32_t lineId)
{
    gl_journal_window_detail::GLJournalWindow window(session, environment, registry, journalNo, lineId);
    window.run();
}

} // namespace corlane::cormisc
