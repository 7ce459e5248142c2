#pragma once
// RandomizeData, "Randomize Data": the new company name (a surname and " Company, Inc." proposed,
// up to 50 characters typed, 40 kept), "&Proceed" asks "Are you absolutely certain?" and then
// turns the company's data into demonstration data in one transaction (DataRandomizer.h); the
// window then closes. "&No" keeps it open, "&Close" changes nothing. It needs the restore right.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* RandomizeDataName = "RandomizeData";

int RandomizeData(data::Session& session, fw::WindowEnvironment& environment);

void registerRandomizeData(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
