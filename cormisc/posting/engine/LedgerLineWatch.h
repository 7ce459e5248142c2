#pragma once
// What a run that wants to know of every ledger line PostGLTransLine tries to add hangs on its
// run frame (PostingRun::ledgerLineWatch): told after each try, with the line in the session's
// GLTRANS buffer (and, once added, as the data layer's current row) and the insert's answer.
// A run that hangs nothing there pays nothing but the test for it.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class LedgerLineWatch {
public:
    // `code` is the insert's answer: 0 when the line was added.
    virtual void lineWritten(data::Session& session, int code) = 0;

protected:
    ~LedgerLineWatch() = default;
};

} // namespace corlane::cormisc
