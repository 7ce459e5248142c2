#include "cormisc/organiser/NotesBrowseSelection.h"

#include "cordata/tables/NOTES.h"

#include <array>
#include <string_view>

namespace corlane::cormisc {

namespace {

// By note type, from Customer Notes (1) to Item File Notes (6).
constexpr std::array<std::string_view, 6> NotesBrowseKinds{"ARCust", "APVendor", "PREmp", "JCHeader", "EQHeader", "INMaster"};

} // namespace

std::string NotesKindOfBrowseType(int noteType)
{
    if (noteType < CustomerNotesType || noteType > ItemFileNotesType)
        return {};
    return std::string(NotesBrowseKinds[static_cast<std::size_t>(noteType - CustomerNotesType)]);
}

data::Predicate NotesBrowseFilter(int noteType, std::uint32_t customerId)
{
    using data::filter::field;
    const std::string kind = NotesKindOfBrowseType(noteType);
    if (kind.empty())
        return data::Predicate();
    const data::TableDef& notes = data::NOTES::def();
    data::Predicate filter = field(notes, data::NOTES::F::Filename) == kind;
    // A customer's notes carry its id as text, the digits left-aligned.
    if (noteType == CustomerNotesType && customerId != 0)
        filter = filter && field(notes, data::NOTES::F::EntityID) == std::to_string(customerId);
    return filter;
}

} // namespace corlane::cormisc
