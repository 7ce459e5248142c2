#include "cormisc/overview/common/windows/OwnerTabs.h"

#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "cormisc/overview/common/ViewerFileFolder.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "framework/BrowseQueue.h"
#include "framework/DesktopOpener.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Queue.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace corlane::cormisc {

class OwnerTabs::Lists {
public:
    Lists(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QTabWidget& tabs, AttachmentOwner owner,
          OwnerTabsLayout layout)
        : window_(window), registry_(registry), tabs_(tabs), owner_(std::move(owner)), layout_(std::move(layout))
    {
        if (layout_.notesFirst) {
            buildNotes();
            buildAttachments();
        } else {
            buildAttachments();
            buildNotes();
        }
    }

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
            imageList_->resetFromView();
        }
        std::vector<OwnerNoteRow> notes;
        if (loadOwnerNotes(session, owner_, notes) == 0) {
            notes_.free();
            for (const OwnerNoteRow& row : notes) {
                notes_.buffer = row;
                notes_.add();
            }
            noteList_->resetFromView();
        }
        emphasise(attachmentsTab_, !images_.entries().empty());
        emphasise(notesTab_, !notes_.entries().empty());
        const bool anyImage = !images_.entries().empty();
        const bool anyNote = !notes_.entries().empty();
        for (const char* equate : {"?DELETEIMAGE", "?OPENIMAGE"})
            window_.control<QWidget>(equate)->setEnabled(anyImage && (changeMode_ || equate[1] == 'O'));
        window_.control<QWidget>("?INSERT:2")->setEnabled(changeMode_);
        for (const char* equate : {"?CHANGE:2", "?DELETE:2"})
            window_.control<QWidget>(equate)->setEnabled(changeMode_ && anyNote);
    }

    void dropFiles(const std::vector<std::string>& files)
    {
        if (files.empty() || tabs_.currentIndex() != attachmentsTab_)
            return;
        Message question;
        question.text = ownerAttachDropQuestion(files.size(), owner_.dropOwner);
        question.caption = "Attach?";
        question.icon = MessageIcon::Question;
        question.buttons = "&Yes|&No";
        if (window_.session().context().messages().ask(question) != 1)
            return;
        attachOwnerFiles(window_.session(), owner_, files);
        refresh();
    }

    bool hasAttachments() const { return !images_.entries().empty(); }
    bool hasNotes() const { return !notes_.entries().empty(); }
    void setChangeMode(bool changeMode) { changeMode_ = changeMode; }

private:
    // A tab with rows is marked, for the viewer's flag and for the reader of the window.
    void emphasise(int tab, bool marked)
    {
        if (QWidget* page = tabs_.widget(tab))
            page->setProperty("emphasised", marked);
    }

    void buildAttachments()
    {
        auto* page = new QWidget(&tabs_);
        imageView_ = new QTableView(page);
        fw::WindowBase::setEquate(*imageView_, "?IMAGELIST");
        using Row = OwnerAttachmentRow;
        imageList_ = std::make_unique<fw::BrowseQueue<Row>>(window_, *imageView_, images_);
        imageList_->addField("IMG:Caption", [](const Row& r) { return data::FieldValue(r.caption); });
        imageList_->addColumn("IMG:Caption", "133L(2)|M~Caption~@s50@");
        imageList_->addField("IMG:FileDate", [](const Row& r) { return data::FieldValue(std::int64_t(r.fileDate)); });
        imageList_->addColumn("IMG:FileDate", "35R(2)|M~Date~C(0)@d1b@");
        imageList_->addField("IMG:ImageType", [](const Row& r) { return data::FieldValue(r.imageType); });
        imageList_->addColumn("IMG:ImageType", "40L(2)|M~Type~@s10@");
        auto* buttons = new QHBoxLayout;
        QWidget& frame = *page;
        buttons->addWidget(makeButton(frame, "?INSERTIMAGE", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETEIMAGE", "&Delete", "", ""));
        buttons->addWidget(makeButton(frame, "?OPENIMAGE", "Open", "", ""));
        buttons->addStretch(1);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(imageView_, 1);
        layout->addLayout(buttons);
        attachmentsTab_ = tabs_.addTab(page, QStringLiteral("Attachments"));
        window_.onAccepted("?INSERTIMAGE", [this] { attachChosen(); });
        window_.onAccepted("?DELETEIMAGE", [this] { deleteHighlighted(); });
        window_.onAccepted("?OPENIMAGE", [this] { openHighlighted(); });
        imageList_->onActivated([this] { openHighlighted(); });
    }

    void buildNotes()
    {
        auto* page = new QWidget(&tabs_);
        noteView_ = new QTableView(page);
        fw::WindowBase::setEquate(*noteView_, "?NOTELIST");
        using Row = OwnerNoteRow;
        noteList_ = std::make_unique<fw::BrowseQueue<Row>>(window_, *noteView_, notes_);
        noteList_->addField("NOTE:Date", [](const Row& r) { return data::FieldValue(std::int64_t(r.date)); });
        noteList_->addColumn("NOTE:Date", "41R(2)|M~Date~C(0)@d1@");
        noteList_->addField("NOTE:Heading", [](const Row& r) { return data::FieldValue(r.heading); });
        noteList_->addColumn("NOTE:Heading", "80L(2)|M~Heading~@s20@");
        noteList_->addField("NOTE:Note", [](const Row& r) { return data::FieldValue(r.note); });
        noteList_->addColumn("NOTE:Note", "400L(2)|M~Note~@s255@");
        auto* buttons = new QHBoxLayout;
        QWidget& frame = *page;
        if (!layout_.notesPrintKind.empty())
            buttons->addWidget(makeButton(frame, "?PRINTNOTES", "Print", "", ""));
        buttons->addWidget(makeButton(frame, "?INSERT:2", "&Add", "", ""));
        buttons->addWidget(makeButton(frame, "?CHANGE:2", "&Change", "", ""));
        buttons->addWidget(makeButton(frame, "?DELETE:2", "&Delete", "", ""));
        buttons->addStretch(1);
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(noteView_, 1);
        layout->addLayout(buttons);
        notesTab_ = tabs_.addTab(page, QStringLiteral("Notes"));
        window_.onAccepted("?INSERT:2", [this] { updateNote(data::InsertRecord); });
        window_.onAccepted("?CHANGE:2", [this] { updateNote(data::ChangeRecord); });
        window_.onAccepted("?DELETE:2", [this] { updateNote(data::DeleteRecord); });
        if (!layout_.notesPrintKind.empty())
            window_.onAccepted("?PRINTNOTES", [this] { printNotes(); });
    }

    void printNotes()
    {
        data::Session& session = window_.session();
        session.globals().JOBFIELD = layout_.notesPrintKind;
        session.globals().REPORTFILTER = owner_.stringId.empty() ? std::to_string(owner_.id) : owner_.stringId;
        registry_.call("LimitPrintNotes", session, window_.environment());
    }

    void attachChosen()
    {
        fw::FileDialogRequest request;
        request.title = "Select one or more files to Attach";
        request.masks = "All Files|*.*|Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document Files|*.doc|"
                        "Spreadsheets|*.xl*|Web Pages|*.htm*;*.php";
        request.multiple = true;
        std::string answer;
        if (!window_.environment().dialogs().chooseFile(request, answer) || clip(answer).empty())
            return; // a cancelled dialog attaches nothing
        attachOwnerFiles(window_.session(), owner_, attachmentDialogFiles(answer, false));
        refresh();
    }

    // The highlighted attachment into the IMAGES buffer; false when the list has none.
    bool loadHighlighted()
    {
        const int row = imageList_->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= images_.entries().size())
            return false;
        data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(window_.session());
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
        const std::string file = clip(window_.session().globals().PDFFILENAME.str());
        if (!file.empty())
            window_.environment().desktop().open(file);
    }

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

    fw::WindowBase& window_;
    const fw::ProcedureRegistry& registry_;
    QTabWidget& tabs_;
    const AttachmentOwner owner_;
    const OwnerTabsLayout layout_;
    ViewerFileFolder copies_;
    bool changeMode_ = false;
    int attachmentsTab_ = -1;
    int notesTab_ = -1;
    QTableView* imageView_ = nullptr;
    QTableView* noteView_ = nullptr;
    Queue<OwnerAttachmentRow> images_;
    Queue<OwnerNoteRow> notes_;
    std::unique_ptr<fw::BrowseQueue<OwnerAttachmentRow>> imageList_;
    std::unique_ptr<fw::BrowseQueue<OwnerNoteRow>> noteList_;
};

OwnerTabs::OwnerTabs(fw::WindowBase& window, const fw::ProcedureRegistry& registry, QTabWidget& tabs,
                     AttachmentOwner owner, OwnerTabsLayout layout)
    : lists_(std::make_unique<Lists>(window, registry, tabs, std::move(owner), std::move(layout)))
{
}

void OwnerTabs::setChangeMode(bool changeMode)
{
    lists_->setChangeMode(changeMode);
}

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
