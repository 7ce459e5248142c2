#pragma once
// The debug trace: lines for whoever diagnoses the program, not for its user. The library writes
// them to standard error; a test puts a sink of its own in place to read them.

#include <string_view>

namespace corlane::cormisc {

class DebugTrace {
public:
    virtual ~DebugTrace() = default;
    virtual void write(std::string_view line) = 0;
};

class StandardErrorTrace : public DebugTrace {
public:
    void write(std::string_view line) override;
};

} // namespace corlane::cormisc
