#include "cormisc/utilities/logtools/DocumentArchiveRepair.h"

#include "cordata/Session.h"
#include "cormisc/utilities/logtools/RestoreRight.h"
#include "framework/kits/ZipRepair.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

void documentRepairMessage(data::Session& session, const char* caption, std::string text, MessageIcon icon)
{
    Message message;
    message.caption = caption;
    message.text = std::move(text);
    message.icon = icon;
    session.context().messages().ask(message);
}

} // namespace

const std::vector<DocumentModule>& documentModules()
{
    static const std::vector<DocumentModule> modules{
        {"Accounts Payable", "APDoc"}, {"Accounts Receivable", "ARDoc"}, {"Gridmark", "GMDoc"},
        {"Equipment Costing", "EQDoc"}, {"General Ledger", "GLDoc"},    {"Inventory", "INDoc"},
        {"Job Costing", "JCDoc"},       {"Payroll", "PRDoc"},           {"Purchase Order", "PODoc"},
        {"Sales Order", "SODoc"},       {"Envelopes/Labels", "ENDoc"}};
    return modules;
}

bool repairDocumentArchive(data::Session& session, std::string_view baseName)
{
    const std::string base = clip(baseName);
    if (base.empty()) {
        documentRepairMessage(session, "No Module Selected", "Please select a module.", MessageIcon::Information);
        return false;
    }
    bool known = false;
    for (const DocumentModule& module : documentModules())
        known = known || base == module.baseName;
    const fs::path archive = fs::path(clip(session.globals().DATAPATH.str())) / (base + ".tps");
    std::error_code error;
    if (!known || !fs::is_regular_file(archive, error)) {
        documentRepairMessage(session, "File Not Found", "No attachments exist for this module.",
                              MessageIcon::Information);
        return false;
    }
    if (!userMayRestore(session, "Document File Recovery"))
        return false;
    kits::ZipRepairResult result;
    if (const int code = kits::repairZipArchive(archive, result); code < 0) {
        documentRepairMessage(session, "Document File Repair Unsuccessful",
                              "Error number " + std::to_string(code) + " has been encountered while|" +
                                  "attempting to repair this document file.|" + "The repair did not succeed.",
                              MessageIcon::Cross);
        return false;
    }
    std::string text = "The document file has been successfully repaired.";
    if (!result.dropped.empty())
        text += "||" + std::to_string(result.dropped.size()) + " damaged document(s) could not be kept.";
    documentRepairMessage(session, "Document File Repair Complete", text, MessageIcon::Tick);
    return true;
}

} // namespace corlane::cormisc
