/*
 * Builds the keys of a job and cost-code pair, describes the pair for its form and checks it.
 * codePairFromKey() supplies the From key to both the description and the check, so the two look
 * at the same job and code. The To side goes through jobCodeKey() with the session's COSTCODELEN
 * instead, since its code is held in compact form. The check reads journal lines for From and
 * budgets for To and stops at the first problem.
 */
#include "cormisc/utilities/moves/CodePairs.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/utilities/moves/MoveKeys.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

std::string codePairMask(const CodePair& pair)
{
    // The type keeps its one position even when blank, which holds the group apart from the code:
    // code 1510 with no type and group 10 gives "1510 10", while 1510 alone is clipped back to
    // "1510".
    return clip(std::string(pair.CQCodeFrom.clip()) + padTo(pair.CQTypeFrom.clip(), 1) +
                std::string(pair.CQGroupFrom.clip()));
}

std::string codePairFromKey(const CodePair& pair)
{
    // For a job-level code the key is just the padded job and that code; the type and group play
    // no part.
    if (jobLevelCode(pair.CQCodeFrom.clip()))
        return padTo(pair.CQJobFrom.clip(), 10) + std::string(JobLevelCode);
    // Each part before the group is padded to full width so that the next one starts at a fixed
    // place: with job 1001, code 1510, type L and group 10, the code starts at position 11, the
    // type is at 21 and the group starts at 22.
    return clip(padTo(pair.CQJobFrom.clip(), 10) + padTo(pair.CQCodeFrom.clip(), 10) + padTo(pair.CQTypeFrom.clip(), 1) +
                std::string(pair.CQGroupFrom.clip()));
}

namespace {

constexpr const char* CodePairNotFound = "Not Found";
constexpr std::size_t CodePairDescriptionWidth = 50;

std::string cutDescription(std::string_view text)
{
    return std::string(text.substr(0, std::min(CodePairDescriptionWidth, text.size())));
}

std::string jobName(data::Session& session, const FixedText& job)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (jobs.open() != 0)
        return CodePairNotFound;
    jobs.clear();
    jobs.rec().JobID = job;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0 ? cutDescription(jobs.rec().JobName.clip()) : CodePairNotFound;
}

// No value, rather than the not-found words, tells the caller that it may try another source.
std::optional<std::string> budgetDescription(data::Session& session, const std::string& key)
{
    data::Table<data::JCCOST>& budgets = session.access<data::JCCOST>();
    if (budgets.open() != 0)
        return std::nullopt;
    budgets.clear();
    budgets.rec().RecordID = key;
    if (budgets.tryFetch(data::JCCOST::KeyRecordID) != 0)
        return std::nullopt;
    return cutDescription(budgets.rec().Description.clip());
}

std::string companyCodeDescription(data::Session& session, const FixedText& code)
{
    data::Table<data::JCCODE>& codes = session.access<data::JCCODE>();
    if (codes.open() != 0)
        return CodePairNotFound;
    codes.clear();
    codes.rec().CostCode = code;
    return codes.tryFetch(data::JCCODE::KeyCostCode) == 0 ? cutDescription(codes.rec().DESCRIPTION.clip())
                                                          : CodePairNotFound;
}

} // namespace

CodePairDescriptions describeCodePair(data::Session& session, const CodePair& pair)
{
    const int length = session.globals().COSTCODELEN;
    CodePairDescriptions shown;
    shown.jobFrom = jobName(session, pair.CQJobFrom);
    shown.jobTo = jobName(session, pair.CQJobTo);
    shown.codeTo = budgetDescription(session, jobCodeKey(pair.CQJobTo.clip(), pair.CQCodeTo.clip(), length))
                       .value_or(CodePairNotFound);
    // The fallback covers a From code that has no budget row in its job. The To code gets none,
    // because checkCodePair() insists on a budget there and words from another table would hide
    // that it is absent.
    shown.codeFrom = budgetDescription(session, codePairFromKey(pair))
                         .value_or(companyCodeDescription(session, pair.CQCodeFrom));
    return shown;
}

std::optional<CodePairProblem> checkCodePair(data::Session& session, const CodePair& pair)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    data::Table<data::JCCOST>& budgets = session.access<data::JCCOST>();
    // A table that cannot be opened is reported on the From side with the session's error text,
    // before either key is looked up.
    if (lines.open() != 0 || budgets.open() != 0)
        return CodePairProblem{CodePairProblem::Side::From, "Invalid Job/Code From", session.errorText()};
    lines.clear();
    lines.rec().SubsidiaryCode = codePairFromKey(pair);
    lines.setPrefix(data::GLTRANS::KeySubsidiaryCode, 1);
    if (lines.tryNext() != 0)
        return CodePairProblem{CodePairProblem::Side::From, "Invalid Job/Code From",
                               "No transactions have been posted to Job " + std::string(pair.CQJobFrom.clip()) +
                                   ", |Cost Code " + std::string(pair.CQCodeFrom.clip()) +
                                   padTo(pair.CQTypeFrom.clip(), 1) + std::string(pair.CQGroupFrom.clip()) + "!"};
    budgets.clear();
    budgets.rec().RecordID = jobCodeKey(pair.CQJobTo.clip(), pair.CQCodeTo.clip(), session.globals().COSTCODELEN);
    if (budgets.tryFetch(data::JCCOST::KeyRecordID) != 0)
        return CodePairProblem{CodePairProblem::Side::To, "Invalid Job/Code To", "The Job/Code To is Invalid."};
    return std::nullopt;
}

} // namespace corlane::cormisc
