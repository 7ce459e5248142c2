/*
 * Lists the notes of one owner and lets the user edit, tag, print and send them. The tags live in
 * the window's own queue; handOver copies them, with the owner, into the session globals whenever
 * another window is about to read them. A change of tags runs from the button through BrowseTags
 * to shareTags, which hands over and redraws the list so that the mark column follows. The edit
 * form and the list callback meet in the session's shared NOTES buffer, which holds the record
 * being worked on.
 */
#include "cormisc/organiser/windows/BrowseNote.h"

#include "cordata/Predicate.h"
#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/windows/LimitPrintNotes.h"
#include "cormisc/organiser/windows/UpdateNotes.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseClass.h"
#include "framework/BrowseTags.h"
#include "framework/KeyCodes.h"
#include "runtime/Queue.h"
#include "runtime/Strings.h"
#include "runtime/UserFolders.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr int NoteListInsertKey = 45;
// Agrees with the @s255@ picture of the preview column; change the two together.
constexpr int NotePreviewWidth = 255;

class BrowseNoteWindow : public CormiscWindow {
public:
    // The printer and the procedures stand here in the opposite order to that of the free
    // BrowseNote functions.
    BrowseNoteWindow(data::Session& session, fw::WindowEnvironment& environment, NoteOwner owner,
                     const fw::ProcedureRegistry* procedures,
                     fw::ReportPrintPort* printer)
        : CormiscWindow(session, environment, "BrowseNote"), owner_(std::move(owner)), printer_(printer),
          procedures_(procedures)
    {
        buildControls();
        buildList();
        // Reads the member and not the parameter, which has been moved from by now.
        window().setWindowTitle(owner_.caption.empty() ? QStringLiteral("Notes") : QString::fromStdString(owner_.caption));
        setIconImage(window(), "note.ico");
        setOkControl({});
        setCancelControl({});
        onAccepted("?Close", [this] {
            // Closing never picks a note, so a select request ends as cancelled just as a view
            // request does.
            close(request() == data::SelectRecord || request() == data::ViewRecord ? data::RequestCancelled
                                                                                    : data::RequestCompleted);
        });
        onAccepted("?DASTAG", [this] { tagCurrent(); });
        onAccepted("?DASTAGALL", [this] { tagAll(); });
        onAccepted("?DASUNTAGALL", [this] { untagAll(); });
        onAccepted("?Print", [this] { print(); });
        onAccepted("?SENDTO", [this] { sendTo(); });
        onAlertKey(NoteListInsertKey, [this] { press("?Insert:3"); });
        onAlertKey(fw::AltKeyCode + fw::letterKeyCode('I'), [this] { press("?Insert:3"); });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = WindowBase::init(); level != fw::Level::Benign)
            return level;
        // Tags left in the shared queue by an earlier user of it must not count as this window's,
        // which opens with none.
        session().globals().TAGQUE2.free();
        data::RelationManager relations(session(), data::NOTES::def());
        if (const int code = relations.open(); code != 0) {
            session().errorHandler().tableError(data::NOTES::def(), code, "Opening", session().errorText());
            return fw::Level::Notify;
        }
        return fw::Level::Benign;
    }

    void open() override
    {
        WindowBase::open();
        browse_->open();
        // Comes after the browse has opened, because the button depends on whether the list has a
        // current row.
        updateSendTo();
        list_->setFocus(Qt::OtherFocusReason);
    }

    void kill() override
    {
        // Empties the shared queue again, so the tags handed over do not outlive the window.
        session().globals().TAGQUE2.free();
        CormiscWindow::kill();
    }

    void startHelpers() override
    {
        CormiscWindow::startHelpers();
        columns_.init();
        columns_.addList(*list_);
    }

    void stopHelpers() override
    {
        columns_.kill();
        CormiscWindow::stopHelpers();
    }

private:
    void buildControls()
    {
        QDialog& frame = window();
        list_ = new QTableView(&frame);
        setEquate(*list_, "?Browse:1");
        auto* tags = new QHBoxLayout;
        tags->addWidget(makeButton(frame, "?DASTAG", "&Tag", "", ""));
        tags->addWidget(makeButton(frame, "?DASTAGALL", "Tag &all", "", ""));
        tags->addWidget(makeButton(frame, "?DASUNTAGALL", "&Untag all", "", ""));
        tags->addStretch(1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(makeButton(frame, "?Insert:3", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?Change:3", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?Delete:3", "&Delete", "", ""));
        QPushButton* sendTo = makeButton(frame, "?SENDTO", "", "Send list contents to...", "");
        setIconImage(*sendTo, "sendto.ico");
        buttons->addWidget(sendTo);
        buttons->addWidget(makeButton(frame, "?Print", "&Print", "", ""));
        buttons->addStretch(1);
        QPushButton* close = makeButton(frame, "?Close", "Close", "", "");
        close->setDefault(true); // F10 presses it
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(list_, 1);
        layout->addLayout(tags);
        layout->addLayout(buttons);
        frame.resize(640, 360);
        keys().addException("?Browse:1");
    }

    // The owner's notes, newest first; the owner's values are bound, whatever they hold.
    void buildList()
    {
        using namespace data::filter;
        const data::TableDef& notes = data::NOTES::def();
        // The browse refers to the list control, so buildControls has to run before this method.
        browse_ = std::make_unique<fw::BrowseClass>(*this, *list_, notes);
        browse_->setControls({"?Insert:3", "?Change:3", "?Delete:3", ""});
        // RecordID settles the order within a day: of two notes with the same date, the one with
        // the higher number comes first.
        browse_->addSortOrder("-NOTE:Date,-NOTE:RecordID");
        browse_->setFilter(field(notes, data::NOTES::F::Filename) == owner_.kind
                           && field(notes, data::NOTES::F::EntityID) == owner_.id);
        // Each call answers the field's place in the row's values; the callback below captures
        // both places and writes to them.
        const int tag = browse_->addComputedField("TagStr");
        const int preview = browse_->addComputedField("LOC:NotePreview");
        browse_->addColumn("TagStr", "12L(2)~~@s1@");
        browse_->addColumn("NOTE:Date", "38R(2)|M~Date~@d1@");
        browse_->addColumn("NOTE:Heading", "87L(2)|M~Heading~@s20@");
        browse_->addColumn("LOC:NotePreview", "1020L(2)|M~Note~@s255@");
        // Runs as a row is built, while the NOTES buffer holds that row's record. The tag mark is
        // worked out afresh each time, which is why a redraw is enough to show a changed tag.
        browse_->setQueueRecord([this, tag, preview](fw::BrowseRow& row) {
            const data::NOTES::Record& note = session().rec<data::NOTES>();
            row.values[static_cast<std::size_t>(tag)] = data::FieldValue(tags_.isTagged(note.RecordID) ? "*" : "");
            // A note of 300 characters shows its first 255; the stored text is not touched.
            row.values[static_cast<std::size_t>(preview)] = data::FieldValue(sub(note.Note.str(), 1, NotePreviewWidth));
        });
        browse_->setUpdateProcedure([this] {
            handOver();
            UpdateNotes(session(), environment());
            // The form may have added the first note or deleted the last one, so the send-to
            // button is set again.
            updateSendTo();
        });
    }

    // The owner and the tags, as the form and the print read them.
    void handOver()
    {
        HandOverNoteOwner(session().globals(), owner_);
        Queue<data::TagEntry>& tags = session().globals().TAGQUE2;
        // The shared queue is emptied first, otherwise each hand-over would add the same tags once
        // more.
        tags.free();
        // Queue positions count from 1, so the loop runs up to and including records().
        for (std::size_t i = 1; i <= ownTags_.records(); ++i) {
            ownTags_.get(i);
            tags.buffer = ownTags_.buffer;
            tags.add();
        }
    }

    void tagCurrent()
    {
        // With no row to fetch, no tag changes and the buffer's old RecordID is not toggled by
        // mistake.
        if (!browse_->fetchCurrent())
            return;
        tags_.toggle(session().rec<data::NOTES>().RecordID);
        shareTags();
    }

    // Every note of the owner, read afresh from the table.
    void tagAll()
    {
        // The ids are collected first and tagged in one go after the walk.
        std::vector<std::int32_t> ids;
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        notes.rec().Filename = owner_.kind;
        notes.rec().EntityID = owner_.id;
        // The 2 limits the position to the key's two leading fields, kind and id, which are filled
        // just above.
        if (notes.setPrefix(data::NOTES::KeyEntityID, 2) == 0)
            while (notes.tryNext() == 0 && clip(notes.rec().Filename.str()) == owner_.kind
                   && clip(notes.rec().EntityID.str()) == owner_.id)
                ids.push_back(notes.rec().RecordID);
        tags_.tagAll(ids);
        shareTags();
    }

    void untagAll()
    {
        tags_.untagAll();
        shareTags();
    }

    void shareTags()
    {
        // The globals are brought up to date before the list is redrawn with the new marks.
        handOver();
        browse_->resetFromView();
    }

    void print()
    {
        // The highlighted note goes into the buffer for "Print Highlighted Note".
        browse_->fetchCurrent();
        // Repeated right before the call, since a window opened in between may have written the
        // same globals.
        handOver();
        LimitPrintNotes(session(), environment(), printer_);
    }

    // The list's rows as it shows them, in its order, handed to the send-to kit's window under
    // the window's title, for the user's notes folder.
    void sendTo()
    {
        const QAbstractItemModel* model = list_->model();
        // An empty list has nothing to send, so no window opens.
        if (model == nullptr || model->rowCount() == 0)
            return;
        SendToWindowParameters parameters;
        parameters.list.title = window().windowTitle().toStdString();
        parameters.list.headers = {"Date", "Heading", "Note"};
        // Column 0 holds the tag mark and is left out; columns 1 to 3 line up with the three
        // headers above.
        for (int row = 0; row < model->rowCount(); ++row)
            parameters.list.rows.push_back({model->index(row, 1).data().toString().toStdString(),
                                            model->index(row, 2).data().toString().toStdString(),
                                            model->index(row, 3).data().toString().toStdString()});
        data::Globals& globals = session().globals();
        // A blank folder is filled in once and kept in the globals, so later users of
        // APPDATAFOLDER find it set.
        if (clip(globals.APPDATAFOLDER.str()).empty())
            globals.APPDATAFOLDER = userAppDataFolder().string();
        parameters.folder = std::filesystem::path(clip(globals.APPDATAFOLDER.str())) / "Darnmoor" / "Notes";
        SendTo_Window(session(), environment(), parameters, {printer_, procedures_});
    }

    void updateSendTo()
    {
        // Tolerates a missing button and a browse not yet built; without a current row the button
        // is disabled.
        if (QWidget* sendTo = control("?SENDTO"); sendTo != nullptr)
            sendTo->setEnabled(browse_ && browse_->currentRow() >= 0);
    }

    // A copy of its own, fixed for the window's life, because the filter, tagAll and handOver must
    // all speak of the same owner.
    const NoteOwner owner_;
    fw::ReportPrintPort* printer_;
    const fw::ProcedureRegistry* procedures_;
    Queue<data::TagEntry> ownTags_;
    // Built on ownTags_, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    fw::BrowseTags tags_{ownTags_};
    QTableView* list_ = nullptr;
    std::unique_ptr<fw::BrowseClass> browse_;
    ColumnAutoSizeClass columns_;
};

} // namespace

void BrowseNote(data::Session& session, fw::WindowEnvironment& environment, const NoteOwner& owner,
                fw::ReportPrintPort* printer, const fw::ProcedureRegistry* procedures)
{
    BrowseNoteWindow window(session, environment, owner, procedures, printer);
    window.run();
}

void BrowseNote(data::Session& session, fw::WindowEnvironment& environment, fw::ReportPrintPort* printer,
                const fw::ProcedureRegistry* procedures)
{
    const data::Globals& globals = session.globals();
    // The globals are turned into an owner before the window exists; from then on the window works
    // from that value.
    BrowseNote(session, environment, NoteOwnerFromHandOver(globals.JOBFIELD.str(), globals.REPORTFILTER.str()),
               printer, procedures);
}

} // namespace corlane::cormisc
