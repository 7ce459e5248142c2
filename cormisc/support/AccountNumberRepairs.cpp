#include "cormisc/support/AccountNumberRepairs.h"

#include "cordata/Globals.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cormisc/support/RepairWalks.h"

#include <cstddef>

namespace corlane::cormisc {

namespace {

constexpr std::size_t StoredAccountNumberLength = 12;

int companyAccountLength(data::Session& session)
{
    int length = 0;
    for (const std::uint8_t segment : session.globals().ACCNUMLEN)
        length += segment;
    return length;
}

template <class T>
RowVerdict padShortAccountNumber(data::Session& session, typename T::Record& row)
{
    const std::string number(row.AccountNumber.clip());
    const std::string padded = accountNumberPaddedToLength(number, companyAccountLength(session));
    if (padded == number)
        return RowVerdict::Leave;
    row.AccountNumber = padded;
    return RowVerdict::Write;
}

std::string accountLengthCompletionText(const RepairTally& tally)
{
    if (tally.fixed > 0)
        return "The program has found and fixed " + std::to_string(tally.fixed) + " records.";
    return "The program did not find any records in need of repair.";
}

RepairDescriptor buildAccountNumberLengthRepair()
{
    RepairDescriptor repair;
    repair.title = "52. Check Integrity of GL Account Number Length";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Confirm Repairing GLTrans AND PRDetail Files";
    repair.confirmation.text = "This procedure will inspect the GLTrans and PRDetail files to see.|if there are GL "
                               "Account numbers that do not have enough digits.|If any are found, the system will "
                               "add enough zeroes to the end|of the number to make them the right length.|Are you "
                               "sure you want to proceed?";
    repair.taken = {&data::GLTRANS::def(), &data::PRDETAIL::def()};
    repair.walks = {
        repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", padShortAccountNumber<data::GLTRANS>),
        repairWalkInFileOrder<data::PRDETAIL>(" Saving PRDetail", padShortAccountNumber<data::PRDETAIL>),
    };
    repair.completion.form = RepairCompletion::Form::Result;
    repair.completion.text = accountLengthCompletionText;
    return repair;
}

} // namespace

std::string accountNumberPaddedToLength(std::string_view number, int accountLength)
{
    std::string padded(number.substr(0, number.find_last_not_of(' ') + 1));
    if (padded.empty() || accountLength <= 0)
        return padded;
    const std::size_t wanted = static_cast<std::size_t>(accountLength) < StoredAccountNumberLength
                                   ? static_cast<std::size_t>(accountLength)
                                   : StoredAccountNumberLength;
    if (padded.size() < wanted)
        padded.append(wanted - padded.size(), '0');
    return padded;
}

const RepairDescriptor& accountNumberLengthRepair()
{
    static const RepairDescriptor repair = buildAccountNumberLengthRepair();
    return repair;
}

} // namespace corlane::cormisc
