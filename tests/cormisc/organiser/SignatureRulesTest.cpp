/*
 * Checks the rules for a signature kept in an IMAGES record: fitting a picture into its area,
 * accepting an image by its extension, and splitting a typeface name over String1 and String2. The
 * functions are called directly, on plain values or on a record built in the test, and no table is
 * opened. Setting, reading and clearing the typeface share the two strings, so the tests look at
 * the halves as well as the joined name.
 */
#include "cormisc/organiser/SignatureRules.h"

#include "runtime/Strings.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

TEST(SignatureRules, APictureShrinksToTheAreaKeepingItsRatioAndIsCentred)
{
    struct Case {
        int width;
        int height;
        SignatureBox shown;
    };
    const SignatureBox area{10, 20, 100, 100};
    // 400x200 is scaled by 1/4 to 100x50 and centred at top 20 + (100 - 50) / 2 = 45. 50x40
    // already fits, so it is not enlarged, only centred at 35 and 50.
    const Case cases[] = {
        {400, 200, {10, 45, 100, 50}},
        {50, 40, {35, 50, 50, 40}},
        {200, 400, {35, 20, 50, 100}},
        {100, 100, {10, 20, 100, 100}},
    };
    for (const Case& c : cases) {
        const SignatureBox box = FitSignature(c.width, c.height, area);
        EXPECT_EQ(box.left, c.shown.left) << c.width << "x" << c.height;
        EXPECT_EQ(box.top, c.shown.top) << c.width << "x" << c.height;
        EXPECT_EQ(box.width, c.shown.width) << c.width << "x" << c.height;
        EXPECT_EQ(box.height, c.shown.height) << c.width << "x" << c.height;
    }
}

TEST(SignatureRules, TheExtensionIsComparedInLowerCase)
{
    struct Case {
        const char* path;
        bool accepted;
    };
    const Case cases[] = {{"/scans/ann.JPEG", true}, {"/scans/ann.png", true},   {"/scans/ann.bmp", true},
                          {"/scans/ann.Gif", true},  {"/scans/ann.jpg", true},   {"/scans/ann.tif", false},
                          {"/scans/ann", false},     {"/scans.d/ann.tiff", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsAcceptableSignatureImage(c.path), c.accepted) << c.path;
}

TEST(SignatureRules, ATypefaceLongerThanTwentyCharactersIsSplitAndJoinedAgain)
{
    struct Case {
        const char* typeface;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Liberation Sans Narrow Bold Ital", "Liberation Sans Narr", "ow Bold Ital"},
        // A cut at a blank: the blank is the first half's last character.
        {"Bradley Hand Script ITC Thirty", "Bradley Hand Script ", "ITC Thirty"},
        {"Segoe Script", "Segoe Script", ""},
    };
    for (const Case& c : cases) {
        data::IMAGES::Record row;
        SetSignatureTypeface(row, c.typeface);
        // Clipped on both sides, because the first half may end in a blank. The joined name is
        // compared whole, and would read "ScriptITC" if that blank were lost.
        EXPECT_EQ(clip(row.String1.str()), clip(c.first));
        EXPECT_EQ(row.String2.str(), c.second);
        EXPECT_EQ(SignatureTypeface(row), c.typeface);
    }
}

TEST(SignatureRules, APictureSignatureCarriesNoTypefaceForTheStoreToReadAsARange)
{
    data::IMAGES::Record row;
    // Long enough to fill both strings, so a second half left behind would show.
    SetSignatureTypeface(row, "Liberation Sans Narrow Bold Ital");
    ClearSignatureTypeface(row);
    EXPECT_EQ(row.String1.str(), "");
    EXPECT_EQ(row.String2.str(), "");
}

TEST(SignatureRules, ANewSignatureIsAPictureWithTheDefaultFont)
{
    data::IMAGES::Record row;
    PrimeNewSignature(row);
    EXPECT_EQ(row.Type.str(), "Signature");
    EXPECT_EQ(row.Byte2, 0);
    EXPECT_EQ(SignatureTypeface(row), "Segoe Script");
    EXPECT_EQ(row.Synchronize, 18);
    EXPECT_EQ(row.Long2, -1);
    EXPECT_EQ(row.Long1, 0);
}

} // namespace
} // namespace corlane::cormisc
