#pragma once
// Collects the generator's error messages, each with the file and line it concerns, so that one
// run reports every fault of every declaration at once.

#include "cordata/gen/TableModel.h"

#include <ostream>
#include <string>
#include <vector>

namespace corlane::tablegen {

class Diagnostics {
public:
    void error(const SourcePlace& where, std::string message);
    bool empty() const { return messages_.empty(); }
    // "file:line: error: message", one a line, in the order they were found.
    void print(std::ostream& out) const;

private:
    std::vector<std::string> messages_;
};

} // namespace corlane::tablegen
