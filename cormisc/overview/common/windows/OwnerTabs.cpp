/*
 * Builds the attachment and note pages of a viewer, fills them from the owner's records and
 * carries out what their buttons ask. The nested Lists class does the work and OwnerTabs forwards
 * to it. A refresh reads rows into two queues, which the browse lists show, then sets captions and
 * buttons by what the queues hold; adding, changing or deleting a record ends with another
 * refresh. Changing, deleting or opening a row first fetches its record again into the session's
 * table buffer. Other procedures get their request and owner through session and thread globals,
 * set just before the call.
 */
#include "cormisc/overview/common/windows/OwnerTabs.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/ColumnAutoSizeClass.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/overview/accounting/windows/DrillDownSendTo.h"
#include "cormisc/overview/common/OwnerAttachmentPreview.h"
#include "cormisc/overview/common/ViewerFileFolder.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/resources/windows/IconImages.h"
#include "framework/BrowseQueue.h"
#include "framework/SortHeaderClass.h"
#include "framework/DesktopOpener.h"
#include "framework/FileDrop.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace corlane::cormisc {

namespace owner_tabs_detail {

// The attachment list, which tells the tabs each time its highlighted row may have changed.
class OwnerTabsAttachmentList : public fw::BrowseQueue<OwnerAttachmentRow> {
public:
    using fw::BrowseQueue<OwnerAttachmentRow>::BrowseQueue;
    std::function<void()> changed;

protected:
    void afterChange() override
    {
        // Calling an empty std::function throws, and the list exists for a moment before `changed`
        // is set.
        if (changed)
            changed();
    }
};

// Runs `resized` after each resize of the watched control.
class OwnerTabsResizeWatch : public QObject {
public:
    explicit OwnerTabsResizeWatch(std::function<void()> resized) : resized_(std::move(resized)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            resized_();
        // The base class answers false, so the event still reaches the watched control. The
        // control already has its new size when the event arrives, so `resized_` can measure it at
        // once.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> resized_;
};

// Looks through the tags one by one until an id matches; an empty queue means no note is tagged.
// The TagStr field calls it for a row, so the cost grows with rows times tags.
bool ownerTabsNoteTagged(const Queue<data::TagEntry>& tags, std::int32_t id)
{
    for (const data::TagEntry& entry : tags.entries())
        if (entry.id == id)
            return true;
    return false;
}

} // namespace owner_tabs_detail

using owner_tabs_detail::OwnerTabsAttachmentList;
using owner_tabs_detail::OwnerTabsResizeWatch;
using owner_tabs_detail::ownerTabsNoteTagged;

// Holds the state and behaviour of both tabs. Views, labels and buttons belong to their Qt parents
// and are kept here as plain pointers; the queues, lists and helpers belong to this object. Many
// callbacks capture `this`, so the object must stay at one address for its whole life.
class OwnerTabs::Lists {
public:
    Lists(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QTabWidget& tabs, AttachmentOwner owner,
          OwnerTabsLayout layout)
        : window_(window), registry_(registry), tabs_(tabs), owner_(std::move(owner)), layout_(std::move(layout))
    {
        // Tags live only while the viewer is open.
        if (layout_.noteTags)
            window_.session().globals().TAGQUE2.free();
        // The order of building decides the tab indexes: in an empty tab widget notesFirst gives
        // Notes 0 and Attachments 1, otherwise the reverse. Other code must therefore go by
        // attachmentsTab_ and notesTab_, not by a fixed number.
        if (layout_.notesFirst) {
            buildNotes();
            buildAttachments();
        } else {
            buildAttachments();
            buildNotes();
        }
        // From here on both lists, their views and both tab indexes are needed, so these steps
        // come after both pages, whichever was built first.
        sortable(imageSort_, *imageList_, imageOrder_);
        sortable(noteSort_, *noteList_, noteOrder_);
        takeDroppedFiles();
        columns_.init();
        columns_.addList(*imageView_);
        columns_.addList(*noteView_);
    }

    // The helpers are detached while the lists and views they were given still exist. TAGQUE2
    // belongs to the session and would outlive the tabs, so it is emptied by hand; a viewer
    // without note tags leaves it alone.
    ~Lists()
    {
        columns_.kill();
        imageSort_.kill();
        noteSort_.kill();
        if (layout_.noteTags)
            window_.session().globals().TAGQUE2.free();
    }

    // Rows are read into a local vector first, and the queue is replaced only when the read
    // returns 0, so after a failed read the old rows stay on show. The two lists are judged apart:
    // one can fail while the other is renewed.
    void refresh()
    {
        data::Session& session = window_.session();
        std::vector<OwnerAttachmentRow> attachments;
        if (loadOwnerAttachments(session, owner_, attachments) == 0) {
            images_.free();
            for (const OwnerAttachmentRow& row : attachments) {
                images_.buffer = row;
                images_.add();
            }
            // An order chosen by a header press is applied again to the new rows. With no order,
            // or one that sortRows does not accept, the list is reset from the queue as it was
            // filled.
            if (imageOrder_.empty() || !imageList_->sortRows(imageOrder_))
                imageList_->resetFromView();
        }
        std::vector<OwnerNoteRow> notes;
        if (loadOwnerNotes(session, owner_, notes) == 0) {
            notes_.free();
            for (const OwnerNoteRow& row : notes) {
                notes_.buffer = row;
                notes_.add();
            }
            if (noteOrder_.empty() || !noteList_->sortRows(noteOrder_))
                noteList_->resetFromView();
        }
        // Captions and buttons go by the queues as they now stand, so they agree with the rows
        // shown even when a read has failed.
        emphasise(attachmentsTab_, !images_.entries().empty());
        emphasise(notesTab_, !notes_.entries().empty());
        const bool anyImage = !images_.entries().empty();
        const bool anyNote = !notes_.entries().empty();
        // The character after the question mark tells the two apart: ?OPENIMAGE has 'O' and needs
        // only a row, while ?DELETEIMAGE has 'D' and needs change mode as well.
        for (const char* equate : {"?DELETEIMAGE", "?OPENIMAGE"})
            window_.control<QWidget>(equate)->setEnabled(anyImage && (changeMode_ || equate[1] == 'O'));
        window_.control<QWidget>("?CHANGEIMAGE")->setEnabled(changeMode_ && anyImage);
        window_.control<QWidget>("?INSERT:2")->setEnabled(changeMode_);
        for (const char* equate : {"?CHANGE:2", "?DELETE:2"})
            window_.control<QWidget>(equate)->setEnabled(changeMode_ && anyNote);
        // buildNotes makes the button under this same condition; the two tests must stay alike, or
        // a control that was never made would be asked for.
        if (!layout_.notesSendTo.title.empty())
            updateSendToButton(window_, NotesSendTo, *noteView_);
    }

    // Reached from the drop handler and also through OwnerTabs::dropFiles, so it tests the current
    // tab itself and does not rely on the handler being switched off.
    void dropFiles(const std::vector<std::string>& files)
    {
        if (files.empty() || tabs_.currentIndex() != attachmentsTab_)
            return;
        Message question;
        question.text = ownerAttachDropQuestion(files.size(), owner_.dropOwner);
        question.caption = "Attach?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        // The answer is the position of the button in the text, counted from 1, so 1 is Yes; any
        // other answer attaches nothing.
        if (window_.session().context().messages().ask(question) != 1)
            return;
        attachOwnerFiles(window_.session(), owner_, files);
        refreshShowingLast();
    }

    // Answers from the last successful read, not from the database, and is false before the first
    // refresh.
    bool hasAttachments() const { return !images_.entries().empty(); }
    bool hasNotes() const { return !notes_.entries().empty(); }
    // Only stores the flag. The buttons keep their look until the next refresh, while the handlers
    // that test the flag obey it at once, so set it before refreshing.
    void setChangeMode(bool changeMode) { changeMode_ = changeMode; }

private:
    // A tab with rows has its caption drawn bold; the viewer's flag follows the same mark.
    void emphasise(int tab, bool marked) { emphasiseTab(tabs_, tab, marked); }

    // Files dragged from the desktop onto the viewer attach while the Attachments tab is the
    // current one; on another tab the window takes no drop.
    void takeDroppedFiles()
    {
        drop_ = std::make_unique<fw::FileDrop>(window_.window(),
                                               [this](const std::vector<std::string>& files) { dropFiles(files); });
        const auto follow = [this](int current) { drop_->setEnabled(current == attachmentsTab_); };
        // currentChanged is sent only when the tab changes, so the starting tab has to be applied
        // by hand.
        follow(tabs_.currentIndex());
        QObject::connect(&tabs_, &QTabWidget::currentChanged, &tabs_, follow);
    }

    static constexpr const char* NotesSendTo = "?SENDTO:NOTES";
    static constexpr int PreviewWidth = 240;
    static constexpr int PreviewHeight = 180;

    // A header press sorts the list's rows; the order holds through the list's refreshes until
    // a Shift press gives the key order back.
    void sortable(fw::SortHeaderClass& header, fw::BrowseList& list, std::string& order)
    {
        header.init(list);
        header.setShowIndicator(false);
        // `order` refers to the member kept for this list, imageOrder_ or noteOrder_, which
        // refresh reads later; a caller's local variable would be gone by then. An empty order
        // takes the sort back, and reading the rows again restores the order in which they are
        // loaded.
        header.onApplyOrder([this, &order](const std::string& given) {
            order = given;
            if (order.empty())
                refresh();
        });
    }

    // Lays the page out from top to bottom: the prompt, the list with its preview beside it, then
    // the buttons. The list is made before buildPreview because the resize watch set up there asks
    // imageList_ for its current row.
    void buildAttachments()
    {
        auto* page = new QWidget(&tabs_);
        auto* prompt = new QLabel(QStringLiteral("Use the Add button or Drag files from File Explorer"), page);
        fw::WindowBase::setEquate(*prompt, "?PROMPT:ATTACH");
        imageView_ = new QTableView(page);
        fw::WindowBase::setEquate(*imageView_, "?IMAGELIST");
        using Row = OwnerAttachmentRow;
        auto list = std::make_unique<OwnerTabsAttachmentList>(window_, *imageView_, images_);
        // Set while the pointer still has the derived type; imageList_ is declared with the base
        // class, which has no `changed`.
        list->changed = [this] { showPreview(); };
        imageList_ = std::move(list);
        // A field supplies a value under a name and the column of the same name shows it; the text
        // between the tildes is the heading.
        imageList_->addField("IMG:Caption", [](const Row& r) { return data::FieldValue(r.caption); });
        imageList_->addColumn("IMG:Caption", "133L(2)|M~Caption~@s50@");
        imageList_->addField("IMG:FileDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.fileDate)); });
        imageList_->addColumn("IMG:FileDate", "35R(2)|M~Date~C(0)@d1b@");
        imageList_->addField("IMG:ImageType", [](const Row& r) { return data::FieldValue(r.imageType); });
        imageList_->addColumn("IMG:ImageType", "40L(2)|M~Type~@s10@");
        imageList_->setLocator(fw::LocatorMode::Step, 0);
        auto* buttons = new QHBoxLayout;
        QWidget& frame = *page;
        buttons->addWidget(makeButton(frame, "?INSERTIMAGE", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?CHANGEIMAGE", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETEIMAGE", "&Delete", "", ""));
        buttons->addWidget(makeButton(frame, "?OPENIMAGE", "Open", "", ""));
        buttons->addStretch(1);
        auto* beside = new QHBoxLayout;
        beside->addWidget(imageView_, 1);
        beside->addWidget(buildPreview(*page));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(prompt);
        layout->addLayout(beside, 1);
        layout->addLayout(buttons);
        attachmentsTab_ = tabs_.addTab(page, QStringLiteral("Attachments"));
        window_.onAccepted("?INSERTIMAGE", [this] { attachChosen(); });
        window_.onAccepted("?CHANGEIMAGE", [this] { changeHighlighted(); });
        window_.onAccepted("?DELETEIMAGE", [this] { deleteHighlighted(); });
        window_.onAccepted("?OPENIMAGE", [this] { openHighlighted(); });
        // Three ways lead to the same opening: the button, a click on the picture and activating a
        // row. None of them asks for change mode.
        window_.onAccepted("?ATTACHMENTCLICKREGION", [this] { openHighlighted(); });
        imageList_->onActivated([this] { openHighlighted(); });
    }

    // The box beside the list: the picture, and over it an invisible button that opens the
    // attachment. Both are hidden while no attachment is highlighted.
    QWidget* buildPreview(QWidget& page)
    {
        previewBox_ = new QFrame(&page);
        fw::WindowBase::setEquate(*previewBox_, "?IMAGEBOX");
        previewBox_->setFixedWidth(PreviewWidth);
        previewBox_->setMinimumHeight(PreviewHeight);
        // No layout holds the picture or the button over it; fitPreview places both by hand in the
        // box's own coordinates.
        picture_ = new QLabel(previewBox_);
        fw::WindowBase::setEquate(*picture_, "?IMAGE");
        picture_->hide();
        clickRegion_ = makeButton(*previewBox_, "?ATTACHMENTCLICKREGION", "", "", "");
        clickRegion_->setFlat(true);
        clickRegion_->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        clickRegion_->setCursor(Qt::PointingHandCursor);
        clickRegion_->hide();
        // Without this test a resize with nothing highlighted would run fitPreview, which shows
        // the hidden picture and button again.
        resizeWatch_ = std::make_unique<OwnerTabsResizeWatch>([this] {
            if (!shownPicture_.isNull() && imageList_->currentRow() >= 0)
                fitPreview();
        });
        // Installing a filter does not hand over ownership, so resizeWatch_ has to keep the object
        // alive.
        previewBox_->installEventFilter(resizeWatch_.get());
        return previewBox_;
    }

    // The highlighted attachment's symbol, or the picture itself, fitted into the box.
    void showPreview()
    {
        // The old picture goes first, so an empty list or a record that can't be fetched leaves
        // the box blank. The null pixmap also stops the resize watch from bringing the picture
        // back.
        picture_->hide();
        clickRegion_->hide();
        shownPicture_ = QPixmap();
        if (!loadHighlighted())
            return;
        data::Session& session = window_.session();
        // An empty symbol means the picture file is to be loaded. The pixmap is kept at the size
        // it was loaded in, so each later fit scales from that one and not from an already
        // shrunken copy.
        const OwnerAttachmentPicture shown = ownerAttachmentPicture(session, session.rec<data::IMAGES>(), copies_);
        if (shown.symbol.empty())
            shownPicture_.load(QString::fromStdString(shown.pictureFile));
        else
            shownPicture_ = iconImage(shown.symbol).pixmap(48, 48);
        if (shownPicture_.isNull()) // a symbol or a file without a picture of its own
            shownPicture_ = picture_->style()->standardIcon(QStyle::SP_FileIcon).pixmap(48, 48);
        // What is shown is also left on the label as Qt properties, where code that finds the
        // control can read it.
        picture_->setProperty("iconName", QString::fromStdString(shown.symbol));
        picture_->setProperty("pictureFile", QString::fromStdString(shown.pictureFile));
        fitPreview();
    }

    // The box grows in height with the window; the picture is made smaller, never larger, to
    // fit it, and centred in it.
    void fitPreview()
    {
        // Before the layout has run, the box may be lower than its minimum. A height of 30 then
        // counts as 180, while a box stretched to 400 counts as 400. The width is fixed, so the
        // constant serves.
        const int boxHeight = std::max(previewBox_->height(), previewBox_->minimumHeight());
        const PreviewBox box{0, 0, PreviewWidth, boxHeight, boxHeight};
        const PreviewPlacement place =
            fitOwnerPreview({shownPicture_.width(), shownPicture_.height()}, box, boxHeight);
        // The placement already settles both sides, so the scaling takes them as given and does
        // not work out the proportions again.
        picture_->setPixmap(
            shownPicture_.scaled(place.width, place.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture_->setGeometry(place.x, place.y, place.width, place.height);
        clickRegion_->setGeometry(place.x, place.y, place.width, place.height);
        picture_->show();
        clickRegion_->show();
        // The button has to lie above the label, or a click on the picture would land on the label
        // and open nothing.
        clickRegion_->raise();
    }

    // The layout decides which optional parts exist: the tag column with its three buttons, the
    // print button and the send-to button. Each optional button and its handler depend on the same
    // test, which must stay the same in both places.
    void buildNotes()
    {
        auto* page = new QWidget(&tabs_);
        noteView_ = new QTableView(page);
        fw::WindowBase::setEquate(*noteView_, "?NOTELIST");
        using Row = OwnerNoteRow;
        noteList_ = std::make_unique<fw::BrowseQueue<Row>>(window_, *noteView_, notes_);
        if (layout_.noteTags) {
            // The TagStr getter keeps a reference to the session's queue, not a copy, so it sees
            // later tag changes; the queue must therefore outlive the list.
            const Queue<data::TagEntry>& tags = window_.session().globals().TAGQUE2;
            // The tag column shows the tag mark alone; TagStr ("*" for a tagged note) rides along.
            noteList_->addField("LOC:TagMark", [](const Row&) { return data::FieldValue(std::string()); });
            noteList_->addColumn("LOC:TagMark", "12L(2)I@s1@");
            noteList_->addField("TagStr", [&tags](const Row& r) {
                return data::FieldValue(ownerTabsNoteTagged(tags, r.recordId) ? "*" : "");
            });
            // A field without a column: setTags names it as the one that holds the id to be
            // tagged.
            noteList_->addField("NOTE:RecordID", [](const Row& r) { return data::FieldValue(std::int64_t(r.recordId)); });
            noteList_->setTags(window_.session().globals().TAGQUE2, "NOTE:RecordID", 0);
        }
        // sendNotes picks these three columns by position, so a column added before or between
        // them shifts the numbers there.
        noteList_->addField("NOTE:Date", [](const Row& r) { return data::FieldValue(std::int64_t(r.date)); });
        noteList_->addColumn("NOTE:Date", "41R(2)|M~Date~C(0)@d1@");
        noteList_->addField("NOTE:Heading", [](const Row& r) { return data::FieldValue(r.heading); });
        noteList_->addColumn("NOTE:Heading", "80L(2)|M~Heading~@s20@");
        noteList_->addField("NOTE:Note", [](const Row& r) { return data::FieldValue(r.note); });
        noteList_->addColumn("NOTE:Note", "400L(2)|M~Note~@s255@");
        auto* buttons = new QHBoxLayout;
        QWidget& frame = *page;
        if (!layout_.notesSendTo.title.empty()) {
            buttons->addWidget(makeSendToButton(frame, NotesSendTo));
            addSendToMenuItem(window_, *noteView_, NotesSendTo);
            window_.onAccepted(NotesSendTo, [this] { sendNotes(); });
        }
        if (!layout_.notesPrintKind.empty())
            buttons->addWidget(makeButton(frame, "?PRINTNOTES", "Print", "", ""));
        buttons->addWidget(makeButton(frame, "?INSERT:2", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?CHANGE:2", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETE:2", "&Delete", "", ""));
        if (layout_.noteTags) {
            buttons->addWidget(makeButton(frame, "?DASTAG", "&Tag", "", ""));
            buttons->addWidget(makeButton(frame, "?DASTAGALL", "Tag &all", "", ""));
            buttons->addWidget(makeButton(frame, "?DASUNTAGALL", "&Untag all", "", ""));
            window_.onAccepted("?DASTAG", [this] { tagNotes([this] { noteList_->toggleTag(); }); });
            window_.onAccepted("?DASTAGALL", [this] { tagNotes([this] { noteList_->tagAll(); }); });
            window_.onAccepted("?DASUNTAGALL", [this] { tagNotes([this] { noteList_->untagAll(); }); });
        }
        buttons->addStretch(1);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(noteView_, 1);
        layout->addLayout(buttons);
        notesTab_ = tabs_.addTab(page, QStringLiteral("Notes"));
        // One method serves all three buttons; the request decides whether a highlighted row is
        // needed.
        window_.onAccepted("?INSERT:2", [this] { updateNote(data::InsertRecord); });
        window_.onAccepted("?CHANGE:2", [this] { updateNote(data::ChangeRecord); });
        window_.onAccepted("?DELETE:2", [this] { updateNote(data::DeleteRecord); });
        if (!layout_.notesPrintKind.empty())
            window_.onAccepted("?PRINTNOTES", [this] { printNotes(); });
    }

    // A change of the tags, then the rows read again so that each shows its mark; the
    // highlighted row stays.
    void tagNotes(const std::function<void()>& change)
    {
        change();
        noteList_->resetFromView();
    }

    // The notes as the list shows them, in its order, without the tag column.
    void sendNotes()
    {
        const QAbstractItemModel* model = noteView_->model();
        if (model == nullptr || model->rowCount() == 0)
            return;
        // With tags the columns are mark, date, heading and note, so 1, 2 and 3 are sent; without
        // tags the date is column 0, and 0, 1 and 2 are sent.
        const int first = layout_.noteTags ? 1 : 0;
        SendToWindowParameters parameters;
        parameters.list = listContents(*model, {first, first + 1, first + 2}, layout_.notesSendTo.title);
        parameters.sortOrder = noteSort_.getSortOrder();
        parameters.folder = sendToFolder(window_.session(), layout_.notesSendTo.folder);
        SendTo_Window(window_.session(), window_.environment(), parameters, {nullptr, &registry_});
    }

    // "&Change" of an attachment: its form, in change mode only.
    void changeHighlighted()
    {
        if (!changeMode_ || !loadHighlighted())
            return;
        // The request goes with the record that loadHighlighted has just left in the IMAGES
        // buffer, so nothing that loads another image record may come between the two.
        window_.session().thread().GLOBALREQUEST = data::ChangeRecord;
        registry_.call("UpdateImages", window_.session(), window_.environment());
        refresh();
    }

    void printNotes()
    {
        data::Session& session = window_.session();
        session.globals().JOBFIELD = layout_.notesPrintKind;
        // The owner goes over as text: id 42 with a blank stringId becomes "42", while a stringId
        // of "A7" is used as it is and the number is ignored. updateNote writes to the same two
        // globals, with the owner's kind in JOBFIELD, so neither method may count on values set
        // earlier.
        session.globals().REPORTFILTER = owner_.stringId.empty() ? std::to_string(owner_.id) : owner_.stringId;
        registry_.call("LimitPrintNotes", session, window_.environment());
    }

    void attachChosen()
    {
        fw::FileDialogRequest request;
        request.title = "Select one or more files to Attach";
        // Pairs of a name and its patterns, divided by bars; several patterns for one name are
        // divided by semicolons.
        request.masks = "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document Files|*.doc|"
                        "Spreadsheets|*.xl*|Web Pages|*.htm*;*.php";
        request.multiple = true;
        std::string answer;
        if (!window_.environment().dialogs().chooseFile(request, answer) || clip(answer).empty())
            return; // a cancelled dialog attaches nothing
        // The dialog returns one string even when several files were chosen; attachmentDialogFiles
        // turns it into the list that attachOwnerFiles takes.
        attachOwnerFiles(window_.session(), owner_, attachmentDialogFiles(answer, false));
        refreshShowingLast();
    }

    // After an attach: the lists read again, the last attachment highlighted and previewed.
    void refreshShowingLast()
    {
        // The rows must be renewed before one is selected, since the count has to include what was
        // just attached. Rows count from 0, so of five the last is 4. With no rows nothing is
        // selected and showPreview leaves the box blank.
        refresh();
        if (imageList_->rowCount() > 0)
            imageList_->selectRow(imageList_->rowCount() - 1);
        showPreview();
    }

    // The highlighted attachment into the IMAGES buffer; false when the list has none.
    bool loadHighlighted()
    {
        // The row number is used as an index into images_, so the queue and the rows on show must
        // stay in the same order.
        const int row = imageList_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= images_.entries().size())
            return false;
        data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(window_.session());
        // The buffer is shared through the session, so it is cleared before the key is set. If the
        // record has gone since the last refresh, the fetch fails and the caller does nothing.
        images.clear();
        images.rec().RecordID = images_.entries()[static_cast<std::size_t>(row)].recordId;
        return images.tryFetch(data::IMAGES::KeyRecordID) == 0;
    }

    void deleteHighlighted()
    {
        if (!changeMode_ || !loadHighlighted())
            return;
        Message question;
        question.text = "Are you sure you want to delete the highlighted attachment?";
        question.caption = "Confirm Delete";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        if (window_.session().context().messages().ask(question) != 1)
            return;
        // The file goes before the record. If removing it fails, the record stays and the
        // attachment is still listed; the other order could leave a file that no record points to.
        // The lists are read again in either case.
        if (removeImageFile(window_.session()) == 0)
            readyTable<data::IMAGES>(window_.session()).tryRemove();
        refresh();
    }

    // The path the extraction answers (a copy in the private folder, or the source file) is the
    // one opened.
    void openHighlighted()
    {
        if (!loadHighlighted() || copies_.extract(window_.session()) != 0)
            return;
        // The path comes back through a session global, so it is read only after the extraction
        // has returned 0; a blank path opens nothing.
        const std::string file = clip(window_.session().globals().PDFFILENAME.str());
        if (!file.empty())
            window_.environment().desktop().open(file);
    }

    // Adding hands over the owner's kind and id and needs no row. Changing and deleting work on
    // the fetched record instead, and the form is not called when no row is highlighted or the
    // record can't be fetched.
    void updateNote(std::uint8_t request)
    {
        if (!changeMode_)
            return;
        data::Session& session = window_.session();
        if (request == data::InsertRecord) {
            session.globals().JOBFIELD = owner_.kind;
            session.globals().REPORTFILTER = owner_.stringId.empty() ? std::to_string(owner_.id) : owner_.stringId;
        } else {
            const int row = noteList_->currentRow();
            if (row < 0 || static_cast<std::size_t>(row) >= notes_.entries().size())
                return;
            data::Table<data::NOTES>& notes = readyTable<data::NOTES>(session);
            notes.clear();
            notes.rec().RecordID = notes_.entries()[static_cast<std::size_t>(row)].recordId;
            if (notes.tryFetch(data::NOTES::KeyRecordID) != 0)
                return;
        }
        session.thread().GLOBALREQUEST = request;
        registry_.call("UpdateNotes", session, window_.environment());
        refresh();
    }

    // The window, the registry and the tab widget are borrowed from the viewer and must outlive
    // this object; the owner and the layout are its own copies.
    fw::WindowBase& window_;
    const fw::ProcedureRegistry& registry_;
    QTabWidget& tabs_;
    const AttachmentOwner owner_;
    const OwnerTabsLayout layout_;
    ViewerFileFolder copies_;
    bool changeMode_ = false;
    // Both indexes are -1 until the page is added, which is the index of no real tab.
    int attachmentsTab_ = -1;
    int notesTab_ = -1;
    QTableView* imageView_ = nullptr;
    QTableView* noteView_ = nullptr;
    // Declared before the lists that are built on them: members are destroyed in reverse order, so
    // the queues outlast the lists.
    Queue<OwnerAttachmentRow> images_;
    Queue<OwnerNoteRow> notes_;
    std::unique_ptr<fw::BrowseQueue<OwnerAttachmentRow>> imageList_;
    std::unique_ptr<fw::BrowseQueue<OwnerNoteRow>> noteList_;
    fw::SortHeaderClass imageSort_;
    fw::SortHeaderClass noteSort_;
    // The order in force for each list; empty means the order in which the rows are loaded.
    std::string imageOrder_;
    std::string noteOrder_;
    ColumnAutoSizeClass columns_;
    QFrame* previewBox_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* clickRegion_ = nullptr;
    QPixmap shownPicture_;
    std::unique_ptr<OwnerTabsResizeWatch> resizeWatch_;
    std::unique_ptr<fw::FileDrop> drop_;
};

// Makes all controls and handlers at once but reads no rows; the lists stay empty until refresh.
OwnerTabs::OwnerTabs(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QTabWidget& tabs,
                     AttachmentOwner owner, OwnerTabsLayout layout)
    : lists_(std::make_unique<Lists>(window, registry, tabs, std::move(owner), std::move(layout)))
{
}

void OwnerTabs::setChangeMode(bool changeMode)
{
    lists_->setChangeMode(changeMode);
}

// Defaulted here and not in the class, because unique_ptr can delete Lists only where that type is
// complete.
OwnerTabs::~OwnerTabs() = default;

void OwnerTabs::refresh()
{
    lists_->refresh();
}

void OwnerTabs::dropFiles(const std::vector<std::string>& files)
{
    lists_->dropFiles(files);
}

bool OwnerTabs::hasAttachments() const
{
    return lists_->hasAttachments();
}

bool OwnerTabs::hasNotes() const
{
    return lists_->hasNotes();
}

} // namespace corlane::cormisc
