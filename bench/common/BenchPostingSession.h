#pragma once
// The session of a posting benchmark's company as the posting dialog leaves it: user ABC,
// four-digit accounts, `postedPeriod` chosen among periods 1 to `lastPeriod`, the PDFs in the
// run folder's "pdf", and a fixed day and clock.

#include "bench/common/BenchLedgerSetup.h"

#include "cordata/Company.h"
#include "cordata/Globals.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Dates.h"
#include "runtime/FixedRuntimeContext.h"

#include <cstdint>
#include <filesystem>

namespace corlane::cormisc::bench {

inline void preparePostingSession(data::Globals& globals, FixedRuntimeContext& context, PostingModule& module,
                                  const std::filesystem::path& root, const data::CompanyFolders& folders,
                                  std::uint8_t postType, int postedPeriod, int lastPeriod)
{
    std::filesystem::create_directories(root / "pdf");
    globals.USERID = "ABC";
    globals.ACCNUMLEN = {4, 0, 0};
    globals.SELECTEDFISCALPERIOD = postedPeriod;
    globals.SELECTEDFPLABEL = benchPeriodLabel(postedPeriod);
    globals.POSTTYPE = postType;
    globals.DATAPATH = folders.data.string();
    globals.INIPATH = folders.data.string();
    globals.PDFPATH = (root / "pdf").string();
    globals.COMPANYNAME = "Benchmark Contracting";
    context.setToday(makeDate(11, 5, 2024));
    context.setClock(makeTime(14, 7, 33));
    module.HighestFiscalPeriod = static_cast<std::uint16_t>(lastPeriod);
    module.LowestFiscalPeriod = 1;
    module.EFFECTIVEDATE = makeDate(11, 4, 2024);
}

} // namespace corlane::cormisc::bench
