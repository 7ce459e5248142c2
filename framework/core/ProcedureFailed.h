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
    // stored"). `saved`: what the procedure had saved for good before it failed, in a few words
    // ("the records 1 Customer Record, 2 Vendor Records"); empty when it saved nothing, so that
    // a caller can tell a failure that changed nothing from one that left part of the work done.
    explicit ProcedureFailed(const std::string& what, std::string saved = {});
    ~ProcedureFailed() override;

    const std::string& saved() const { return saved_; }

private:
    std::string saved_;
};

} // namespace corlane::fw
