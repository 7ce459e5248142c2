#pragma once
// What the simple notes list shows for its note type and customer: the notes of the kind the
// chosen type names, and of the chosen customer among the customer notes. With no type chosen
// (or the option's last radio, which names none) it shows every note.

#include "cordata/Predicate.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

// The values of the list's option ?NOTETYPE, in the order of its radios.
inline constexpr int CustomerNotesType = 1;
inline constexpr int VendorNotesType = 2;
inline constexpr int EmployeeNotesType = 3;
inline constexpr int JobNotesType = 4;
inline constexpr int EquipmentNotesType = 5;
inline constexpr int ItemFileNotesType = 6;

// The owner kind of a note type ("ARCust", "APVendor", "PREmp", "JCHeader", "EQHeader",
// "INMaster"); blank for a value that names none.
std::string NotesKindOfBrowseType(int noteType);

// The notes the list shows. A customer (not 0) limits the customer notes to that customer's;
// under any other type it changes nothing.
data::Predicate NotesBrowseFilter(int noteType, std::uint32_t customerId);

} // namespace corlane::cormisc
