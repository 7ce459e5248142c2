#pragma once
// The failure of an exported procedure that has already told its user why (its message was
// shown): a document that was not stored, a right the user lacks. The procedure throws it so
// that whoever called it by name can tell a failure from a run to its end: `corlane call` ends
// with a status other than 0, and the main window's menu shows nothing more, since the user
// has read the reason. Callers inside the library use the procedure's own function, which
// answers an error code instead.

#include <stdexcept>
#include <string>

namespace corlane::fw {

class ProcedureFailed : public std::runtime_error {
public:
    // `what`: the failure in a few words, for a caller that prints it ("the document was not
    // stored").
    explicit ProcedureFailed(const std::string& what);
    ~ProcedureFailed() override;
};

} // namespace corlane::fw
