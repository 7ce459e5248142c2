// The signature windows: a new signature opens as a picture without a file (told once), a typed
// one shows "Sample Signature"; a picture signature is saved with its picture stored and no
// typeface; F2 in an entry presses its lookup button; the history key brings back the signer,
// the file and the signature type saved last; the list lists the signatures and opens the form.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/windows/UpdateSignatures.h"
#include "framework/WindowBase.h"
#include "framework/core/DialogPort.h"
#include "framework/core/ProcedureRegistry.h"
#include "support/TempFolder.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Exercises the signature form and the signature list through their real procedures. GLOBALREQUEST
// tells the form what to do, a scripted lambda fills it and presses a button, and GLOBALRESPONSE
// tells how it ended; saved rows are then read from IMAGES. A new form starts as a picture without
// a file and reports that at once, so the message has to be expected before each call of
// UpdateSignatures. Lookups reach other procedures through the registry and get their file and
// font answers from the prepared dialogs.
class SignatureWindowsTest : public ::testing::Test {
protected:
    // Inserts user DEM, matching USERID, before a window can look the user up. A plain insert is
    // enough, because the test framework builds a new fixture, with its own program, for each
    // test.
    SignatureWindowsTest()
    {
        program.globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().EditAttachments = 1;
        EXPECT_EQ(users.insert(), 0);
        program.globals().DATAPATH = program.company.folders().data.string();
    }

    // Checks messages as well as scripts: an expected message that was not shown is a failure,
    // which is how the tests prove that the missing file was reported.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // The registry and the scan folder are declared before the program, so they are destroyed
    // after it and outlive the windows that use them.
    fw::ProcedureRegistry registry;
    testsupport::TempFolder scans;
    WindowTestProgram program{{&data::IMAGES::def(), &data::USERFILE::def(), &data::PREMP::def()}};
};

TEST_F(SignatureWindowsTest, ANewSignatureIsAPictureWithoutAFileUntilTheFontIsChosen)
{
    program.messages().expect("The referenced filename does not exist.", 1);
    program.script.on("UpdateSignatures", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Record Will Be Added");
        // Switching the type to the font fills in the sample text and a starting typeface without
        // further input.
        form.control<QRadioButton>("?IMG:Byte2:Radio2")->click();
        EXPECT_EQ(form.control<QLabel>("?SampleText")->text().toStdString(), "Sample Signature");
        EXPECT_EQ(form.control<QLineEdit>("?Typeface")->text().toStdString(), "Segoe Script");
        testing::keepScreenshot(form.window(), "UpdateSignatures");
        form.press("?Cancel");
    });
    // The request is left in the session's thread data, not passed as an argument, so it has to be
    // set before the form is opened.
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateSignatures(program.session(), program.environment, registry);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

TEST_F(SignatureWindowsTest, APictureSignatureIsSavedWithItsPictureAndNoTypeface)
{
    const std::string picture = (scans.path() / "Dale.PNG").string();
    // The picture is twice as wide as high, which makes a distorted display show up in the size
    // checks below.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(QString::fromStdString(picture), "PNG"));
    program.messages().expect("The referenced filename does not exist.", 1);
    program.script.on("UpdateSignatures", [&](fw::WindowBase& form) {
        form.control<QLineEdit>("IMG:Caption")->setText("Dale Whitcomb");
        auto* file = form.control<QLineEdit>("IMG:Filename");
        file->setText(QString::fromStdString(picture));
        // Setting the text alone does not make the form act on it; the press on the entry makes it
        // take the new name and show the picture.
        form.press("IMG:Filename");
        const QLabel* shown = form.control<QLabel>("?SignatureImage");
        EXPECT_TRUE(shown->isVisible());
        // The 400 by 200 picture is shrunk by the same factor both ways: 400 times 0.59 is 236 and
        // 200 times 0.59 is 118.
        EXPECT_EQ(shown->width(), 236);
        EXPECT_EQ(shown->height(), 118);
        form.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateSignatures(program.session(), program.environment, registry);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    data::Table<data::IMAGES>& images = program.session().access<data::IMAGES>();
    ASSERT_EQ(images.records(), 1);
    // Clearing the record first makes the key start at its lowest value, so that next returns the
    // first row. setFirst merely positions; next does the reading.
    images.clear();
    ASSERT_EQ(images.setFirst(data::IMAGES::KeyRecordID), 0);
    ASSERT_EQ(images.next(), 0);
    EXPECT_EQ(images.rec().Type.str(), "Signature");
    EXPECT_EQ(images.rec().String1.str(), "");
    EXPECT_EQ(images.rec().String2.str(), "");
    // The picture itself is kept in a document file in the data folder, so the save must leave
    // this file as well as the row.
    EXPECT_TRUE(std::filesystem::exists(program.company.folders().data / "Doc000000.tps"));

    // The list is opened in the same test because it shows the row just saved; its first column
    // carries the caption entered in the form.
    program.script.on("BrowseSignatures", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Signatures");
        const QAbstractItemModel* model = window.control<QTableView>("?Browse:1")->model();
        ASSERT_EQ(model->rowCount(), 1);
        EXPECT_EQ(model->index(0, 0).data().toString().toStdString(), "Dale Whitcomb");
        testing::keepScreenshot(window.window(), "BrowseSignatures");
        window.press("?Close");
    });
    BrowseSignatures(program.session(), program.environment, registry);
}

TEST_F(SignatureWindowsTest, F2InAnEntryPressesTheLookupButtonBesideIt)
{
    const std::string picture = (scans.path() / "Dale.png").string();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(QString::fromStdString(picture), "PNG"));
    // Plays the employee list that the caption's lookup calls. It answers the way a real selection
    // would, by leaving the chosen name in the shared PREMP record and reporting RequestCompleted,
    // without opening a window.
    registry.add("BROWSEPREMP", "Employees", [](data::Session& session, fw::WindowEnvironment&) {
        session.rec<data::PREMP>().FullName = "Dale Whitcomb";
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    // The answers of the file and font dialogs are prepared in advance, so no real dialog opens
    // when F2 reaches the lookup buttons.
    program.dialogs.file(picture);
    fw::FontChoice font;
    font.typeface = "Brush Script";
    font.size = 20;
    program.dialogs.font(font);
    program.messages().expect("The referenced filename does not exist.", 1);
    program.script.on("UpdateSignatures", [&](fw::WindowBase& form) {
        struct Case {
            const char* entry;
            const char* shown; // what the lookup put into the entry
        };
        // The order matters: the caption and the file are looked up while the form is still a
        // picture signature, and the typeface comes last because it needs the switch to the font.
        // The pointer into picture stays valid, since that string outlives the call and is not
        // changed.
        const Case cases[] = {
            {"IMG:Caption", "Dale Whitcomb"}, {"IMG:Filename", picture.c_str()}, {"?Typeface", "Brush Script"}};
        for (const Case& c : cases) {
            if (std::string(c.entry) == "?Typeface")
                form.control<QRadioButton>("?IMG:Byte2:Radio2")->click();
            form.select(c.entry);
            form.pressKey(Qt::Key_F2);
            EXPECT_EQ(form.control<QLineEdit>(c.entry)->text().toStdString(), c.shown) << c.entry;
        }
        form.press("?Cancel");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateSignatures(program.session(), program.environment, registry);
    // Both prepared answers must have been used. This proves that F2 went through the dialogs and
    // the entries did not get their text in another way.
    EXPECT_EQ(program.dialogs.remaining(), 0U);
}

TEST_F(SignatureWindowsTest, CtrlHBringsBackTheSignerAndTheTypeSavedLast)
{
    program.messages().expect("The referenced filename does not exist.", 1);
    program.script.on("UpdateSignatures", [](fw::WindowBase& form) {
        // The first form saves the type that a new form does not start with, so that the history
        // key has a visible change to make in the second.
        form.control<QRadioButton>("?IMG:Byte2:Radio2")->click();
        form.control<QLineEdit>("IMG:Caption")->setText("Ann Lee");
        form.press("?OK");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateSignatures(program.session(), program.environment, registry);
    // A form that was not saved leaves nothing to bring back, so the test stops here in that case.
    ASSERT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);

    // Expected a second time because the second new form also starts without a file.
    program.messages().expect("The referenced filename does not exist.", 1);
    program.script.on("UpdateSignatures", [](fw::WindowBase& form) {
        auto* picture = form.control<QRadioButton>("?IMG:Byte2:Radio1");
        EXPECT_TRUE(picture->isChecked());
        // The history key works on the selected control, so the type and the caption are selected
        // and recalled one after the other.
        form.select("?IMG:Byte2:Radio1");
        form.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_TRUE(form.control<QRadioButton>("?IMG:Byte2:Radio2")->isChecked());
        // Recalling the type must also refresh the form: the typeface entry appears as it would
        // after a click on the button.
        EXPECT_TRUE(form.control<QLineEdit>("?Typeface")->isVisible());
        auto* caption = form.control<QLineEdit>("IMG:Caption");
        form.select("IMG:Caption");
        form.pressKey(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(caption->text().toStdString(), "Ann Lee");
        form.press("?Cancel");
    });
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    UpdateSignatures(program.session(), program.environment, registry);
}

} // namespace
} // namespace corlane::cormisc
