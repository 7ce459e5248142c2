#pragma once
// The field-name list of the drop-down values: the distinct list names (DPL:FIELDNAME) of
// DROPLIST, which the value form offers when the caller names no list. BrowseDropList builds it
// afresh each time it opens and hands it to the form.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The width of a list name (DPL:FIELDNAME).
inline constexpr int DropListNameWidth = 20;

class DropListFieldNames {
public:
    // Empties the list and fills it with the names of DROPLIST in name order, each once. Answers
    // 0, or the error code of the table (shown through the session's error handler) with the
    // names read until then.
    int rebuild(data::Session& session);
    // Adds `name` (cut to the width of a list name) when the list does not hold it yet.
    void addIfMissing(std::string_view name);

    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};

} // namespace corlane::cormisc
