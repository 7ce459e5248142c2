/*
 * Runs the form that adds, changes, deletes or shows one attachment row and its stored document.
 * The IMAGES buffer of the session is shared by the controls, the table manager and the image
 * store: init() fills it for the request, and open() tests rights, draws the preview and, for an
 * insert, adds the row and asks for files. Files from the dialog and from a drop meet in
 * storeFiles(), which replaces the form's own document for one file and adds a row per file for
 * several. A snapshot of the row as last read or written guards updates against other stations, so
 * it must be renewed after the form's own writes. If an insert is not completed, kill() takes the
 * added row away again.
 */
#include "cormisc/frame/attachments/windows/UpdateImages.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileHelpers.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/frame/attachments/AttachmentPreviewSize.h"
#include "cormisc/frame/attachments/AttachmentRights.h"
#include "cormisc/frame/attachments/AttachmentSettings.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/attachments/AttachmentPathLimit.h"
#include "cormisc/frame/attachments/windows/UpdateImageDefaults.h"
#include "cormisc/frame/windows/ClipboardPopup.h"
#include "cormisc/frame/windows/CormiscWindow.h"
#include "cormisc/frame/windows/EasyAutoEntryClass.h"
#include "cormisc/frame/windows/ShellOpenFile.h"
#include "cormisc/frame/windows/WindowButton.h"
#include "framework/FileDrop.h"
#include "framework/UpdateFormSnapshot.h"
#include "framework/core/DialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace corlane::cormisc {

namespace {

namespace fs = std::filesystem;

// The caption width limits the typed text and also the default caption cut from the caller's text.
// Paths wider than the filename width are refused before anything is stored.
constexpr int CaptionWidth = 50;
constexpr int FilenameWidth = 250;
constexpr int PreviewMargin = 10;

bool fileExists(std::string_view path)
{
    // With an error code passed in, a drive or folder that cannot be reached answers false instead
    // of throwing. A folder's path answers false too, as only regular files count.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(fs::path(std::string(path)), error);
}

bool isPicture(std::string_view kind)
{
    // These two kinds are drawn in the preview; other kinds get a symbol and a hint instead.
    return kind == "Bitmap" || kind == "Image";
}

// The icon that stands for a document of a kind the form does not show as a picture.
std::string kindIcon(std::string_view kind)
{
    if (kind == "PDF")
        return "~pdf.png";
    if (kind == "DOC")
        return "~worddoc.png";
    if (kind == "XL")
        return "~xldoc.png";
    if (kind == "PPT")
        return "~ppdoc.png";
    if (kind == "TXT")
        return "~textfile.png";
    if (kind == "WebPage")
        return "~web.png";
    return "~OtherFile.png";
}

Message notice(std::string text, std::string caption, MessageIcon icon = MessageIcon::None)
{
    Message message;
    message.text = std::move(text);
    message.caption = std::move(caption);
    message.icon = icon;
    return message;
}

// The mouse pointer shows busy while the form stores files.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. A copy would
    // restore twice, while the destructor restores on early returns and exceptions too.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

class UpdateImagesWindow : public CormiscWindow {
public:
    UpdateImagesWindow(data::Session& session, fw::WindowEnvironment& environment)
        : CormiscWindow(session, environment, "UpdateImages")
    {
        buildControls();
        setHelpPage("DM_Attachments.htm");
        onAccepted("?Retrieve", [this] { retrieve(); });
        onAccepted("?ViewFile", [this] { openFile(); });
        onAccepted("?Refresh", [this] { refresh(true); });
        onAccepted("?Defaults", [this] { setDefaults(); });
        onAccepted("?Help", [this] { openHelp(); });
        // The list of files is captured by value, so the dispatched work has its own copy and does
        // not depend on the caller's list.
        drop_ = std::make_unique<fw::FileDrop>(window(), [this](const std::vector<std::string>& files) {
            dispatch([this, files] {
                takeDrop(files);
                return fw::Level::Benign;
            });
        });
    }

protected:
    fw::Level init() override
    {
        if (const fw::Level level = CormiscWindow::init(); level != fw::Level::Benign)
            return level;
        if (manager().open() != data::ErrorCode::Ok)
            return fw::Level::Notify; // reported by the manager; the form answers cancelled
        data::IMAGES::Record& row = rec();
        switch (request()) {
        case data::InsertRecord: {
            window().setWindowTitle(QStringLiteral("Inserting an Attachment"));
            const data::Globals& globals = session().globals();
            // The caller hands the owner over in PDFFILENAME: characters 1 to 15 are the row's
            // Type and the next 50, from 16 to 65, the default caption. It has to be read here,
            // because extracting a document later puts a file path into the same global.
            const std::string owner = globals.PDFFILENAME.str();
            manager().clear();
            row.Type = sub(owner, 1, 15);
            row.Caption = sub(owner, 16, CaptionWidth);
            row.NumericID = static_cast<std::int32_t>(globals.DECIMALVARIABLE.value().toInt());
            row.StringID = sub(globals.REPORTFILTER.str(), 1, 20);
            break;
        }
        case data::ChangeRecord:
        case data::DeleteRecord:
            window().setWindowTitle(request() == data::ChangeRecord ? QStringLiteral("Changing an Attachment")
                                                                    : QStringLiteral("Record Will Be Deleted"));
            // A change or delete works on the row the caller has already made current; without one
            // the form does not start.
            if (!haveCurrentRow())
                return fw::Level::Notify;
            // This copy is what writeRow() later compares with the stored row. The file name is
            // kept apart from the buffer because storing a new file overwrites IMG:Filename, while
            // replaceImageFile() still needs the previous name.
            whenWritten_ = fw::RecordSnapshot(data::IMAGES::def(), manager().record());
            storedFrom_ = clip(row.Filename.str());
            break;
        default:
            window().setWindowTitle(QStringLiteral("Viewing an Attachment"));
            // OK is left enabled in a view, since takeCompleted() answers it by closing without a
            // write.
            for (const char* equate : {"?Help", "?Retrieve", "?ViewFile", "?Refresh", "?Defaults", "?Button7"})
                control(equate)->setEnabled(false);
            caption_->setReadOnly(true);
            synchronize_->setEnabled(false);
            drop_->setEnabled(false);
            break;
        }
        display();
        return fw::Level::Benign;
    }

    void open() override
    {
        CormiscWindow::open();
        if (!takeRights())
            return;
        // A new attachment has no document yet, so there is nothing to extract or draw.
        if (request() != data::InsertRecord)
            preparePreview();
        // The defaults must be loaded before retrieve() runs, because storing a file looks at the
        // caption preference to decide whether the file's name becomes the caption.
        loadAttachmentDefaults(session().globals());
        if (request() == data::InsertRecord) {
            if (!addOwnRow()) {
                close(data::RequestCancelled);
                return;
            }
            control<QPushButton>("?Retrieve")->setText(QStringLiteral("Retrieve New File(s)"));
            // An insert goes straight to the file dialog. Cancelling that dialog leaves the form
            // open with its row still without a document, so a file can be dropped or retrieved
            // later.
            retrieve();
        }
    }

    fw::Level takeCompleted() override
    {
        switch (request()) {
        case data::InsertRecord:
        case data::ChangeRecord:
            // A document opened during this run may have been edited in its program, so it is
            // taken in again before the row is saved. When its file is gone or cannot be stored,
            // the form stays open and the row is not written here.
            if (opened_ && !refresh(false))
                return fw::Level::Notify;
            accept();
            if (!writeRow())
                return fw::Level::Notify; // the user was told; the form stays open
            // Remembering comes after the write, so a caption whose row could not be saved is not
            // offered later.
            captionAutoFill_->remember();
            return CormiscWindow::takeCompleted();
        case data::DeleteRecord:
            if (!deleteRow())
                return fw::Level::Notify;
            return CormiscWindow::takeCompleted();
        default:
            close(data::RequestCancelled); // a view changes nothing
            return fw::Level::Benign;
        }
    }

    void kill() override
    {
        // A new attachment that was not saved goes again, with the document stored for it.
        if (ownRowAdded_ && response() != data::RequestCompleted)
            dropOwnRow();
        popup_.kill();
        CormiscWindow::kill();
    }

private:
    data::TableManager& manager() { return session().manager(data::IMAGES::def()); }
    data::IMAGES::Record& rec() { return session().rec<data::IMAGES>(); }
    MessagePort& messages() { return session().context().messages(); }

    // ---- Controls ---------------------------------------------------------------------------------

    void buildControls()
    {
        QDialog& frame = window();
        panel_ = new QFrame(&frame);
        setEquate(*panel_, "?Panel");
        panel_->setFrameShape(QFrame::StyledPanel);
        panel_->setMinimumSize(420, 300);
        picture_ = new QLabel(panel_);
        setEquate(*picture_, "?IMAGE");
        icon_ = new QLabel(panel_);
        setEquate(*icon_, "?Icon");
        hint_ = new QLabel(panel_);
        setEquate(*hint_, "?PROMPT10");
        hint_->setAlignment(Qt::AlignCenter);
        hint_->setWordWrap(true);
        // The picture, icon and hint are placed by hand in the panel, without a layout, so a
        // resize of the panel has to trigger a new drawing.
        panel_->installEventFilter(&redraw_);

        auto* captionPrompt = new QLabel(QStringLiteral("&Caption:"), &frame);
        caption_ = new QLineEdit(&frame);
        setEquate(*caption_, "?IMG:Caption");
        caption_->setMaxLength(CaptionWidth);
        caption_->setAcceptDrops(false); // a file dropped anywhere on the form attaches it
        captionAutoFill_ = std::make_unique<AutoEntryField>(*this, *caption_, "UpdateImages");
        captionPrompt->setBuddy(caption_);
        auto* filenamePrompt = new QLabel(QStringLiteral("File Name:"), &frame);
        filename_ = new QLineEdit(&frame);
        setEquate(*filename_, "?IMG:Filename");
        filename_->setMaxLength(FilenameWidth);
        filename_->setReadOnly(true); // the file is chosen, dropped or opened, never typed
        filename_->setAcceptDrops(false);
        synchronize_ = new QCheckBox(QStringLiteral("Synchronize Attachment with Disk File"), &frame);
        setEquate(*synchronize_, "?IMG:Synchronize");

        QPushButton* retrieveButton = makeButton(frame, "?Retrieve", "Retrieve New File", "Choose the file to attach", "");
        QPushButton* open = makeButton(frame, "?ViewFile", "Open File", "Open the attachment with its program", "");
        QPushButton* refreshButton =
            makeButton(frame, "?Refresh", "Refresh File", "Take the file in again from its source", "");
        QPushButton* defaults = makeButton(frame, "?Defaults", "Set Defaults", "Defaults of new attachments", "");
        QPushButton* unlabelled = makeButton(frame, "?Button7", "", "", "");
        unlabelled->setFlat(true);
        QPushButton* ok = makeButton(frame, "?OK", "&OK", "Save the attachment", "");
        ok->setDefault(true); // F10 presses it
        QPushButton* cancel = makeButton(frame, "?Cancel", "&Cancel", "Close without saving", "");
        QPushButton* help = makeButton(frame, "?Help", "&Help", "", "");

        auto* fields = new QHBoxLayout;
        fields->addWidget(captionPrompt);
        fields->addWidget(caption_, 1);
        auto* file = new QHBoxLayout;
        file->addWidget(filenamePrompt);
        file->addWidget(filename_, 1);
        auto* fileButtons = new QHBoxLayout;
        for (QPushButton* button : {retrieveButton, open, refreshButton, defaults, unlabelled})
            fileButtons->addWidget(button);
        fileButtons->addStretch(1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(synchronize_);
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addWidget(help);
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(panel_, 1);
        layout->addLayout(fields);
        layout->addLayout(file);
        layout->addLayout(fileButtons);
        layout->addLayout(buttons);
        frame.resize(560, 520);
    }

    void display()
    {
        const data::IMAGES::Record& row = rec();
        caption_->setText(QString::fromStdString(clip(row.Caption.str())));
        filename_->setText(QString::fromStdString(clip(row.Filename.str())));
        synchronize_->setChecked(row.Synchronize != 0);
    }

    // The caption and the check box into the buffer.
    void accept()
    {
        // Runs before files are stored and before the defaults window opens, because display()
        // afterwards refills the controls from the buffer and would lose a caption typed but not
        // yet taken over.
        data::IMAGES::Record& row = rec();
        row.Caption = caption_->text().toStdString();
        row.Synchronize = synchronize_->isChecked() ? 1 : 0;
    }

    // ---- Rights and rows ---------------------------------------------------------------------------

    // The user's right to change attachments; a user without it may not insert or delete (the
    // form closes) and may only look at a row.
    bool takeRights()
    {
        // The answer is kept for takeDrop(), since a drop does not pass through the buttons that
        // are disabled below.
        mayEdit_ = mayEditAttachments(session());
        if (mayEdit_)
            return true;
        if (request() == data::InsertRecord || request() == data::DeleteRecord) {
            refuse(request() == data::InsertRecord ? "insert" : "delete");
            close(data::RequestCancelled);
            return false;
        }
        // Someone without the right can still look at a row opened for change: Open File is not
        // disabled here, and a file dropped on the form is refused in takeDrop().
        for (const char* equate : {"?OK", "?Retrieve", "?Refresh", "?Defaults"})
            control(equate)->setEnabled(false);
        caption_->setReadOnly(true);
        return true;
    }

    void refuse(std::string_view what) { tellNotAllowedToEditAttachments(session(), what); }

    bool haveCurrentRow()
    {
        // A row id of 0 means that no row is current. No table operation has failed at this point,
        // so the message takes its error text from the code and not from the session.
        ownRowId_ = manager().rowId();
        if (ownRowId_ != 0)
            return true;
        tellFailure(data::errorText(data::ErrorCode::RecordNotAvailable), " Retrieving Images");
        return false;
    }

    // A new attachment's row is added when the form opens: documents are stored under the row's
    // id, which must then be the row's own, whatever another station adds meanwhile.
    bool addOwnRow()
    {
        if (manager().tryPrimeAutoInc() != data::ErrorCode::Ok) {
            tellFailure(" Autoincrementing Images");
            return false;
        }
        if (manager().tryInsert() != data::ErrorCode::Ok) {
            tellFailure(" Inserting Images");
            return false;
        }
        // Set only once the row is really in the table, so after a failed numbering or insert
        // kill() has nothing to remove.
        ownRowAdded_ = true;
        ownRowId_ = manager().rowId();
        // Two identities are kept: the manager's row id for the check in writeRow(), and the key
        // value with which dropOwnRow() finds the row again.
        ownRecordId_ = rec().RecordID;
        whenWritten_ = fw::RecordSnapshot(data::IMAGES::def(), manager().record());
        return true;
    }

    void dropOwnRow()
    {
        // The row is fetched again by its key, so the removal acts on the form's own row whatever
        // the buffer holds by then. Its document is removed only after the row is gone, and only
        // if one was stored; a row that cannot be fetched or removed keeps its document.
        rec().RecordID = ownRecordId_;
        if (manager().tryFetch(data::IMAGES::KeyRecordID) != data::ErrorCode::Ok)
            return;
        if (manager().tryRemove() == data::ErrorCode::Ok && !storedFrom_.empty())
            removeImageFile(session());
    }

    // Writes the form's row back, unless another station changed it since this form wrote or
    // read it.
    bool writeRow()
    {
        data::TableManager& access = manager();
        // The stored row is compared with the snapshot of this form's last read or write. On any
        // difference the update is refused, so changes made by another station meanwhile are not
        // overwritten.
        switch (fw::checkStoredRow(access, ownRowId_, whenWritten_)) {
        case fw::StoredRow::Unchanged:
            break;
        case fw::StoredRow::Changed:
            messages().ask(fw::changedByAnotherStation(procedureName()));
            return false;
        case fw::StoredRow::ReadFailed:
            tellFailure(" Retrieving Images");
            return false;
        }
        if (access.tryUpdate() != data::ErrorCode::Ok) {
            tellFailure(" Updating Images");
            return false;
        }
        // The snapshot moves on with each successful write. Without this, the next call would take
        // the form's own change for one by another station.
        whenWritten_ = fw::RecordSnapshot(data::IMAGES::def(), access.record());
        return true;
    }

    // A document kept in the row was stored by writing the row back as the buffer holds it: that
    // is now the row as this form wrote it.
    void noteStoredRow()
    {
        // Only the BLOB store writes the row, and only when there was a source file to store. With
        // the archives the row on disk is still the old one, so a new snapshot here would hold
        // unsaved values and make writeRow() report a change that nobody made.
        if (!clip(session().globals().GLO_OWNER.str()).empty() && fileExists(clip(rec().Filename.str())))
            whenWritten_ = fw::RecordSnapshot(data::IMAGES::def(), manager().record());
    }

    // The row and then its document: a row that cannot be deleted keeps its document.
    bool deleteRow()
    {
        // Copied before the removal because removeImageFile() works from the row in the buffer,
        // which therefore has to hold the deleted row's values again afterwards.
        const fw::RecordSnapshot row(data::IMAGES::def(), manager().record());
        if (manager().tryRemove() != data::ErrorCode::Ok) {
            tellFailure(" Deleting Images");
            return false;
        }
        row.restoreInto(manager().record());
        removeImageFile(session());
        return true;
    }

    // The runtime's error text of the failed operation and what failed.
    void tellFailure(std::string_view what) { tellFailure(session().errorText(), what); }
    // The two texts are joined without a separator, which is why the callers' descriptions start
    // with a space.
    void tellFailure(std::string_view errorText, std::string_view what)
    {
        messages().ask(notice(std::string(errorText) + std::string(what), "", MessageIcon::Exclamation));
    }

    // ---- Files -------------------------------------------------------------------------------------

    void retrieve()
    {
        data::Globals& globals = session().globals();
        const bool insert = request() == data::InsertRecord;
        // The type letter picks the dialog's filter. An insert takes the saved default; a change
        // takes the letter of the present file, so a row holding a PDF offers PDF files first. If
        // the present name has no extension, the module value stays as it is.
        if (insert)
            globals.MOD_DEFAULTTYPE = defaultImageType(globals);
        else if (!documentExtension(clip(rec().Filename.str())).empty())
            globals.MOD_DEFAULTTYPE = std::string(1, attachmentTypeLetter(clip(rec().Filename.str())));
        // An empty filter for the letter keeps the one used before, which is "All Files" when the
        // form opens.
        if (const std::string filter = attachmentDialogFilter(firstLetter(globals.MOD_DEFAULTTYPE.str()));
            !filter.empty())
            filter_ = filter;

        fw::FileDialogRequest dialog;
        dialog.title = std::string("Select ") + (insert ? "one or more Files" : "a File") + " to Attach";
        dialog.masks = filter_;
        dialog.start = defaultImageFolder(globals);
        if (dialog.start.empty())
            dialog.start = fs::current_path().string();
        dialog.multiple = true;
        std::string answer;
        std::vector<std::string> files;
        if (environment().dialogs().chooseFile(dialog, answer))
            files = attachmentDialogFiles(answer, !insert);

        std::string folder = dialog.start;
        // The first file chosen decides the type and folder remembered for the next time. After a
        // cancelled dialog the starting folder and the type set above are saved instead.
        if (!files.empty()) {
            folder = fs::path(files.front()).parent_path().string();
            globals.MOD_DEFAULTTYPE = std::string(1, attachmentTypeLetter(files.front()));
        }
        // A preference that cannot be written is not worth stopping the attachment for.
        (void)saveDefaultImageChoice(globals, globals.MOD_DEFAULTTYPE.str(), folder);
        if (files.empty())
            return;
        storeFiles(files);
        // Several files already have complete rows of their own, so nothing is left to edit here.
        // The form closes as cancelled, and the value in GLOBALREPORTLIMIT lets the caller tell
        // this from a real cancel.
        if (files.size() > 1) {
            globals.GLOBALREPORTLIMIT = SeveralAttachmentsRetrieved;
            close(data::RequestCancelled);
        }
    }

    void takeDrop(const std::vector<std::string>& files)
    {
        if (!mayEdit_) {
            refuse("insert");
            return;
        }
        storeFiles(files);
        if (files.size() > 1)
            close(data::RequestCancelled);
    }

    // A blank stands in for an empty text, on which front() would be undefined.
    static char firstLetter(const std::string& text) { return text.empty() ? ' ' : text.front(); }

    void storeFiles(const std::vector<std::string>& files)
    {
        const BusyPointer busy;
        // One file becomes the document of the form's own row. With several, each gets a new row
        // and the form's own document is left alone.
        if (files.size() == 1) {
            storeOwnFile(files.front());
            return;
        }
        accept();
        // Taken after accept(), so the new rows start with the caption as typed. The copy also
        // carries the owner's fields, which addFileRow() does not set itself.
        const fw::RecordSnapshot formRow(data::IMAGES::def(), manager().record());
        for (std::size_t index = 0; index < files.size(); ++index) {
            showProgress(index, files);
            // Each file starts again from the form's row; otherwise the caption, kind or date of
            // the file before it could carry over.
            formRow.restoreInto(manager().record());
            addFileRow(files[index]);
        }
        // The form's own row back in the buffer, and current again.
        formRow.restoreInto(manager().record());
        (void)manager().tryFetch(data::IMAGES::KeyRecordID);
    }

    // While several files are stored, the preview lists them and tells which one is on.
    void showProgress(std::size_t index, const std::vector<std::string>& files)
    {
        picture_->hide();
        icon_->hide();
        // The counter starts at 1 for the user, so index 0 of three files reads "file 1 of 3". The
        // name is filled in last, so a file name that itself contains "%2" is not mistaken for a
        // place to fill.
        QString text = QStringLiteral("Attaching file %1 of %2: %3\n")
                           .arg(index + 1)
                           .arg(files.size())
                           .arg(QString::fromStdString(attachmentFileCaption(files[index])));
        for (const std::string& file : files)
            text += QLatin1Char('\n') + QString::fromStdString(attachmentFileCaption(file));
        hint_->setText(text);
        hint_->setGeometry(panel_->rect().adjusted(PreviewMargin, PreviewMargin, -PreviewMargin, -PreviewMargin));
        hint_->show();
        filename_->setText(QString::fromStdString(files[index]));
        // Storing runs on the window's own thread, so without this the text would not be painted
        // until the end. User input is held back, so that no click or key can start another action
        // of the form between two files.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // The file's name, kind, date and time into the buffer.
    void takeFile(const std::string& file)
    {
        data::IMAGES::Record& row = rec();
        row.Filename = file;
        row.ImageType = attachmentDocumentKind(file, true);
        takeFileDate(file);
    }

    void takeFileDate(const std::string& file)
    {
        data::IMAGES::Record& row = rec();
        const Date date = data::getFileDate(file);
        const Time time = data::getFileTime(file);
        // Zero means that the file gave no value, and each part is replaced on its own: a file
        // with a date but no time keeps its date and gets the present clock time.
        row.FileDate = date != 0 ? date : session().context().today();
        row.FileTime = time != 0 ? time : session().context().clock();
    }

    void takeFileCaption(const std::string& file)
    {
        // With any other preference the caption stays as it was typed or as the caller supplied
        // it.
        if (session().globals().MOD_DEFAULTCAPTION.str() == "F")
            rec().Caption = attachmentFileCaption(file);
    }

    // One file becomes the form's own row's document, in place of the one it had. A path
    // longer than IMG:Filename is refused: cut, it would name no file, and nothing be stored.
    void storeOwnFile(const std::string& file)
    {
        if (!checkAttachmentPathFits(session(), file, FilenameWidth))
            return;
        accept();
        // Taken after accept() and before takeFile(), so going back after a failed store keeps the
        // typed caption but drops the new file's name, kind and date.
        const fw::RecordSnapshot before(data::IMAGES::def(), manager().record());
        picture_->hide();
        takeFile(file);
        // A row that already has a document needs the replacing call, which is given the previous
        // file's name so that the old archive member can go once the new one is in.
        const int stored = storedFrom_.empty() ? storeImageFile(session()) : replaceImageFile(session(), storedFrom_);
        if (stored != 0) {
            before.restoreInto(manager().record()); // the row keeps its document; the user was told
            drawPreview();
            return;
        }
        // Has to come before the date and caption change the buffer again. The snapshot must equal
        // the row as the store wrote it, or writeRow() would find a difference and refuse.
        noteStoredRow();
        // From now on this is the previous file, should another one replace it during the same
        // run.
        storedFrom_ = file;
        previewFile_ = file;
        takeFileDate(file);
        takeFileCaption(file);
        display();
        drawPreview();
        // The document in the store has already changed, so the row is written at once and does
        // not wait for OK. Cancelling a change afterwards therefore keeps the new document.
        writeRow();
    }

    // One file of several becomes the document of a new row of the form's owner.
    void addFileRow(const std::string& file)
    {
        // A path that is too long skips only this file; the caller's loop goes on with the next
        // one.
        if (!checkAttachmentPathFits(session(), file, FilenameWidth))
            return;
        // The buffer is a copy of the form's row and still carries its number. Clearing it leaves
        // the numbering to give the new row its own.
        rec().RecordID = 0;
        if (manager().tryPrimeAutoInc() != data::ErrorCode::Ok) {
            tellFailure(" Autoincrementing Images");
            return;
        }
        if (manager().tryInsert() != data::ErrorCode::Ok) {
            tellFailure(" Inserting Images");
            return;
        }
        // The file's fields are set only after the insert, because the document is stored under
        // the row's id. The update at the end then writes these fields to the new row.
        takeFile(file);
        (void)storeImageFile(session()); // a failure was shown; the row stays, as its caller added it
        takeFileDate(file);
        takeFileCaption(file);
        if (manager().tryUpdate() != data::ErrorCode::Ok)
            tellFailure(" Updating Images");
    }

    void openFile()
    {
        data::IMAGES::Record& row = rec();
        const std::string path = clip(row.Filename.str());
        const bool exists = fileExists(path);
        if (clip(row.ImageType.str()) == "Bitmap" && !exists) {
            messages().ask(notice("The original file, " + path
                                      + ",|no longer exists in the specified location, A read-only copy of this "
                                        "image|will be created and opened using Windows Picture and Fax Viewer.",
                                  "Opening a Read-Only Copy"));
            // The copy's path stays in PDFFILENAME and the row keeps the original file name.
            // opened_ is not set on this path, so OK does not try to take the read-only copy in
            // again.
            extractImageFile(session());
            const std::string copy = clip(session().globals().PDFFILENAME.str());
            std::error_code ignored;
            // A failure to change the permissions is ignored, and the copy is opened all the same.
            fs::permissions(copy, fs::perms::owner_read, fs::perm_options::replace, ignored);
            ShellOpenFile(session(), environment(), copy);
            return;
        }
        if (!exists) {
            // For other kinds the working copy takes the place of the missing source in the
            // buffer. refresh() reads IMG:Filename, so OK then stores what the user edited in that
            // copy.
            extractImageFile(session());
            row.Filename = session().globals().PDFFILENAME.str();
            display();
        }
        opened_ = true;
        ShellOpenFile(session(), environment(), clip(row.Filename.str()));
    }

    // Takes the source file in again; false when it is gone or could not be stored.
    bool refresh(bool fromButton)
    {
        data::IMAGES::Record& row = rec();
        const std::string path = clip(row.Filename.str());
        if (!fileExists(path)) {
            messages().ask(notice("The original file, " + path + ", |no longer exists in the specified location.",
                                  "Unable to Refresh"));
            return false;
        }
        accept();
        // Like storeOwnFile(), this keeps the typed caption and undoes the rest if the store
        // fails.
        const fw::RecordSnapshot before(data::IMAGES::def(), manager().record());
        picture_->hide();
        row.ImageType = attachmentDocumentKind(path, false);
        if (storeImageFile(session()) != 0) {
            before.restoreInto(manager().record());
            drawPreview();
            return false;
        }
        // The snapshot is renewed here, before the caption may change, so that writeRow() below
        // compares with what the store really wrote.
        noteStoredRow();
        storedFrom_ = path;
        previewFile_ = path;
        // A working copy ("00001234.pdf") names no document of the user's: the caption stays.
        if (attachmentFileCaption(path).rfind("00", 0) != 0)
            takeFileCaption(path);
        display();
        drawPreview();
        if (!writeRow())
            return false;
        // Only the button confirms. When OK refreshes a document on its way to saving, a success
        // stays silent.
        if (fromButton)
            messages().ask(notice("File contents have been refreshed from the original source.", "Refreshed"));
        return true;
    }

    void setDefaults()
    {
        // The typed caption goes into the buffer first, because display() below fills the controls
        // from it again.
        accept();
        UpdateImageDefaults(session(), environment());
        display();
    }

    // ---- Preview -----------------------------------------------------------------------------------

    // The file the preview shows: a picture's source file while it exists, else the document's
    // working copy.
    void preparePreview()
    {
        data::IMAGES::Record& row = rec();
        const std::string path = clip(row.Filename.str());
        if (isPicture(clip(row.ImageType.str())) && fileExists(path)) {
            // Both branches leave their file in PDFFILENAME, so the line after them can read the
            // result from one place. Using the source directly spares a picture the extraction.
            session().globals().PDFFILENAME = path;
        } else {
            extractImageFile(session());
        }
        previewFile_ = clip(session().globals().PDFFILENAME.str());
        drawPreview();
    }

    void drawPreview()
    {
        // From the first drawing on, a resize of the panel may call this again; before that there
        // is no file or kind to show.
        drawn_ = true;
        const std::string kind = clip(rec().ImageType.str());
        // At the panel's smallest size of 420 by 300, the margin of 10 on each side leaves an area
        // of 400 by 280.
        const QRect area = panel_->rect().adjusted(PreviewMargin, PreviewMargin, -PreviewMargin, -PreviewMargin);
        if (!isPicture(kind)) {
            picture_->hide();
            const QPixmap symbol = window().style()->standardIcon(QStyle::SP_FileIcon).pixmap(48, 48);
            icon_->setPixmap(symbol);
            icon_->setProperty("iconName", QString::fromStdString(kindIcon(kind)));
            // The symbol is centred across the area and about a third of the way down. In an area
            // of 400 by 280 starting at 10, 10, it sits at 185, 79 and ends at 127, and the hint
            // begins at 135, 8 pixels below it.
            icon_->setGeometry(area.center().x() - 24, area.top() + area.height() / 3 - 24, 48, 48);
            icon_->show();
            hint_->setText(QStringLiteral("Click the 'Open File' button below to view this attachment ..."));
            hint_->setGeometry(area.left(), area.top() + area.height() / 3 + 32, area.width(), 40);
            hint_->show();
            return;
        }
        icon_->hide();
        hint_->hide();
        QImageReader reader(QString::fromStdString(previewFile_));
        // Turns the picture as its orientation data asks while it is read. The size is therefore
        // taken from the finished image, since width and height may have changed places.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // A blank path, a missing file or one that cannot be decoded gives a null image, and the
        // panel is then left empty.
        if (image.isNull()) {
            picture_->hide();
            return;
        }
        const PictureSize shown =
            attachmentPreviewSize({image.width(), image.height()}, {area.width(), area.height()});
        // The aspect ratio is ignored because the exact target size has already been worked out;
        // keeping it could give a pixmap slightly smaller than the label.
        picture_->setPixmap(QPixmap::fromImage(
            image.scaled(shown.width, shown.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // Half of the unused space goes on each side: a picture shown 200 wide in an area 400 wide
        // that starts at 10 is placed at 110.
        picture_->setGeometry(area.left() + (area.width() - shown.width) / 2,
                              area.top() + (area.height() - shown.height) / 2, shown.width, shown.height);
        picture_->show();
    }

    // The preview follows the panel's size.
    class Redraw : public QObject {
    public:
        explicit Redraw(UpdateImagesWindow& owner) : owner_(owner) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize && owner_.drawn_)
                owner_.drawPreview();
            // False lets the panel handle the event as well; the filter only watches.
            return false;
        }

    private:
        UpdateImagesWindow& owner_;
    };

    QFrame* panel_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* icon_ = nullptr;
    QLabel* hint_ = nullptr;
    QLineEdit* caption_ = nullptr;
    std::unique_ptr<AutoEntryField> captionAutoFill_; // captions typed before, offered again
    QLineEdit* filename_ = nullptr;
    QCheckBox* synchronize_ = nullptr;
    Redraw redraw_{*this};
    ClipboardPopupAlert popup_{*this}; // the caption's right-click, on the environment's menu
    std::unique_ptr<fw::FileDrop> drop_;
    std::string filter_ = "All Files|*.*";
    std::string storedFrom_;  // the file the stored document came from; blank: none yet
    std::string previewFile_; // the picture the preview shows
    // The row as this form last read or wrote it, the yardstick for noticing another station's
    // change.
    fw::RecordSnapshot whenWritten_;
    std::int64_t ownRowId_ = 0;
    std::int32_t ownRecordId_ = 0; // IMG:RecordID of the row a new attachment added
    bool ownRowAdded_ = false;
    // False until open() has asked, so a drop that came earlier would be refused.
    bool mayEdit_ = false;
    bool opened_ = false; // "Open File" opened the document during this run
    bool drawn_ = false;
};

} // namespace

void UpdateImages(data::Session& session, fw::WindowEnvironment& environment)
{
    UpdateImagesWindow form(session, environment);
    form.run();
}

} // namespace corlane::cormisc
