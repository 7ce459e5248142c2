#include "cormisc/transfer/outsidefiles/BusyBusyFiles.h"

#include "cordata/FaultInjector.h"
#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "framework/kits/FtpUpload.h"
#include "runtime/CsvField.h"
#include "runtime/DescriptorIo.h"
#include "runtime/FileReplacement.h"
#include "runtime/Strings.h"

#include <initializer_list>

namespace corlane::cormisc {

namespace {

// A header, then CR LF before each record.
class BusyBusyCsv {
public:
    explicit BusyBusyCsv(std::string header) : text_(std::move(header)) {}
    void add(std::initializer_list<std::string> values)
    {
        text_ += "\r\n";
        bool first = true;
        for (const std::string& value : values) {
            if (!first)
                text_ += ',';
            text_ += value;
            first = false;
        }
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

std::string busyBusyQuoted(std::string_view text) { return busyBusyCsvValue(text, true); }
std::string busyBusyPlain(std::string_view text) { return busyBusyCsvValue(text, false); }

std::string busyBusyEmployees(data::Session& session)
{
    BusyBusyCsv csv("EmpID,ExternalID,FirstName,LastName,MiddleName,Status");
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    if (employees.tryOpen() != 0)
        return csv.take();
    employees.clear();
    employees.setFirst(data::PREMP::KeyEmployeeName);
    while (employees.tryNext() == 0) {
        const data::PREMP::Record& employee = employees.rec();
        csv.add({std::to_string(employee.EmployeeID), busyBusyPlain(employee.ExternalID.str()),
                 busyBusyQuoted(employee.FirstName.str()), busyBusyQuoted(employee.LastName.str()),
                 busyBusyQuoted(employee.Middle.str()), std::to_string(employee.Status)});
    }
    return csv.take();
}

// The active jobs with their labour cost lines: each job's line once, before its cost lines; a
// job without a labour line is in neither file.
void busyBusyJobs(data::Session& session, std::string& jobsFile, std::string& costCodesFile)
{
    BusyBusyCsv jobs("JobID,JobName,Address1,Address2,City,State,Zip,Active,Closed");
    BusyBusyCsv costCodes("JobID,CostCode,CostType,GroupCode,FullCostCode,Description");
    data::Table<data::JCHEADER>& headers = session.access<data::JCHEADER>();
    data::Table<data::JCCOST>& costs = session.access<data::JCCOST>();
    if (headers.tryOpen() == 0 && costs.tryOpen() == 0) {
        headers.clear();
        headers.rec().Active = 1;
        headers.setPrefix(data::JCHEADER::KeyActiveJobID, 1);
        while (headers.tryNext() == 0) {
            const data::JCHEADER::Record job = headers.rec();
            bool listed = false;
            costs.clear();
            costs.rec().JobID = job.JobID;
            costs.setPrefix(data::JCCOST::KeyJobID, 1);
            while (costs.tryNext() == 0) {
                const data::JCCOST::Record& cost = costs.rec();
                if (cost.CostType != "L")
                    continue;
                if (!listed) {
                    jobs.add({busyBusyQuoted(job.JobID.str()), busyBusyQuoted(job.JobName.str()),
                              busyBusyQuoted(job.Address.str()), busyBusyQuoted(job.Address2.str()),
                              busyBusyQuoted(job.City.str()), busyBusyQuoted(job.State.str()),
                              busyBusyQuoted(job.Zip.str()), std::to_string(job.Active), std::to_string(job.Closed)});
                    listed = true;
                }
                costCodes.add({busyBusyQuoted(cost.JobID.str()), busyBusyQuoted(cost.CostCode.str()),
                               busyBusyQuoted(cost.CostType.str()), busyBusyQuoted(cost.GroupCode.str()),
                               busyBusyQuoted(cost.EntryMask.str()), busyBusyQuoted(cost.Description.str())});
            }
        }
    }
    jobsFile = jobs.take();
    costCodesFile = costCodes.take();
}

std::string busyBusyAccounts(data::Session& session)
{
    BusyBusyCsv csv("Account,Description");
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    if (accounts.tryOpen() != 0)
        return csv.take();
    accounts.clear();
    accounts.setFirst(data::GLMASTER::KeyAccount);
    while (accounts.tryNext() == 0)
        csv.add({busyBusyPlain(accounts.rec().AccountNumber.str()), busyBusyQuoted(accounts.rec().Description.str())});
    return csv.take();
}

} // namespace

std::string busyBusyCsvValue(std::string_view text, bool quoted)
{
    return csvField(clip(text), quoted);
}

std::vector<BusyBusyFile> busyBusyCsvFiles(data::Session& session)
{
    std::string jobs;
    std::string costCodes;
    busyBusyJobs(session, jobs, costCodes);
    return {
        {"Accounts.csv", busyBusyAccounts(session)},
        {"Employees.csv", busyBusyEmployees(session)},
        {"Jobs.csv", std::move(jobs)},
        {"CostCodes.csv", std::move(costCodes)},
    };
}

std::string uploadBusyBusyFiles(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                const BusyBusyFtpSite& site)
{
    kits::FtpUploadRequest request;
    request.host = clip(site.server);
    const bool anonymous = clip(site.user).empty();
    request.user = anonymous ? "anonymous" : clip(site.user);
    request.password = anonymous ? site.anonymousPassword : site.password;
    request.caFile = site.caFile;
    request.plainAllowed = site.plainAllowed;
    for (const std::string& name : names)
        request.files.emplace_back(folder / name, name);
    const kits::FtpUploadResult result = kits::ftpUpload(request);
    return result.failure;
}

bool writeBusyBusyFiles(const std::vector<BusyBusyFile>& files, const std::filesystem::path& folder,
                        std::string& failure)
{
    for (const BusyBusyFile& file : files) {
        FileReplacement replacement(folder / file.name);
        std::error_code error = replacement.create();
        if (!error)
            error = writeAll(replacement.descriptor(), file.bytes);
        if (!error)
            error = replacement.commit();
        if (error) {
            failure = error.message() + " Writing " + (folder / file.name).string();
            return false;
        }
        // Killed here, the files placed so far are whole and no work file is left.
        data::faultAtStep("BusyBusyFilePlaced");
    }
    return true;
}

} // namespace corlane::cormisc
