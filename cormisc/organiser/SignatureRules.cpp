/*
 * Fits a picture into a preview area, checks picture file names by their extension, and fills or
 * reads the type, typeface and number fields of a signature row. The typeface functions depend on
 * one another: the name is cut at a fixed width when stored, and joining pads the first half back
 * to that same width.
 */
#include "cormisc/organiser/SignatureRules.h"

#include "runtime/Strings.h"
#include "runtime/Utf8.h"

namespace corlane::cormisc {

namespace {

constexpr int HalfWidth = 20;

} // namespace

SignatureBox FitSignature(int width, int height, const SignatureBox& area)
{
    SignatureBox box{0, 0, width, height};
    // A picture without a width or height has no ratio, so it skips the scaling and is only
    // centred.
    if (width > 0 && height > 0) {
        const double ratio = static_cast<double>(width) / height;
        if (box.height > area.height) {
            box.height = area.height;
            box.width = static_cast<int>(box.height * ratio);
        }
        // Tested after the height, on the width already reduced: 400 x 100 in an area of 200 x 80
        // becomes 320 x 80 here, then 200 x 50, and sits 15 below the area's top.
        if (box.width > area.width) {
            box.width = area.width;
            box.height = static_cast<int>(box.width / ratio);
        }
    }
    box.left = area.left + (area.width - box.width) / 2;
    box.top = area.top + (area.height - box.height) / 2;
    return box;
}

bool IsAcceptableSignatureImage(std::string_view path)
{
    const std::string text = clip(path);
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = lower(sub(text.substr(dot), 1, 5));
    return extension == ".bmp" || extension == ".gif" || extension == ".jpg" || extension == ".jpeg"
           || extension == ".png";
}

std::string SignatureTypeface(const data::IMAGES::Record& row)
{
    // The first half is kept whole (blanks included) so that a name cut at a blank joins again.
    return corlane::clip(row.String1.str() + std::string(static_cast<std::size_t>(HalfWidth - characterCount(row.String1.str())), ' ')
                + row.String2.str());
}

void SetSignatureTypeface(data::IMAGES::Record& row, std::string_view typeface)
{
    // Characters 1 to 20 go to the first text and 21 to 40 to the second; anything longer is
    // dropped.
    row.String1 = sub(typeface, 1, HalfWidth);
    row.String2 = sub(typeface, HalfWidth + 1, HalfWidth);
}

void PrimeNewSignature(data::IMAGES::Record& row)
{
    row.Type = std::string(SignatureType);
    row.Byte2 = 0;
    SetSignatureTypeface(row, "Segoe Script");
    row.Synchronize = 18;
    row.Long2 = -1;
    row.Long1 = 0;
}

void ClearSignatureTypeface(data::IMAGES::Record& row)
{
    row.String1 = "";
    row.String2 = "";
}

} // namespace corlane::cormisc
