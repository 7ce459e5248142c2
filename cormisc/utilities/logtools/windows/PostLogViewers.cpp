/*
 * Shows one posting log row in a two-tab window, with its fields on one tab and the notes for its
 * confirmation number on the other. One window class serves both postings and backups, and a flag
 * picks the title, the fields and the report button. The constructor copies the row and the
 * request out of the session, because the notes form and its calls reuse the same shared buffers
 * and globals. Notes are changed through UpdateNotes, after which fill() reads them again and
 * redraws the list.
 */
#include "cormisc/utilities/logtools/windows/PostLogViewers.h"

#include "cordata/Session.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/SendToWindow.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/organiser/windows/UpdateNotes.h"
#include "cormisc/resources/windows/IconImages.h"
#include "cormisc/utilities/logtools/PostLogRecordView.h"
#include "cormisc/utilities/logtools/PostLogRows.h"
#include "cormisc/utilities/logtools/PostingReportRetrieval.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The row and the request are const copies taken on construction, so the POSTLOG buffer and
// GLOBALREQUEST must be set before the window is made. The fields are filled once from the copy;
// the notes list is the one part that is refreshed while the window is open.
class PostLogViewerWindow : public CormiscWindow {
public:
    PostLogViewerWindow(data::Session& session, fw::WindowEnvironment& environment, bool backup)
        : CormiscWindow(session, environment, backup ? "ViewBackupRestore" : "ViewPostLog"), backup_(backup),
          request_(session.thread().GLOBALREQUEST), row_(session.rec<data::POSTLOG>())
    {
        setHelpTopic("ViewPostLog");
        // Every field is read-only: "OK" completes the form with the row as it was, and under a
        // view request only closes it.
        setOkControl(viewing() ? std::string() : std::string("OK"));
        setCancelControl("CANCEL");
        build();
        // fill() needs the list and the ?SENDTO button that build() creates, so it has to come
        // second.
        fill();
        // Under a view request the frame was given no OK control, so the button is wired here by
        // hand and closes with RequestCancelled, which tells the caller that nothing was
        // completed.
        if (viewing())
            onAccepted("?OK", [this] { close(data::RequestCancelled); });
        onAccepted("?INSERT", [this] { note(1); });
        onAccepted("?CHANGE", [this] { note(2); });
        onAccepted("?DELETE", [this] { note(3); });
        onAccepted("?SENDTO", [this] { sendTo(); });
        onAccepted("?PDF", [this] { openReport(); });
    }

protected:
    // The popup goes first because it was built on this window and should be taken down while the
    // window is still whole.
    void kill() override
    {
        popup_.kill();
        CormiscWindow::kill();
    }

private:
    // Request 6 is a view; any other value leaves the note buttons enabled.
    bool viewing() const { return request_ == 6; }

    QLineEdit* shownField(QFormLayout& form, const char* prompt, const char* equate, const std::string& value)
    {
        auto* edit = new QLineEdit(QString::fromStdString(value), &window());
        setEquate(*edit, equate);
        edit->setReadOnly(true);
        form.addRow(QString::fromUtf8(prompt), edit);
        return edit;
    }

    QPlainTextEdit* shownText(QFormLayout& form, const char* prompt, const char* equate, const std::string& value)
    {
        auto* edit = new QPlainTextEdit(QString::fromStdString(value), &window());
        setEquate(*edit, equate);
        edit->setReadOnly(true);
        edit->setMinimumHeight(edit->fontMetrics().height() * 5);
        form.addRow(QString::fromUtf8(prompt), edit);
        return edit;
    }

    QPushButton* button(QHBoxLayout& line, const char* caption, const char* equate)
    {
        auto* made = new QPushButton(QString::fromUtf8(caption), &window());
        setEquate(*made, equate);
        line.addWidget(made);
        return made;
    }

    void build()
    {
        QDialog& frame = window();
        frame.setWindowTitle(QString::fromStdString(postLogViewerTitle(backup_, request_)));
        setIconImage(frame, "UtilitiesViewPostingsandBackups.ico");
        auto* layout = new QVBoxLayout(&frame);
        auto* sheet = new QTabWidget(&frame);
        setEquate(*sheet, "?SHEET1");
        layout->addWidget(sheet);

        auto* general = new QWidget(sheet);
        auto* form = new QFormLayout(general);
        shownField(*form, "Date and Time", "?DATETIMESTRING", postLogDateTimeString(row_.Date, row_.Time));
        shownField(*form, "User ID", "?PLG:USERID", clip(row_.UserID.str()));
        // A backup or restore has no journal or confirmation number to show, though note() and
        // fill() still use the row's confirmation number to tie its notes to it.
        if (!backup_) {
            shownField(*form, "Journal ID", "?PLG:JOURNALID", postLogNumberText(row_.JournalID));
            shownField(*form, "Confirmation #", "?PLG:CONFIRMATIONNO", clip(row_.ConfirmationNo.str()));
        }
        shownField(*form, "Users On Line", "?PLG:USERSONLINE", postLogNumberText(row_.UsersOnline));
        shownField(*form, "Revision Level", "?PLG:VERSIONNUMBER", postLogRevisionText(row_.VersionNumber));
        if (backup_) {
            // For a backup, the single Error field holds two texts, one from the system and one
            // from the user. backupTexts splits them so that each gets its own field; a posting
            // shows Error whole.
            const BackupTexts texts = backupTexts(row_.Error.str());
            shownText(*form, "Description", "?LOC:DESCRIPTION", clip(texts.system));
            shownField(*form, "User Description", "?LOC:USERDESCRIPTION", clip(texts.user));
        } else {
            shownText(*form, "Description", "?PLG:ERROR", clip(row_.Error.str()));
        }
        sheet->addTab(general, backup_ ? QStringLiteral("General Information")
                                       : QStringLiteral("General Posting Information"));

        auto* notesTab = new QWidget(sheet);
        auto* notesLayout = new QVBoxLayout(notesTab);
        list_ = new QTableWidget(notesTab);
        setEquate(*list_, "?LIST");
        list_->setColumnCount(3);
        list_->setHorizontalHeaderLabels({"Date", "Heading", "Note"});
        list_->setSelectionBehavior(QAbstractItemView::SelectRows);
        list_->setSelectionMode(QAbstractItemView::SingleSelection);
        list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list_->verticalHeader()->hide();
        list_->horizontalHeader()->setStretchLastSection(true);
        notesLayout->addWidget(list_);
        auto* noteButtons = new QHBoxLayout;
        button(*noteButtons, "Send List Contents To...", "?SENDTO");
        noteButtons->addStretch();
        // The buttons are disabled rather than left out under a view request, so the layout is the
        // same in both modes.
        for (auto [caption, equate] : {std::pair{"&Add", "?INSERT"}, {"&Change", "?CHANGE"}, {"&Delete", "?DELETE"}})
            button(*noteButtons, caption, equate)->setEnabled(!viewing());
        notesLayout->addLayout(noteButtons);
        sheet->addTab(notesTab, QStringLiteral("Notes"));
        // A double click takes the path of the Change button. note() tests for a view request
        // itself, so this route cannot open the form for editing there either.
        QObject::connect(list_, &QTableWidget::cellDoubleClicked, &frame, [this](int, int) { press("?CHANGE"); });

        auto* buttons = new QHBoxLayout;
        if (!backup_)
            button(*buttons, "&View Posting Report PDF", "?PDF");
        buttons->addStretch();
        button(*buttons, "&OK", "?OK");
        button(*buttons, "&Close", "?CANCEL");
        layout->addLayout(buttons);
        frame.resize(frame.fontMetrics().averageCharWidth() * 90, frame.fontMetrics().height() * 24);
    }

    // Reads the notes again and rebuilds the table so that table row r always shows notes_[r];
    // note() relies on this match to find the record behind the selected row.
    void fill()
    {
        // Taken before the table is resized, since that can move the current row. With row 3
        // selected of four notes, deleting one leaves rows 0 to 2, so 3 is out of range and the
        // selection goes to row 0. The first fill finds -1 and also selects row 0.
        const int keep = list_->currentRow();
        notes_ = postLogNotes(session(), row_.ConfirmationNo.str());
        list_->setRowCount(static_cast<int>(notes_.size()));
        for (int r = 0; r < static_cast<int>(notes_.size()); ++r) {
            // The list shows at most 255 characters of the note, counted from its first; the full
            // text stays in notes_.
            const data::NOTES::Record& note = notes_[static_cast<std::size_t>(r)];
            const std::vector<std::string> cells{postLogDateText(note.Date), clip(note.Heading.str()),
                                                 clip(sub(note.Note.str(), 1, 255))};
            for (int c = 0; c < 3; ++c)
                list_->setItem(r, c, new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(c)])));
        }
        if (!notes_.empty())
            list_->setCurrentCell(keep >= 0 && keep < list_->rowCount() ? keep : 0, 0);
        // An empty list has nothing to send. The button is looked up by its name on each fill, so
        // it follows notes being added and deleted.
        if (QWidget* sendTo = control("?SENDTO"); sendTo != nullptr)
            sendTo->setEnabled(!notes_.empty());
    }

    // Add, change or delete through the notes form; a new note belongs to the row's
    // confirmation number.
    void note(std::uint8_t request)
    {
        if (viewing())
            return;
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        // Clears the notes buffer first, so that neither a new note nor the key lookup below
        // starts from values left by an earlier record.
        notes.clear();
        if (request == 1) {
            // A new note gets its owner through globals: JOBFIELD carries the kind and
            // REPORTFILTER the confirmation number. Both must be set before UpdateNotes runs.
            session().globals().JOBFIELD = PostLogNoteKind;
            session().globals().REPORTFILTER = clip(row_.ConfirmationNo.str());
        } else {
            const int at = list_->currentRow();
            if (at < 0 || at >= static_cast<int>(notes_.size()))
                return;
            // The record is fetched again by its RecordID instead of being taken from notes_, so
            // the form works on its present contents. If the fetch fails, for instance because the
            // note has since been deleted, the list is refreshed and no form opens.
            notes.rec().RecordID = notes_[static_cast<std::size_t>(at)].RecordID;
            if (notes.tryFetch(data::NOTES::KeyRecordID) != 0) {
                fill();
                return;
            }
        }
        // Set last, directly before the form that reads it. The window's own mode is unaffected,
        // because viewing() looks at the copy in request_.
        session().thread().GLOBALREQUEST = request;
        UpdateNotes(session(), environment());
        fill();
    }

    void sendTo()
    {
        if (notes_.empty())
            return;
        SendToWindowParameters parameters;
        parameters.list = listContents(*list_->model(), {0, 1, 2}, postLogNotesTitle(row_));
        // The two viewers use different folder names, so notes on backups and notes on postings
        // are sent to separate places.
        parameters.folder = sendToFolder(session(), backup_ ? "Backup Notes" : "Posting Notes");
        SendTo_Window(session(), environment(), parameters);
    }

    void openReport()
    {
        // The row as it was handed over: the notes form may have used the buffer meanwhile.
        session().rec<data::POSTLOG>() = row_;
        const std::filesystem::path report = extractPostingReport(session(), postLogWorkFolder(session()));
        // An empty path means that no report was extracted for this row; the user is told, and
        // nothing is opened.
        if (report.empty()) {
            Message message;
            message.caption = "Posting Reports Not Found";
            message.text = "No posting report information was saved for this posting.";
            message.icon = MessageIcon::Information;
            session().context().messages().ask(message);
            return;
        }
        ShellOpenFile(session(), environment(), report.string());
    }

    const bool backup_;
    const std::uint8_t request_;
    ClipboardPopupAlert popup_{*this}; // the fields' copy menu
    // Declared const because both the field texts and the restored POSTLOG buffer must match the
    // row that was handed over.
    const data::POSTLOG::Record row_;
    QTableWidget* list_ = nullptr;
    std::vector<data::NOTES::Record> notes_;
};

} // namespace

int ViewPostLog(data::Session& session, fw::WindowEnvironment& environment)
{
    PostLogViewerWindow window(session, environment, false);
    return window.run();
}

int ViewBackupRestore(data::Session& session, fw::WindowEnvironment& environment)
{
    PostLogViewerWindow window(session, environment, true);
    return window.run();
}

} // namespace corlane::cormisc
