#pragma once
// The company's return address as the envelope form shows it and the envelope report prints
// it: the name and address line 1 (both also when blank), line 2 when there is one, and the
// city line when city, state or zip is filled, each line ended by CR LF.

#include "cordata/tables/SYSTEMS.h"

#include <string>

namespace corlane::cormisc {

std::string buildReturnAddress(const data::SYSTEMS::Record& company);

} // namespace corlane::cormisc
