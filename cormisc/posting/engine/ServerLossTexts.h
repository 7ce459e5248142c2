#pragma once
// What the user is told when a posting on a database server loses the server's session of the
// company: whether the posting was saved, in words, and how to find out when that is not known.

#include <string>
#include <string_view>

namespace corlane::cormisc {

inline constexpr std::string_view PostingNotSavedText =
    "The posting was not saved: the connection to the database server was lost before it was committed.";
inline constexpr std::string_view PostingSaveUnknownText =
    "Whether the posting was saved is not known: the connection to the database server was lost while it was being "
    "committed.";

// How to find out whether a posting whose commit was not confirmed was saved: the posting log of
// the company holds the rows of every posting that was, under its confirmation number.
inline std::string saveUnknownAdvice(std::string_view confirmationNo)
{
    const std::string posting = confirmationNo.empty() ? std::string("this posting")
                                                       : "confirmation number " + std::string(confirmationNo);
    return "Once the server can be reached again, look for " + posting +
           " in the posting log: if it is there, the posting was saved; if it is not, post the batches again.";
}

} // namespace corlane::cormisc
