#pragma once
// The attachments and notes the payroll viewers list for their record: the IMAGES rows of an
// owner kind and id, and the NOTES rows of an owner kind and the id written as digits.

#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

int readOwnerImages(data::Session& session, const std::string& kind, std::int32_t owner,
                    std::vector<data::IMAGES::Record>& rows);
int readOwnerNotes(data::Session& session, const std::string& kind, std::int32_t owner,
                   std::vector<data::NOTES::Record>& rows);

} // namespace corlane::cormisc
