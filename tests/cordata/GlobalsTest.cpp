/*
 * Holds the global and per-thread fields to their declared widths, their blank or zero start and
 * the digits of the decimal, and tries the queues kept among them. Each test makes its own Globals
 * or ThreadGlobals, so no value carries over from one test to the next. A text that is too long is
 * cut without an error, while a decimal that is too large throws. Queues are filled through their
 * buffer: set its fields, then call add.
 */
#include "cordata/Globals.h"

#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <string>

// Named after this file, so that its helpers stay apart from other tests built with it.
namespace globals_test {

using corlane::Decimal;
using corlane::DecimalOverflow;
using corlane::FixedText;
using corlane::data::Globals;
using corlane::data::TagEntry;
using corlane::data::ThreadGlobals;

// Reads a decimal for a test. A text that does not parse marks the test as failed and gives zero,
// since the ASSERT macros cannot be used in a function that returns a value.
Decimal decimalFrom(const std::string& text) {
    const auto value = Decimal::parse(text);
    if (!value) {
        ADD_FAILURE() << "not a number: " << text;
        return Decimal();
    }
    return *value;
}

TEST(Globals, TextsAreCutToTheirDeclaredWidths) {
    Globals globals;
    ThreadGlobals thread;
    struct Case {
        const char* name;
        // A reference, so that the loop below assigns to the field inside globals or thread itself
        // and not to a copy.
        FixedText& field;
        std::size_t width;
    };
    const Case cases[] = {
        {"USERID", globals.USERID, 3},
        {"COMPANYNAME", globals.COMPANYNAME, 40},
        {"COMPANYID", globals.COMPANYID, 5},
        {"DATAPATH", globals.DATAPATH, 250},
        {"GLO_TEMPPATH", globals.GLO_TEMPPATH, 250},
        {"UDCOSTTYPE", globals.UDCOSTTYPE, 12},
        {"REPORTFILTER", globals.REPORTFILTER, 3000},
        {"JOBFIELD", globals.JOBFIELD, 10},
        {"ACCOUNTFIELD", globals.ACCOUNTFIELD, 12},
        {"EQUIPFIELD", globals.EQUIPFIELD, 10},
        {"CODETYPEGROUPFIELD", globals.CODETYPEGROUPFIELD, 14},
        {"CONFIRMATIONNO", globals.CONFIRMATIONNO, 10},
        {"PDFFILENAME", globals.PDFFILENAME, 250},
        {"GNAME", globals.GNAME, 40},
        {"COUNTRY", globals.COUNTRY, 15},
        {"GLTRANSDESC", globals.GLTRANSDESC, 80},
        {"BADTYPE", globals.BADTYPE, 1},
        {"MOD_Request", globals.MOD_Request, 20},
        {"MOD_Response", globals.MOD_Response, 40},
        {"MOD_StripString", globals.MOD_StripString, 10},
        {"SELECTEDFPLABEL", globals.SELECTEDFPLABEL, 5},
        {"REPORTFOOTERMESSAGE", globals.REPORTFOOTERMESSAGE, 100},
        {"GCALCReturnField", thread.GCALCReturnField, 1000},
    };
    // Longer than the widest field, REPORTFILTER with 3000, so every row has to cut. A wider field
    // would need a longer text here.
    const std::string longText(4000, 'X');
    for (const auto& c : cases) {
        c.field = longText;
        EXPECT_EQ(c.field.str(), std::string(c.width, 'X')) << c.name;
    }
    globals.USERID = "ABCD";
    EXPECT_EQ(globals.USERID, "ABC");
}

TEST(Globals, StartBlankAndZero) {
    const Globals globals;
    EXPECT_TRUE(globals.USERID.empty());
    EXPECT_TRUE(globals.REPORTFILTER.empty());
    EXPECT_TRUE(globals.DECIMALVARIABLE.value().isZero());
    EXPECT_TRUE(globals.REVISIONLEVEL.value().isZero());
    EXPECT_EQ(globals.POSTTYPE, 0);
    EXPECT_EQ(globals.CLOSEALL, 0);
    EXPECT_EQ(globals.WE_CantCloseNow, 0);
    EXPECT_EQ(globals.GLOBALREPORTLIMIT, 0);
    EXPECT_EQ(globals.ACCNUMLEN[0] + globals.ACCNUMLEN[1] + globals.ACCNUMLEN[2], 0);
    EXPECT_EQ(globals.TAGQUE.records(), 0u);
    EXPECT_EQ(globals.RXQUEUE.records(), 0u);
    EXPECT_EQ(globals.TRAININGQUEUE.records(), 0u);

    const ThreadGlobals thread;
    EXPECT_EQ(thread.GLOBALREQUEST, 0);
    EXPECT_EQ(thread.GLOBALRESPONSE, 0);
    EXPECT_EQ(thread.VCRREQUEST, 0);
    EXPECT_TRUE(thread.GCALCReturnField.empty());
}

TEST(Globals, DecimalVariableHoldsElevenDigitsWithTwoPlaces) {
    Globals globals;
    // The third place is rounded, not dropped: 12.345 becomes 12.35.
    globals.DECIMALVARIABLE = decimalFrom("12.345");
    EXPECT_EQ(globals.DECIMALVARIABLE.value().toString(), "12.35");
    globals.DECIMALVARIABLE = 123456789; // ids pass through it too
    EXPECT_EQ(globals.DECIMALVARIABLE.value().toString(), "123456789.00");
    // Eleven digits with two places leave nine before the point, so 999999999.99 is the largest
    // value and 1000000000, with ten, does not fit.
    EXPECT_THROW(globals.DECIMALVARIABLE = decimalFrom("1000000000"), DecimalOverflow);
    // The refused assignment leaves the earlier value in place.
    EXPECT_EQ(globals.DECIMALVARIABLE.value().toString(), "123456789.00");
}

TEST(Globals, QueueEntriesKeepTheirWidths) {
    Globals globals;
    globals.RXQUEUE.buffer.line = std::string(2100, 'L');
    globals.RXQUEUE.add();
    globals.RPTLIMITQ.buffer.line = std::string(200, 'F');
    globals.RPTLIMITQ.add();
    // The entry is measured after add, as it stands in the queue: 2100 characters are cut to 2000,
    // and 200 to 150 in the other queue.
    EXPECT_EQ(globals.RXQUEUE.entries()[0].line.str().size(), 2000u);
    EXPECT_EQ(globals.RPTLIMITQ.entries()[0].line.str().size(), 150u);
}

TEST(Globals, TaggedIdsAreKeptInIdOrderAndFoundById) {
    Globals globals;
    // The ids are added out of order, and each add places its entry by id, giving 10, 20, 30.
    for (const int id : {30, 10, 20}) {
        globals.TAGQUE.buffer.id = id;
        globals.TAGQUE.add(corlane::ascending(&TagEntry::id));
    }
    EXPECT_EQ(globals.TAGQUE.entries()[0].id, 10);
    EXPECT_EQ(globals.TAGQUE.entries()[2].id, 30);
    // The lookup takes the id to find from the buffer, so it has to be set before get.
    globals.TAGQUE.buffer.id = 20;
    EXPECT_EQ(globals.TAGQUE.get(&TagEntry::id), 0);
    // The pointer counts from 1 while entries() counts from 0: id 20 is at pointer 2 and at
    // entries()[1].
    EXPECT_EQ(globals.TAGQUE.pointer(), 2u);
}

} // namespace globals_test
