/*
 * Cuts the department out of the run's current account by position, using the segment lengths held
 * in the SYSTEMS buffer.
 */
#include "cormisc/posting/sources/receivables/GetDepartmentSegment.h"

#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

int GetDepartmentSegment(PostingRun& run)
{
    // Set first, so that every early return leaves "0" and not the department of an earlier
    // account.
    run.Department = "0";
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    if (setup.UseDepartments == 0)
        return 0;
    const int first = setup.AccountSegment1Length;
    const int second = setup.AccountSegment2Length;
    const int third = setup.AccountSegment3Length;
    const std::string account = run.CurrentAccount.str();
    if (static_cast<int>(account.size()) != first + second + third || account.empty() ||
        account.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    // With segment lengths 4, 2 and 3, account 123456789 gives "56" for 2 and "789" for 3.
    if (setup.DepartmentSegment == 2)
        run.Department = sub(account, first + 1, second);
    else if (setup.DepartmentSegment == 3)
        run.Department = sub(account, first + second + 1, third);
    return 0;
}

} // namespace corlane::cormisc
