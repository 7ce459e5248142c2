#pragma once
// The writer of "GLAccounts" sources: each new account of the file joins the chart of accounts
// with one zero balance row per fiscal period; accounts that exist are left alone.

#include "cormisc/transfer/import/ImportWriter.h"

#include <string>

namespace corlane::cormisc {

class ImportGLAccounts : public ImportWriter {
public:
    RowOutcome write(ImportRun& run, const ImportRow& row) override;
};

// A Y/N column is yes unless its letter is "N", "0" or blank.
bool importYes(const std::string& letter);

} // namespace corlane::cormisc
