#pragma once
// The few lines the program prints when it opens a company without windows: the company, its
// data folder and the rows of each table it holds.

#include <ostream>

namespace corlane::data {
class Session;
}

namespace corlane::host {

void printCompanySummary(data::Session& session, std::ostream& out);

} // namespace corlane::host
