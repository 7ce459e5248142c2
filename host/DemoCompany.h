#pragma once
// The demonstration company: setup records and a small opening journal, so that a newcomer has
// real-looking data to work with. Each feature adds the rows of the tables it brings.

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::host {

// The user who works the demonstration company.
inline constexpr std::string_view DemoUserId = "DEM";

// Fills an empty company with the demonstration rows in one transaction; a company that already
// has its setup record is left as it is. Answers 0 or the data layer's error code.
int createDemoCompany(data::Session& session);

} // namespace corlane::host
