/*
 * Holds the chain's shared values in one static, built on first call.
 */
#include "cormisc/postingreports/PostingReportModule.h"

namespace corlane::cormisc {

PostingReportModule& postingReportModule()
{
    static PostingReportModule module;
    return module;
}

} // namespace corlane::cormisc
