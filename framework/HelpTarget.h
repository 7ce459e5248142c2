#pragma once
// Where a window's context help opens. The help file (HELPNAME) is the help's start page, a
// local file or a web address; the pages of the areas stand beside it under "html/".

#include <string>
#include <string_view>

namespace corlane::fw {

// The address the desktop opens for a window's help: with a page ("html/UT_Purge_History.htm",
// with or without "#anchor") that page beside the help file, which wins over the topic;
// otherwise the help file at the topic's anchor ("...Corlane.htm#PostingControl"); blank when
// there is no help file. Local files become "file://" addresses.
std::string helpTarget(std::string_view helpFile, std::string_view topic, std::string_view page);

} // namespace corlane::fw
