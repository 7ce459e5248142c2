#pragma once
// Folder and file names that a company keeps in its rows: the bank's export folder of a cash
// account (GLBANK), the file an account reconciliation layout writes (JCLIMITS). A company's
// files belong in its own data folder, so a copied or restored company must write into its own
// folder, not into the one it was copied from:
//
//   - a name inside the data folder is stored relative to it ("Bank", "Bank/Checks1000.txt")
//     and read inside the data folder the company is open in;
//   - a full name that earlier versions stored is read the same way when it lies inside the
//     data folder it was stored in, which the company remembers (the setup record's
//     DataFolder, Company::storedPathsFolder()): "/old/place/Bank" of a company stored in
//     "/old/place" and open in "/new/place" is "/new/place/Bank", whether or not "/old/place"
//     is still there;
//   - any other full name (a bank's upload folder outside the company) is read as it stands.
//
// "Inside" is decided on the names alone, part by part, after "." and ".." are resolved:
// "/old/place2" does not lie inside "/old/place".

#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::data {

class Session;

// How `path` is stored for the company in `dataFolder`: relative to it when the path lies inside
// it ("." for the folder itself), as given otherwise.
std::string storedCompanyPath(const std::filesystem::path& dataFolder, const std::filesystem::path& path);

// The place that `stored` (trailing blanks aside) stands for in the company open in
// `dataFolder` whose full names were stored in `storedIn` (blank: not known); blank for blank.
std::filesystem::path companyPathOf(std::string_view stored, const std::filesystem::path& dataFolder,
                                    const std::filesystem::path& storedIn);

// The same for the company the session has open: its DATAPATH and its storedPathsFolder().
std::filesystem::path companyPathOf(Session& session, std::string_view stored);

} // namespace corlane::data
