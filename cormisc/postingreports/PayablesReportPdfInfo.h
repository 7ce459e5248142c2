#pragma once
// The document information of a payables posting report's PDF: the report group as its title
// ("A/P Posting Reports", "A/P Check Posting Reports"), the user as its author and the program's
// name as its creator.

#include "cordata/Globals.h"
#include "framework/report/PdfDocumentInfo.h"

#include <string>

namespace corlane::cormisc {

inline report::PdfDocumentInfo payablesReportPdfInfo(const data::Globals& globals, const std::string& title)
{
    report::PdfDocumentInfo info;
    info.title = title;
    info.author = globals.USERID.str();
    info.creator = globals.GNAME.str();
    return info;
}

} // namespace corlane::cormisc
