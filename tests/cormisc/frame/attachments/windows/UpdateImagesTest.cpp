// The attachments form on the offscreen platform, over a company whose documents lie in the zip
// archives of its data folder: a new attachment from one file (with its picture shown) and from
// three, a document replaced in change mode, a deletion, opening and taking in a document whose
// source file is gone, files dropped from the desktop, and a user who may only look.

#include "cormisc/windows/WindowTestProgram.h"
#include "cormisc/frame/droplists/DropListsCompany.h"

#include "cordata/FileHelpers.h"
#include "cordata/Session.h"
#include "cordata/tables/EASYAUTOENTRY.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/attachments/windows/UpdateImages.h"
#include "framework/WindowBase.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Opens the attachments form with a request such as insert or change, lets a scripted handler work
// its controls, and then compares the table's rows, the members of Doc000000.tps, the response and
// the files opened on the desktop. The form asks for files, message answers and window actions
// while it runs, so they are queued before call(). For an existing attachment the test first loads
// the row with readRow, because the form works on the row in the buffer. rows() and archive() then
// show the lasting result, and TearDown fails a test whose queued answers were not all used.
std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes)
{
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the next step reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A picture of a site plan, `width` by `height`, as a JPEG file.
void writePicture(const fs::path& file, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(235, 240, 245));
    QPainter painter(&image);
    // The pen grows with the picture, 20 pixels for a width of 1600, so the lines can still be
    // seen when the picture is scaled down to the panel.
    painter.setPen(QPen(QColor(30, 70, 140), width / 80));
    painter.drawRect(width / 10, height / 10, width * 8 / 10, height * 8 / 10);
    painter.drawLine(width / 10, height / 2, width * 9 / 10, height / 2);
    painter.drawLine(width / 2, height / 10, width / 2, height * 9 / 10);
    // The painter must let go of the image before it is saved.
    painter.end();
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "JPG"));
}

// Drops `files` from the desktop on the window, as the file manager does.
void dropFiles(fw::WindowBase& window, const Strings& files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& file : files)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file)));
    data.setUrls(urls);
    const QPoint middle = window.window().rect().center();
    // A drop is preceded by a drag entering the window, so both events are sent in that order.
    // sendEvent returns only after the window has handled the event, so the mime data on the stack
    // lives long enough.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window.window(), &enter);
    QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window.window(), &dropped);
    // Lets whatever the drop posted to the event loop run before the caller looks at the window.
    QApplication::processEvents();
}

// A dialog port whose file dialog also keeps a picture of the window it was asked from once that
// window has taken the files in.
class PictureTakingDialogs : public fw::ScriptedDialogPort {
public:
    // Takes a reference to the pointer and not the environment itself, because the environment is
    // built with this port as an argument and so cannot exist yet. The pointer is followed only
    // when a file is asked for.
    explicit PictureTakingDialogs(fw::WindowEnvironment*& environment, data::Session& session)
        : environment_(environment), session_(session) {}

    bool chooseFile(const fw::FileDialogRequest& request, std::string& answer) override
    {
        const bool chosen = ScriptedDialogPort::chooseFile(request, answer);
        if (!pictureName.empty()) {
            fw::WindowBase* window = environment_->topWindow(session_);
            // The form has not received the files yet at this point. A timer of zero fires when
            // the event loop runs next, after this call has returned its answer; the window is the
            // timer's context, so nothing fires if it has been destroyed by then.
            QTimer::singleShot(0, &window->window(), [this, window] {
                keepScreenshot(window->window(), pictureName);
                pictureHint = window->control<QLabel>("?PROMPT10")->text().toStdString();
            });
        }
        return chosen;
    }

    std::string pictureName; // the screenshot's name; blank: none
    std::string pictureHint; // what the preview said when it was taken

private:
    fw::WindowEnvironment*& environment_;
    data::Session& session_;
};

// Gives each test its own company with a data, a settings and an application-data folder, and a
// user PAT who may change attachments. The scanned source files lie in a temporary folder apart
// from these, so a test can delete a source without touching what was stored.
class UpdateImagesTest : public ::testing::Test {
protected:
    UpdateImagesTest()
    {
        data::Globals& g = program.globals();
        g.USERID = "PAT";
        g.DATAPATH = program.company.folders().data.string();
        g.INIPATH = program.company.folders().control.string();
        g.APPDATAFOLDER = (program.company.folders().furniture / "AppData").string();
        // A blank owner keeps the documents in the archives; a test of the row store fills it
        // before the form opens.
        g.GLO_OWNER = "";
        fs::create_directories(program.company.folders().furniture / "AppData" / "Darnmoor");
        fs::create_directories(scans);
        // The date and time are fixed so that a run does not depend on the day it takes place.
        program.company.context.setToday(makeDate(3, 14, 2026));
        program.company.context.setClock(makeTime(9, 30, 0));
        // The form runs in the fixture's own environment, which has the picture-taking dialogs, so
        // the script has to be attached to it here.
        environment.setScript(&program.script);
        addUser(1);
    }

    // An answer left over means that the form never opened a window, showed a message or asked for
    // a file that the test expected.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
        EXPECT_EQ(dialogs.remaining(), 0u) << "scripted dialog answers left over";
    }

    data::Session& session() { return program.session(); }
    data::Globals& globals() { return program.globals(); }
    data::IMAGES::Record& row() { return session().rec<data::IMAGES>(); }
    data::TableManager& images() { return session().manager(data::IMAGES::def()); }

    // Also serves to take the right away: PAT exists after the constructor, so a later call with 0
    // updates that row and adds none.
    void addUser(std::uint8_t editAttachments)
    {
        data::TableManager& users = session().manager(data::USERFILE::def());
        ASSERT_EQ(users.open(), 0);
        users.clear();
        data::USERFILE::Record& user = session().rec<data::USERFILE>();
        user.UserID = "PAT";
        user.FullName = "Pat Kowalski";
        user.EditAttachments = editAttachments;
        if (users.tryFetch(data::USERFILE::KeyUserID) == 0) {
            // A row that is found fills the record with the saved right, so the new one has to be
            // set again before the update.
            user.EditAttachments = editAttachments;
            ASSERT_EQ(users.update(), 0);
        } else {
            ASSERT_EQ(users.insert(), 0);
        }
        users.clear();
    }

    fs::path scan(const std::string& name, const std::string& bytes)
    {
        const fs::path file = scans / name;
        writeBytes(file, bytes);
        return file;
    }

    // An attachment of vendor 1042 with its document stored, read into the buffer as a list would.
    std::int32_t addAttachment(const fs::path& file, const std::string& kind, const std::string& caption)
    {
        EXPECT_EQ(images().open(), 0);
        images().clear();
        row().Type = "Vendor";
        row().NumericID = 1042;
        row().Caption = caption;
        row().ImageType = kind;
        row().Filename = file.string();
        // The id must be drawn before the insert, and the row must be there before its document is
        // stored, since the member is named after the id: row 1 with a .pdf file becomes
        // 00000001.pdf.
        EXPECT_EQ(images().primeAutoInc(), 0);
        EXPECT_EQ(images().insert(), 0);
        EXPECT_EQ(storeImageFile(session()), 0);
        return row().RecordID;
    }

    void readRow(std::int32_t id)
    {
        // Clearing first leaves the key as the only value set for the fetch. A missing row ends
        // this helper with a failure, as the form would have nothing to work on.
        images().clear();
        row().RecordID = id;
        ASSERT_EQ(images().fetch(data::IMAGES::KeyRecordID), 0);
    }

    // Every row: id, type, numeric id, caption, kind and the file's bare name.
    Strings rows()
    {
        Strings all;
        images().clear();
        // With the record cleared, reading in key order starts at the lowest id, and tryNext ends
        // the loop with the first answer other than 0. The walk overwrites the buffer, so a test
        // that goes on with one row must read it again.
        images().set(data::IMAGES::KeyRecordID);
        while (images().tryNext() == 0)
            all.push_back(std::to_string(row().RecordID) + "|" + clip(row().Type.str()) + "|"
                          + std::to_string(row().NumericID) + "|" + clip(row().Caption.str()) + "|"
                          + clip(row().ImageType.str()) + "|" + fs::path(clip(row().Filename.str())).filename().string());
        return all;
    }

    // The members of the archive "Doc000000.tps" and their bytes.
    std::map<std::string, std::string> archive()
    {
        std::map<std::string, std::string> members;
        const fs::path file = program.company.folders().data / "Doc000000.tps";
        // A missing archive gives an empty map, the same as one without members, so a check for
        // empty does not tell the two apart.
        if (!fs::exists(file))
            return members;
        kits::ZipArchive zip;
        EXPECT_EQ(zip.open(file, kits::ZipOpenMode::Read), 0);
        std::vector<kits::ZipMember> list;
        EXPECT_EQ(zip.members(list), 0);
        // The index creates the entry under the member's name, and the extraction fills it in
        // place; any member that cannot be read fails the test.
        for (const kits::ZipMember& member : list)
            EXPECT_EQ(zip.extractToBytes(member.name, members[member.name]), 0);
        return members;
    }

    // The owner a list hands a new attachment: vendor 1042, "Prairie Ready Mix invoices".
    void handOwner()
    {
        // PDFFILENAME carries two things here: the type, padded to 15 characters (6 of Vendor and
        // 9 blanks), and behind it the description. The form splits them again, which is how a row
        // gets Vendor as its type and, in one caption mode, the description as its caption.
        globals().PDFFILENAME = std::string("Vendor") + std::string(9, ' ') + "Prairie Ready Mix invoices";
        globals().DECIMALVARIABLE = Decimal(1042);
        globals().REPORTFILTER = "";
    }

    // The request tells the form whether to insert, change, delete or view. It returns nothing;
    // what became of the run is read from GLOBALRESPONSE afterwards.
    void call(std::uint8_t request)
    {
        session().thread().GLOBALREQUEST = request;
        UpdateImages(session(), environment);
    }

    WindowTestProgram program{{&data::IMAGES::def(), &data::USERFILE::def(), &data::EASYAUTOENTRY::def()}};
    // Members are built in the order written here. The address of the environment may be taken
    // before it is built, as long as nobody follows it, and the dialogs must exist before the
    // environment that receives them.
    fw::WindowEnvironment* self = &environment;
    PictureTakingDialogs dialogs{self, program.session()};
    fw::WindowEnvironment environment{program.errors, program.settings, dialogs, program.desktop, program.runs};
    testsupport::TempFolder sources;
    // Built from sources, so it has to stay below it.
    fs::path scans = sources.path() / "scans";
};

// ---- Insert ---------------------------------------------------------------------------------------

TEST_F(UpdateImagesTest, OneFileChosenBecomesTheNewRowsDocumentAndItsPictureIsShown)
{
    const fs::path plan = scans / "site plan.jpg";
    writePicture(plan, 1600, 1200);
    handOwner();
    // In insert mode the form asks for a file by itself, before the handler runs: the caption is
    // already filled when the handler looks at it.
    dialogs.file(plan.string());
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Inserting an Attachment");
        EXPECT_EQ(window.control<QPushButton>("?Retrieve")->text().toStdString(), "Retrieve New File(s)");
        EXPECT_EQ(window.control<QLineEdit>("?IMG:Caption")->text().toStdString(), "site plan.jpg");
        auto* picture = window.control<QLabel>("?IMAGE");
        ASSERT_TRUE(picture->isVisible());
        const QWidget* panel = window.control("?Panel");
        // 1600 by 1200 fitted into the panel less its margins, proportions kept.
        const int areaWidth = panel->width() - 20;
        const int areaHeight = panel->height() - 20;
        // Touching one edge of the area shows that the picture was scaled as far as it fits; the
        // two checks below keep it from running over the other edge.
        EXPECT_TRUE(picture->width() == areaWidth || picture->height() == areaHeight)
            << picture->width() << "x" << picture->height();
        EXPECT_LE(picture->width(), areaWidth);
        EXPECT_LE(picture->height(), areaHeight);
        // 1600 by 1200 is 4 to 3, so three widths equal four heights, as with 400 by 300. Being
        // one pixel off in both directions makes at most 3 + 4 = 7, which the margin of 8 allows
        // for.
        EXPECT_NEAR(picture->width() * 3.0, picture->height() * 4.0, 8.0);
        keepScreenshot(window.window(), "UpdateImages-picture");
        // The file's name was only the proposal for the caption; the text typed here is what OK
        // must save.
        window.control<QLineEdit>("?IMG:Caption")->setText("Site plan, phase 2");
        window.press("?OK");
    });
    call(data::InsertRecord);

    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "Select one or more Files to Attach");
    EXPECT_EQ(dialogs.fileRequests()[0].masks, "Images|*.tif;*.bmp;*.jpg;*.gif|PDF Files|*.pdf|Document Files|*.doc|"
                                               "Spreadsheets|*.xl*|Web Pages|*.htm*;*.php|All Files|*.*");
    EXPECT_TRUE(dialogs.fileRequests()[0].multiple);
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Site plan, phase 2|Bitmap|site plan.jpg"});
    readRow(1);
    EXPECT_EQ(row().FileDate, data::getFileDate(plan));
    const std::map<std::string, std::string> stored = archive();
    // Asserted first because at() throws for a missing key, which would hide the real reason.
    ASSERT_EQ(stored.count("00000001.jpg"), 1u);
    EXPECT_EQ(stored.at("00000001.jpg"), readBytes(plan));
    // The settings file is read after the form has closed. The folder of the chosen file is in it
    // although the test never wrote it there.
    const IniFile settings(program.company.folders().control / "CNSetup.ini");
    EXPECT_EQ(settings.get("Darnmoor Corlane", "DefaultImageType"), "I");
    EXPECT_EQ(settings.get("Darnmoor Corlane", "DefaultImageFolder"), scans.string());
}

TEST_F(UpdateImagesTest, ThreeFilesChosenEachGetARowOfTheOwnerAndTheFormClosesCancelled)
{
    writePicture(scans / "pour.jpg", 640, 480);
    scan("invoice 20417.pdf", "%PDF-1.4 ready mix invoice");
    scan("delivery notes.txt", "Truck 7: 9.5 cubic yards, 32 MPa");
    handOwner();
    // An answer with several files gives the folder first and then the bare names, all parted by
    // bars. The single choice in the other tests is one full path.
    dialogs.file(scans.string() + "|invoice 20417.pdf|delivery notes.txt|pour.jpg");
    dialogs.pictureName = "UpdateImages-three-files";
    // Set to zero so that the value found after the run must come from the form itself.
    globals().GLOBALREPORTLIMIT = 0;
    call(data::InsertRecord);

    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(globals().GLOBALREPORTLIMIT, SeveralAttachmentsRetrieved);
    // The text was read while the first of the three files was being attached, so it shows the
    // progress line and the whole list in the order chosen. No window handler is needed: the form
    // closes by itself after the last file.
    EXPECT_EQ(dialogs.pictureHint, "Attaching file 1 of 3: invoice 20417.pdf\n\ninvoice 20417.pdf\ndelivery notes.txt\npour.jpg");
    // The form's own row went; each file has a row of its own, captioned by its file's name.
    EXPECT_EQ(rows(), (Strings{"2|Vendor|1042|invoice 20417.pdf|PDF|invoice 20417.pdf",
                               "3|Vendor|1042|delivery notes.txt|TXT|delivery notes.txt",
                               "4|Vendor|1042|pour.jpg|Bitmap|pour.jpg"}));
    const std::map<std::string, std::string> stored = archive();
    // The form's own row had taken id 1, so the files have 2 to 4. Exactly three members means
    // that nothing was left in the archive for row 1.
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.at("00000002.pdf"), "%PDF-1.4 ready mix invoice");
    EXPECT_EQ(stored.at("00000003.txt"), "Truck 7: 9.5 cubic yards, 32 MPa");
    EXPECT_EQ(stored.at("00000004.jpg"), readBytes(scans / "pour.jpg"));
}

TEST_F(UpdateImagesTest, CaptionModeSKeepsTheCallersDescription)
{
    // With S in this setting the caption is the description that handOwner put behind the type.
    // Without the setting, the other tests find the file's name there.
    ASSERT_TRUE(IniFile(program.company.folders().control / "CNSetup.ini").set("Darnmoor Corlane", "AttachmentCaption", "S"));
    scan("invoice 20417.pdf", "%PDF-1.4");
    handOwner();
    dialogs.file((scans / "invoice 20417.pdf").string());
    program.script.on("UpdateImages", [](fw::WindowBase& window) { window.press("?OK"); });
    call(data::InsertRecord);
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Prairie Ready Mix invoices|PDF|invoice 20417.pdf"});
}

TEST_F(UpdateImagesTest, CancellingANewAttachmentTakesItsRowAndDocumentAway)
{
    scan("invoice 20417.pdf", "%PDF-1.4");
    handOwner();
    dialogs.file((scans / "invoice 20417.pdf").string());
    // The row and its document are already saved while the form is open, so Cancel has to delete
    // both; closing the window alone would leave them behind.
    program.script.on("UpdateImages", [](fw::WindowBase& window) { window.press("?Cancel"); });
    call(data::InsertRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(archive().empty());
}

TEST_F(UpdateImagesTest, ANewAttachmentKeepsItsIdWhenAnotherStationAddsOneMeanwhile)
{
    const fs::path invoice = scan("invoice 20417.pdf", "%PDF ours");
    handOwner();
    dialogs.file(invoice.string());
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        // Another station attaches a document while this form is open, after it stored its own.
        std::unique_ptr<data::Session> station = program.company.newSession();
        data::TableManager& theirs = station->manager(data::IMAGES::def());
        ASSERT_EQ(theirs.open(), 0);
        theirs.clear();
        station->rec<data::IMAGES>().Type = "Job";
        station->rec<data::IMAGES>().Caption = "Theirs";
        ASSERT_EQ(theirs.primeAutoInc(), 0);
        ASSERT_EQ(theirs.insert(), 0);
        // Their row gets 2 because the form's row already holds 1 in the table. If the id were
        // drawn only on OK, the two stations could want the same one.
        EXPECT_EQ(station->rec<data::IMAGES>().RecordID, 2);
        window.press("?OK");
    });
    call(data::InsertRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // The other station stored no document, so its row has no kind and no file, and the archive
    // holds a single member.
    EXPECT_EQ(rows(), (Strings{"1|Vendor|1042|invoice 20417.pdf|PDF|invoice 20417.pdf", "2|Job|0|Theirs||"}));
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.pdf", "%PDF ours"}}));
}

TEST_F(UpdateImagesTest, WithTheDocumentsInTheRowsANewAttachmentCarriesItsBytes)
{
    // Set before the form opens, so the document goes into the row's BLOB, and no archive may
    // appear.
    globals().GLO_OWNER = "Prairie Builders Ltd.";
    const fs::path invoice = scan("invoice 20417.pdf", std::string(4097, 'x'));
    handOwner();
    dialogs.file(invoice.string());
    program.script.on("UpdateImages", [](fw::WindowBase& window) { window.press("?OK"); });
    call(data::InsertRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|invoice 20417.pdf|PDF|invoice 20417.pdf"});
    // rows() has walked through the table and left the buffer elsewhere, so the row is read again
    // before its document is compared.
    readRow(1);
    EXPECT_EQ(row().Document, std::string(4097, 'x'));
    EXPECT_TRUE(archive().empty());
}

// ---- Change ---------------------------------------------------------------------------------------

TEST_F(UpdateImagesTest, ARetrievedFileReplacesTheDocumentEvenWhenTheUserCancels)
{
    const std::int32_t id = addAttachment(scan("quote.txt", "old quote"), "TXT", "quote.txt");
    const fs::path signedCopy = scan("quote signed.pdf", "%PDF-1.4 signed quote");
    readRow(id);
    dialogs.file(signedCopy.string());
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Changing an Attachment");
        // In change mode a retrieved file is stored at once, together with the row's new name,
        // kind and caption. The Cancel that follows does not bring the old document back.
        window.press("?Retrieve");
        EXPECT_EQ(window.control<QLineEdit>("?IMG:Filename")->text().toStdString(), signedCopy.string());
        window.press("?Cancel");
    });
    call(data::ChangeRecord);

    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, "Select a File to Attach");
    // The row's file was a text file: the dialog offers all files first.
    EXPECT_EQ(dialogs.fileRequests()[0].masks.substr(0, 14), "All Files|*.*|");
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|quote signed.pdf|PDF|quote signed.pdf"});
    // The extension changed from .txt to .pdf, so the row's member changed its name; the old
    // 00000001.txt must be gone and not lie beside the new one.
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.pdf", "%PDF-1.4 signed quote"}}));
}

TEST_F(UpdateImagesTest, AFileWhosePathIsLongerThanTheFieldIsRefusedAndTheDocumentStays)
{
    const std::int32_t id = addAttachment(scan("quote.txt", "the quote"), "TXT", "Quote");
    fs::path deep = scans;
    // Each step adds 41 characters, the separator included, until the folder has at least 240.
    // With the 17 characters of the separator and quote signed.pdf the path has at least 257, more
    // than the 250 allowed, while each folder name on its own stays short enough for the file
    // system.
    while (deep.string().size() < 240)
        deep /= std::string(40, 'q');
    fs::create_directories(deep);
    const fs::path far = deep / "quote signed.pdf";
    writeBytes(far, "%PDF far away");
    readRow(id);
    dialogs.file(far.string());
    program.messages().expect("The path " + far.string() + "|is longer than the 250 characters", 1);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        window.press("?Retrieve");
        // OK after the refusal must save the row as it was: the caption, the kind and the name are
        // those from before, and the member is still the text file.
        window.press("?OK");
    });
    call(data::ChangeRecord);

    ASSERT_FALSE(program.messages().shown().empty());
    EXPECT_EQ(program.messages().shown().back().caption, "Path Too Long");
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Quote|TXT|quote.txt"});
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.txt", "the quote"}}));
}

TEST_F(UpdateImagesTest, TwoFilesDroppedInChangeModeAddTwoRowsAndLeaveTheFormsRow)
{
    const std::int32_t id = addAttachment(scan("quote.txt", "the quote"), "TXT", "Quote");
    const fs::path first = scan("a.pdf", "%PDF a");
    const fs::path second = scan("b.pdf", "%PDF b");
    readRow(id);
    // Two files cannot replace one document, so each becomes a new row of the same vendor. The
    // handler presses no button because the form closes itself afterwards, with the response of a
    // cancelled run.
    program.script.on("UpdateImages", [&](fw::WindowBase& window) { dropFiles(window, {first.string(), second.string()}); });
    call(data::ChangeRecord);

    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(rows(), (Strings{"1|Vendor|1042|Quote|TXT|quote.txt", "2|Vendor|1042|a.pdf|PDF|a.pdf",
                               "3|Vendor|1042|b.pdf|PDF|b.pdf"}));
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{
                             {"00000001.txt", "the quote"}, {"00000002.pdf", "%PDF a"}, {"00000003.pdf", "%PDF b"}}));
}

TEST_F(UpdateImagesTest, OneFileDroppedInChangeModeReplacesTheDocument)
{
    const std::int32_t id = addAttachment(scan("quote.txt", "the quote"), "TXT", "Quote");
    const fs::path signedCopy = scan("quote signed.pdf", "%PDF signed");
    readRow(id);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        // A single file dropped in change mode works like Retrieve: it takes the place of the
        // row's document and gives the caption its own name. Two files would have added rows
        // instead.
        dropFiles(window, {signedCopy.string()});
        EXPECT_EQ(window.control<QLineEdit>("?IMG:Caption")->text().toStdString(), "quote signed.pdf");
        window.press("?OK");
    });
    call(data::ChangeRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|quote signed.pdf|PDF|quote signed.pdf"});
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.pdf", "%PDF signed"}}));
}

TEST_F(UpdateImagesTest, TheCaptionOffersCaptionsTypedBeforeAndRemembersTheOneSaved)
{
    globals().GLO_EASYAUTOENTRY = 1;
    // Seeds the history with one caption for this window and this field, which is where the
    // completion below looks.
    addHistoryRow(session(), "UpdateImages", "?IMG:Caption", "Delivery ticket");
    const std::int32_t id = addAttachment(scan("ticket.txt", "9 yards"), "TXT", "Ticket");
    readRow(id);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        auto* caption = window.control<QLineEdit>("?IMG:Caption");
        caption->clear();
        for (const QChar letter : QStringLiteral("Del")) {
            // Qt's key codes for letters are those of the capitals, so the code is made from the
            // upper-case letter, while the event's text keeps the case as typed.
            QKeyEvent press(QEvent::KeyPress, letter.toUpper().unicode(), Qt::NoModifier, QString(letter));
            QApplication::sendEvent(caption, &press);
        }
        // Three letters are enough to complete the caption from the history.
        EXPECT_EQ(caption->text().toStdString(), "Delivery ticket");
        caption->setText(QStringLiteral("Delivery ticket 48812"));
        window.press("?OK");
    });
    call(data::ChangeRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // Saving adds the new caption as a second history row and leaves the seeded one as it is.
    EXPECT_EQ(historyRows(session()),
              (Strings{"UpdateImages|?IMG:Caption||Delivery ticket", "UpdateImages|?IMG:Caption||Delivery ticket 48812"}));
}

TEST_F(UpdateImagesTest, OkDoesNotWriteOverWhatAnotherStationChangedMeanwhile)
{
    const std::int32_t id = addAttachment(scan("quote.pdf", "%PDF quote"), "PDF", "Quote");
    readRow(id);
    program.messages().expect("This record was changed or deleted by another station after it was read here.|"
                              "Your changes have not been saved.",
                              1);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        // A second session plays the other station. It fetches and updates the row after the form
        // has read it, so the form's copy is out of date by the time OK is pressed.
        std::unique_ptr<data::Session> station = program.company.newSession();
        data::TableManager& theirs = station->manager(data::IMAGES::def());
        ASSERT_EQ(theirs.open(), 0);
        station->rec<data::IMAGES>().RecordID = id;
        ASSERT_EQ(theirs.fetch(data::IMAGES::KeyRecordID), 0);
        station->rec<data::IMAGES>().Caption = "Quote, signed";
        ASSERT_EQ(theirs.update(), 0);
        window.control<QLineEdit>("?IMG:Caption")->setText("Quote 7781");
        window.press("?OK");
        // The refused OK leaves the window open, so it still has to be closed; the response is
        // therefore that of a cancelled run and the other station's caption stands.
        window.press("?Cancel");
    });
    call(data::ChangeRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Quote, signed|PDF|quote.pdf"});
}

// ---- Delete ---------------------------------------------------------------------------------------

TEST_F(UpdateImagesTest, DeletingTakesTheRowAndItsDocument)
{
    // Both documents lie in the same archive, as rows 1 and 2, so the deletion must take out
    // 00000002.pdf and leave 00000001.pdf untouched.
    const std::int32_t kept = addAttachment(scan("keep.pdf", "%PDF keep"), "PDF", "Keep");
    const std::int32_t id = addAttachment(scan("quote.pdf", "%PDF quote"), "PDF", "Quote");
    readRow(id);
    program.script.on("UpdateImages", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Record Will Be Deleted");
        EXPECT_EQ(window.control<QLabel>("?PROMPT10")->text().toStdString(),
                  "Click the 'Open File' button below to view this attachment ...");
        EXPECT_EQ(window.control("?Icon")->property("iconName").toString().toStdString(), "~pdf.png");
        // In delete mode OK is the confirmation: only then do the row and its member go.
        window.press("?OK");
    });
    call(data::DeleteRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(rows(), Strings{std::to_string(kept) + "|Vendor|1042|Keep|PDF|keep.pdf"});
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.pdf", "%PDF keep"}}));
}

// ---- Open File and Refresh File -------------------------------------------------------------------

TEST_F(UpdateImagesTest, ADocumentWhoseSourceIsGoneOpensAsAWorkingCopyAndOkTakesItIn)
{
    const fs::path quote = scan("quote.pdf", "%PDF quote");
    const std::int32_t id = addAttachment(quote, "PDF", "Quote");
    // Without the source the form cannot open the original and has to extract the stored document
    // into the work folder.
    fs::remove(quote);
    readRow(id);
    const fs::path workingCopy = program.company.folders().furniture / "AppData" / "Darnmoor" / "00000001.pdf";
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        window.press("?ViewFile");
        EXPECT_EQ(window.control<QLineEdit>("?IMG:Filename")->text().toStdString(), workingCopy.string());
        // Opening the copy made the row name it as its file, so OK stores from the working copy.
        // The bytes are unchanged here and the member keeps its name.
        window.press("?OK");
    });
    call(data::ChangeRecord);

    ASSERT_EQ(program.desktop.opened.size(), 1u);
    EXPECT_EQ(program.desktop.opened[0], workingCopy.string());
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // The row now names the working copy, and its caption stayed.
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Quote|PDF|00000001.pdf"});
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.pdf", "%PDF quote"}}));
}

TEST_F(UpdateImagesTest, APictureWhoseSourceIsGoneOpensAsAReadOnlyCopyAndTheRowStaysAsItWas)
{
    const fs::path plan = scans / "plan.jpg";
    writePicture(plan, 200, 100);
    const std::string bytes = readBytes(plan);
    const std::int32_t id = addAttachment(plan, "Bitmap", "Plan");
    fs::remove(plan);
    readRow(id);
    const fs::path workingCopy = program.company.folders().furniture / "AppData" / "Darnmoor" / "00000001.jpg";
    // Pictures are treated differently from other documents: the user is told first, and the file
    // name in the form stays that of the missing source.
    program.messages().expect("The original file, " + plan.string()
                                  + ",|no longer exists in the specified location, A read-only copy of this image|"
                                    "will be created and opened using Windows Picture and Fax Viewer.",
                              1);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        window.press("?ViewFile");
        EXPECT_EQ(window.control<QLineEdit>("?IMG:Filename")->text().toStdString(), plan.string());
        window.press("?OK"); // the picture was not opened for editing: nothing to take in
    });
    call(data::ChangeRecord);
    EXPECT_EQ(program.messages().shown()[0].caption, "Opening a Read-Only Copy");
    EXPECT_EQ(program.desktop.opened, Strings{workingCopy.string()});
    EXPECT_EQ(readBytes(workingCopy), bytes);
    // No write permission for the owner: this is what makes the copy read-only, so edits cannot be
    // saved into a file that nobody would take in.
    EXPECT_EQ(fs::status(workingCopy).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Plan|Bitmap|plan.jpg"});
}

TEST_F(UpdateImagesTest, RefreshTakesTheEditedSourceInOrSaysItIsGone)
{
    const fs::path quote = scan("quote.txt", "first draft");
    const std::int32_t id = addAttachment(quote, "TXT", "Quote");
    readRow(id);
    // The answers are used up in this order: the first Refresh finds the source, the second comes
    // after its removal.
    program.messages()
        .expect("File contents have been refreshed from the original source.", 1)
        .expect("The original file, " + quote.string() + ", |no longer exists in the specified location.", 1);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        // Only the file on the disk changes here; the archive still has the first draft until
        // Refresh is pressed.
        writeBytes(quote, "second draft");
        window.press("?Refresh");
        fs::remove(quote);
        window.press("?Refresh");
        window.press("?Cancel");
    });
    call(data::ChangeRecord);
    EXPECT_EQ(program.messages().shown()[0].caption, "Refreshed");
    EXPECT_EQ(program.messages().shown()[1].caption, "Unable to Refresh");
    // Refreshing stored the document and gave the row the file's name as its caption in place of
    // Quote. Cancel undoes neither, and the failed second Refresh left the second draft in the
    // archive.
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|quote.txt|TXT|quote.txt"});
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.txt", "second draft"}}));
}

// ---- A user who may only look ---------------------------------------------------------------------

TEST_F(UpdateImagesTest, AUserWhoMayOnlyLookCannotInsertOrDelete)
{
    const std::int32_t id = addAttachment(scan("quote.pdf", "%PDF quote"), "PDF", "Quote");
    // The right is taken away only after the attachment has been stored, because the store itself
    // refuses a user without it.
    addUser(0);
    program.messages()
        .expect("User PAT is not allowed to insert attachments.", 1)
        .expect("User PAT is not allowed to delete attachments.", 1);
    handOwner();
    // No file answer is queued: the refusal has to come before the form asks for a file.
    call(data::InsertRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    // The refused insert may have left another row in the buffer, so the one to delete is read
    // again.
    readRow(id);
    call(data::DeleteRecord);
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(program.messages().shown()[0].caption, "Insufficient Access");
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Quote|PDF|quote.pdf"});
    EXPECT_EQ(archive().size(), 1u);
}

TEST_F(UpdateImagesTest, AUserWhoMayOnlyLookSeesAChangeFormThatRefusesChangesAndDrops)
{
    const std::int32_t id = addAttachment(scan("quote.pdf", "%PDF quote"), "PDF", "Quote");
    addUser(0);
    const fs::path other = scan("other.pdf", "%PDF other");
    const fs::path more = scan("more.pdf", "%PDF more");
    readRow(id);
    // One message for each of the two drops below. The wording is the same although a single file
    // would have replaced the document and two would have added rows.
    program.messages()
        .expect("User PAT is not allowed to insert attachments.", 1)
        .expect("User PAT is not allowed to insert attachments.", 1);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        for (const char* equate : {"?OK", "?Retrieve", "?Refresh", "?Defaults"})
            EXPECT_FALSE(window.control(equate)->isEnabled()) << equate;
        // Looking at the document needs no right, so this button stays usable while those that
        // change something are disabled.
        EXPECT_TRUE(window.control("?ViewFile")->isEnabled());
        EXPECT_TRUE(window.control<QLineEdit>("?IMG:Caption")->isReadOnly());
        dropFiles(window, {other.string()});
        dropFiles(window, {other.string(), more.string()});
        window.press("?ViewFile");
        window.press("?Cancel");
    });
    call(data::ChangeRecord);
    // The source is still on the disk, so the original is opened and no working copy is made.
    EXPECT_EQ(program.desktop.opened, Strings{(scans / "quote.pdf").string()});
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Quote|PDF|quote.pdf"});
    EXPECT_EQ(archive(), (std::map<std::string, std::string>{{"00000001.pdf", "%PDF quote"}}));
}

// ---- View -----------------------------------------------------------------------------------------

TEST_F(UpdateImagesTest, AViewShowsThePictureAndChangesNothing)
{
    const fs::path plan = scans / "plan.jpg";
    // Four times as high as wide, so here the height reaches the panel's limit first; the insert
    // test has a picture that is wider than high.
    writePicture(plan, 300, 1200);
    const std::int32_t id = addAttachment(plan, "Bitmap", "Plan");
    readRow(id);
    program.script.on("UpdateImages", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing an Attachment");
        for (const char* equate : {"?Help", "?Retrieve", "?ViewFile", "?Refresh", "?Defaults", "?Button7"})
            EXPECT_FALSE(window.control(equate)->isEnabled()) << equate;
        EXPECT_TRUE(window.control<QLineEdit>("?IMG:Caption")->isReadOnly());
        auto* picture = window.control<QLabel>("?IMAGE");
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->height(), window.control("?Panel")->height() - 20);
        // The width follows from the proportions: a height of 400 would give a width of 100.
        EXPECT_EQ(picture->width(), picture->height() / 4);
        // A view takes no dropped files and says nothing about it: no message answer is queued,
        // and the rows are compared below.
        dropFiles(window, {(scans / "plan.jpg").string()});
        window.press("?OK");
    });
    call(data::ViewRecord);
    // Even with OK a view ends as cancelled, since nothing was saved.
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(rows(), Strings{"1|Vendor|1042|Plan|Bitmap|plan.jpg"});
}

} // namespace
} // namespace corlane::cormisc::testing
