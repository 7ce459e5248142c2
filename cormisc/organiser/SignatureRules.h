#pragma once
// The rules of a signature row (IMAGES of type "Signature"): how a picture is fitted into the
// preview, which picture files are accepted, and how a typeface name of up to 40 characters is
// kept in the row's two 20-character texts.

#include "cordata/tables/IMAGES.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

inline constexpr std::string_view SignatureType = "Signature";

struct SignatureBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A picture of `width` x `height` shrunk (never enlarged) to fit `area`, keeping its ratio,
// and centred in it.
SignatureBox FitSignature(int width, int height, const SignatureBox& area);

// Whether the picture file's extension (the five characters from its last ".", in lower case)
// is one the preview shows: ".bmp", ".gif", ".jpg", ".jpeg" or ".png".
bool IsAcceptableSignatureImage(std::string_view path);

// The typeface of a typed signature, joined from the row's two texts, and split back into them.
std::string SignatureTypeface(const data::IMAGES::Record& row);
void SetSignatureTypeface(data::IMAGES::Record& row, std::string_view typeface);

// A new signature: a picture file, typeface "Segoe Script", size 18, the default colour, no style.
void PrimeNewSignature(data::IMAGES::Record& row);

// A picture signature carries no typeface, so that the store reads no range of rows from it.
void ClearSignatureTypeface(data::IMAGES::Record& row);

} // namespace corlane::cormisc
