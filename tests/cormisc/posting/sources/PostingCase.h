#pragma once
// A posting case kept as data: a folder under tests/fixtures/postings/ with its case.ini, the
// rows it loads (in/) and what the posting must leave (expected/). This header reads a case and
// makes the test company of its posting type; PostingCasesTest runs them. The folder's README.md
// tells how to write a case.

#include "cormisc/posting/sources/equipment/EquipmentPostingCompany.h"
#include "cormisc/posting/sources/generaljournal/GeneralJournalCompany.h"
#include "cormisc/posting/inventory/InventoryPostingCompany.h"
#include "cormisc/posting/sources/jobclose/JobCloseCompany.h"
#include "cormisc/posting/sources/payables/APRunCompany.h"

#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline std::filesystem::path postingCasesFolder()
{
    return std::filesystem::path(CORLANE_TEST_FIXTURES) / "postings";
}

// The case folders (those holding a case.ini) below the cases' folder, as relative paths in
// name order: "generaljournal/AJobCostLine".
inline std::vector<std::string> postingCaseNames()
{
    std::vector<std::string> names;
    const std::filesystem::path root = postingCasesFolder();
    if (!std::filesystem::is_directory(root))
        return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().filename() == "case.ini")
            names.push_back(entry.path().parent_path().lexically_relative(root).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// One message box the posting shows: a text it must contain and the button that answers it.
struct CaseAnswer {
    std::string text;
    std::string button;
};

struct PostingCase {
    std::uint8_t postType = 0;
    std::vector<std::int32_t> tags;
    std::vector<std::pair<std::string, std::string>> globals; // name, value
    std::vector<CaseAnswer> answers;
    std::set<std::string> leftOut; // "TABLE.FIELD", upper-cased
};

// Reads case.ini; false with `errorText` for a value it cannot take.
inline bool readPostingCase(const std::filesystem::path& folder, PostingCase& posting, std::string& errorText)
{
    const IniFile ini(folder / "case.ini");
    const long type = ini.getInt("posting", "type", 0);
    if (type <= 0 || type > 255) {
        errorText = "case.ini: [posting] type must name the posting type";
        return false;
    }
    posting.postType = static_cast<std::uint8_t>(type);
    std::istringstream tags(ini.get("posting", "tags"));
    for (std::int32_t tag = 0; tags >> tag;)
        posting.tags.push_back(tag);
    if (!tags.eof()) {
        errorText = "case.ini: [posting] tags must be whole numbers";
        return false;
    }
    for (const std::string& name : ini.keys("globals"))
        posting.globals.emplace_back(name, ini.get("globals", name));
    for (const std::string& key : ini.keys("answers")) {
        const std::string value = ini.get("answers", key);
        const std::size_t colon = value.find(": ");
        if (colon == std::string::npos) {
            errorText = "case.ini: answer " + key + " must read \"Button: text of the message\"";
            return false;
        }
        posting.answers.push_back({value.substr(colon + 2), value.substr(0, colon)});
    }
    std::istringstream leftOut(ini.get("expected", "ignore"));
    for (std::string column; leftOut >> column;)
        posting.leftOut.insert(upper(column));
    // The run's id names its run-log lines: the file system chose it when the run began.
    posting.leftOut.insert("CONVERTLOG.RUNID");
    return true;
}

// The test company of a posting type and the way its posting is run.
class CaseCompany {
public:
    virtual ~CaseCompany() = default;
    virtual SourceRoutineCompany& company() = 0;
    virtual void post() = 0;
};

template <class Company>
class CaseCompanyOf : public CaseCompany {
public:
    explicit CaseCompanyOf(std::uint8_t postType) : postType_(postType) {}
    SourceRoutineCompany& company() override { return company_; }
    void post() override
    {
        if constexpr (std::is_same_v<Company, JobCloseCompany>)
            company_.postJobs(postType_);
        else if constexpr (std::is_same_v<Company, InventoryPostingCompany>)
            company_.post(postType_);
        else
            company_.post();
    }

private:
    Company company_;
    std::uint8_t postType_;
};

// nullptr for a posting type that has no case company yet.
inline std::unique_ptr<CaseCompany> caseCompanyFor(std::uint8_t postType)
{
    switch (postType) {
    case PostType::GeneralLedger: return std::make_unique<CaseCompanyOf<GeneralJournalCompany>>(postType);
    case PostType::Equipment: return std::make_unique<CaseCompanyOf<EquipmentPostingCompany>>(postType);
    case PostType::JobClose:
    case PostType::JobReopen: return std::make_unique<CaseCompanyOf<JobCloseCompany>>(postType);
    case PostType::InventoryTickets:
    case PostType::InventoryAdjustments: return std::make_unique<CaseCompanyOf<InventoryPostingCompany>>(postType);
    case PostType::APInvoices: return std::make_unique<CaseCompanyOf<APRunCompany>>(postType);
    default: return nullptr;
    }
}

} // namespace corlane::cormisc::testing
