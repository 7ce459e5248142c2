/*
 * Checks the wording and captions of failure messages and the procedure names that stand behind
 * them. standardMessage only builds a message from a number and a subject, while tableError
 * chooses one by the error code and shows it on the port, where the test reads it back.
 */
#include "framework/core/ErrorClass.h"

#include "cordata/Dictionary.h"
#include "runtime/ScriptedMessagePort.h"

#include <gtest/gtest.h>

namespace corlane::fw {
namespace {

// The subject holds the table, the error code and its text, which appear in the message as "Access
// Denied (5)". The view message speaks of the current VIEW, so its table is left empty.
TEST(ErrorClassTest, StandardMessagesCarryTheirSubject)
{
    struct Case {
        StandardMessage number;
        MessageSubject subject;
        std::string text;
        std::string caption;
    };
    const Case cases[] = {
        {StandardMessage::PutFailed, {"Process:View", 90, "Data File Corrupted"},
         "Error: (Data File Corrupted (90)) attempting to change a record in the Process:View file.",
         "Record Update Error"},
        {StandardMessage::RetrievalFailed, {"ConvertLog", 5, "Access Denied"},
         "Error: (Access Denied (5)) attempting to access a record from the ConvertLog file.  Returning to previous window.",
         "Record Retrieval Error"},
        {StandardMessage::ViewOpenFailed, {"", 47, "Invalid Record Declaration"},
         "Error: (Invalid Record Declaration (47)) attempting to open the current VIEW. Filter and Range Limits ignored.",
         "View Open Error"},
    };
    for (const Case& test : cases) {
        const Message message = standardMessage(test.number, test.subject);
        EXPECT_EQ(message.text, test.text);
        EXPECT_EQ(message.caption, test.caption);
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
}

TEST(ErrorClassTest, TableFailuresNameTheStepAndTheTableAsTheWindowsSpellIt)
{
    ScriptedMessagePort port;
    // One answer for each of the two messages shown below.
    port.answer(1).answer(1);
    ErrorClass errors(port);
    errors.setProcedureName("UpdateNotes");
    data::TableDef notes;
    notes.name = "NOTES";
    notes.messageName = "Notes";

    // A duplicate key gets a short text captioned with the current procedure, "UpdateNotes". Code
    // 35 takes the standard retrieval message, which brings its own caption.
    errors.tableError(notes, 40, "Inserting", "Creates Duplicate Key");
    errors.tableError(notes, 35, "Fetching", "Record Not Found");

    // Stops here on a wrong count, because the lines below index both messages.
    ASSERT_EQ(port.shown().size(), 2u);
    EXPECT_EQ(port.shown()[0].text, "Creates Duplicate Key Inserting Notes");
    EXPECT_EQ(port.shown()[0].caption, "UpdateNotes");
    EXPECT_EQ(port.shown()[1].text,
              "Error: (Record Not Found (35)) attempting to access a record from the Notes file.  Returning to previous window.");
    EXPECT_EQ(port.shown()[1].caption, "Record Retrieval Error");
}

// A call with a name pushes it and a call without one pops, so closing a window brings back the
// name of the one beneath.
TEST(ErrorClassTest, ProcedureNamesStackWithTheWindows)
{
    ScriptedMessagePort port;
    ErrorClass errors(port);
    EXPECT_EQ(errors.procedureName(), "");
    errors.setProcedureName("PostingControl");
    errors.setProcedureName("PreviewPostingErrors");
    EXPECT_EQ(errors.procedureName(), "PreviewPostingErrors");
    errors.setProcedureName();
    EXPECT_EQ(errors.procedureName(), "PostingControl");
    errors.setProcedureName();
    // This third pop follows only two pushes: on an empty stack it does nothing and the name stays
    // blank.
    errors.setProcedureName();
    EXPECT_EQ(errors.procedureName(), "");
}

} // namespace
} // namespace corlane::fw
