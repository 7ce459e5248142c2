/*
 * Builds display lines from an employee row: the listed name, the address lines and the e-mail
 * choices. The functions read nothing but the row they are given. Stored fields are clipped before
 * they are tested or joined, so a field of blanks counts as empty.
 */
#include "cormisc/overview/payroll/PayrollNames.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string employeeListName(const data::PREMP::Record& employee)
{
    const std::string first = clip(employee.FirstName.str());
    const std::string last = clip(employee.LastName.str());
    const std::string middle = clip(employee.Middle.str());
    const std::string full = employee.FullName.str();
    const std::string initial = middle.empty() ? std::string(" ") : middle.substr(0, 1);
    std::string name;
    // For "John Q. Smith" the first seven characters equal "John Q.", so the name is rebuilt from
    // its parts as "Smith, John Q.". A full name that starts differently is split at the last name
    // instead.
    if (full.substr(0, first.size() + 3) == first + " " + initial + ".") {
        name = last + ", " + first + (middle.empty() ? std::string() : " " + middle.substr(0, 1) + ".");
    } else {
        const std::size_t at = last.empty() ? std::string::npos : full.find(last);
        // A full name already written last name first ("Smith, John Q.", as the start-up wizard
        // writes it) holds nothing before the last name: shown as it stands, not as "Smith, ".
        if (at == 0 && clip(full).size() > last.size())
            name = clip(full);
        else
            name = last + ", " + (at == std::string::npos ? std::string() : full.substr(0, at));
    }
    // The listed name is at most 40 characters; anything longer is cut off.
    return name.substr(0, 40);
}

std::string employeeCityLine(const data::PREMP::Record& employee)
{
    const std::string city = clip(employee.City.str());
    if (!city.empty())
        return city + ", " + clip(employee.State.str()) + "  " + clip(employee.Zip.str());
    // The state as stored, then the zip, moved to the left when the state is blank.
    const std::string line = left(employee.State.str(), 2) + "  " + clip(employee.Zip.str());
    const std::size_t start = line.find_first_not_of(' ');
    // With both state and zip blank the line is empty rather than a run of blanks.
    return start == std::string::npos ? std::string() : line.substr(start);
}

std::array<std::string, 3> employeeAddressBlock(const data::PREMP::Record& employee)
{
    std::array<std::string, 3> lines;
    std::size_t next = 0;
    for (const std::string& line : {clip(employee.Address1.str()), clip(employee.Address2.str())})
        if (!line.empty())
            lines[next++] = line;
    // At most two address lines come before this one, so the index is 2 at the highest and stays
    // inside the array. With only the second address filled, it moves to the top and the city line
    // comes next.
    lines[next] = employeeCityLine(employee);
    return lines;
}

EmployeeEmailChoice employeeEmailChoice(const data::PREMP::Record& employee)
{
    const std::string first = clip(employee.Email.str());
    const std::string second = clip(employee.Email2.str());
    const bool firstValid = first.find('@') != std::string::npos;
    const bool secondValid = second.find('@') != std::string::npos;
    if (firstValid && secondValid)
        return {2, first, second};
    if (firstValid)
        return {1, first, {}};
    // A single valid address is returned in the first place even when it came from the second
    // field, so with a count of 1 the caller reads only the first.
    if (secondValid)
        return {1, second, {}};
    return {};
}

std::string employeeEmailRecipient(const data::PREMP::Record& employee, const std::string& address)
{
    return "Email to " + clip(employee.FullName.str()) + " <" + clip(address) + ">";
}

} // namespace corlane::cormisc
