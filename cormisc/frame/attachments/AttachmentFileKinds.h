#pragma once
// What the attachments form reads off a file's name: the document-kind letter that orders the
// groups of its file dialog, that dialog's filter, the row's document kind (IMG:ImageType) and
// the caption a file gives an attachment.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// The letter of a file: the first two characters after the first "." of its bare name, in
// capitals: "DO" D, "XL" S, "PD" P, "HT" or "PH" W, "PP" or "TX" A, anything else I.
char attachmentTypeLetter(std::string_view path);

// The file dialog's filter for a letter: the six groups, the letter's first ("I" Images ...
// "W" Web Pages), joined by "|"; blank for a letter that has none.
std::string attachmentDialogFilter(char letter);

// The document kind of a file from its extension: "PDF", "Bitmap" (TIF, TIFF, BMP, JPG, GIF),
// "DOC", "PPT", "TXT", "XL", "Other"; with `webPages` (a file retrieved or dropped) an extension
// that begins with "HTM" is "WebPage".
std::string attachmentDocumentKind(std::string_view filename, bool webPages);

// The document kind of an e-mailed file, from the first two letters of its extension (the text
// after the last ".", in capitals): "PD" "PDF"; "TI", "BM", "JP", "GI" "Bitmap"; "DO" "DOC";
// "PP" "PPT"; "TX" "TXT"; "XL" "XL"; "HT" "WebPage"; anything else "Other".
std::string emailAttachmentKind(std::string_view filename);

// The caption a file gives an attachment: its name after the last folder separator, the whole
// text when it has none.
std::string attachmentFileCaption(std::string_view path);

// The files a file dialog answered: one full path, or a folder and names after "|"s, each then
// the folder and the name. `firstOnly` keeps only the first name (a row takes one file).
std::vector<std::string> attachmentDialogFiles(std::string_view answer, bool firstOnly);

} // namespace corlane::cormisc
