#include "host/ContextGlobals.h"

#include "cordata/Globals.h"
#include "runtime/Strings.h"

#include <cctype>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace corlane::host {

namespace {

// Defaults for what the setup record does not hold (yet).
constexpr std::uint8_t DefaultCodeLength = 10; // cost codes and job ids are kept in 10 characters
constexpr std::uint8_t DefaultAccountLength = 4;
constexpr std::int32_t NoReportColor = -1;

std::uint8_t orDefault(std::uint8_t value, std::uint8_t fallback)
{
    return value != 0 ? value : fallback;
}

// A company id of five characters from the data folder's name ("corlane-demo" gives "CORLA").
std::string companyIdOf(const std::filesystem::path& dataFolder)
{
    std::filesystem::path folder = dataFolder;
    if (folder.filename().empty())
        folder = folder.parent_path();
    return upper(sub(folder.filename().string(), 1, 5));
}

} // namespace

std::filesystem::path pdfFolder(const std::filesystem::path& dataFolder)
{
    return dataFolder / "PDF";
}

std::filesystem::path iniFolder(const CompanyContext& context)
{
    return context.controlFolder;
}

void loadContextGlobals(data::Globals& globals, const CompanyContext& context, const data::SYSTEMS::Record& setup)
{
    globals.GNAME = "Corlane";
    // Every company may be open on several stations at once (NETUSER), so a posting that
    // cannot take its tables says another station holds them.
    globals.MULTIUSER = 1;
    globals.USERID = context.userId;
    globals.COMPANYNAME = setup.CompanyName.clip();
    globals.COMPANYID = companyIdOf(context.dataFolder);
    globals.DATAPATH = context.dataFolder.string();
    globals.CONTROLPATH = context.controlFolder.string();
    globals.INIPATH = iniFolder(context).string();
    globals.PDFPATH = pdfFolder(context.dataFolder).string();
    globals.APPDATAFOLDER = context.appDataFolder.string();

    const auto period = static_cast<std::int32_t>(setup.CurrentFiscalPeriod.toInt());
    globals.CURRENTFISCALPERIOD = period;
    globals.SELECTEDFISCALPERIOD = period;
    globals.CURRENTFPLABEL = setup.CurrentFPLabel.clip();
    globals.SELECTEDFPLABEL = setup.CurrentFPLabel.clip();

    globals.COSTCODELEN = orDefault(setup.COSTCODEDIGITS, DefaultCodeLength);
    globals.JOBIDLEN = orDefault(setup.JOBNUMBERDIGITS, DefaultCodeLength);
    // Only the first segment is needed: an account of one segment leaves the others 0.
    globals.ACCNUMLEN = {orDefault(setup.AccountSegment1Length, DefaultAccountLength),
                         setup.AccountSegment2Length, setup.AccountSegment3Length};

    // The company's own names of the cost types are not kept anywhere yet: the suite's names.
    globals.UDCOSTTYPEL = "Labor";
    globals.UDCOSTTYPEM = "Material";
    globals.UDCOSTTYPES = "Subcontract";
    globals.UDCOSTTYPEE = "Equipment";
    globals.UDCOSTTYPEG = "General";
    globals.UDCOSTTYPE = "Burden";

    globals.GLO_CURRENCY = setup.Currency;
    globals.DEPARTMENTSEGMENT = setup.DepartmentSegment;
    globals.NOSTARTUPWIZARD = setup.NOSTARTUPWIZARD;
    globals.PREVIEWPOSTINGREPORTS = setup.PreviewPostingReports;
    globals.MULTIPLESTATEMENTS = setup.MultipleStatements;

    // The user's report colours are not kept anywhere yet: black titles and footers and no
    // shading box, since a box in colour 0 would cover the report's title in black.
    globals.REPORTSHADINGCOLOR = NoReportColor;
}

std::string loginUserId()
{
    std::string login;
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name != nullptr)
        login = user->pw_name;
    else if (const char* name = std::getenv("USER"); name != nullptr)
        login = name;
    std::string letters;
    for (char c : login)
        if (std::isalpha(static_cast<unsigned char>(c)) && letters.size() < 3)
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return letters.empty() ? "USR" : letters;
}

} // namespace corlane::host
