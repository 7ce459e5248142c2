#include "cordata/SettableGlobals.h"

#include "cordata/Globals.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace corlane::data {

namespace {

struct Target {
    Globals& globals;
    ThreadGlobals& thread;
};

// Sets a global from its text; answers what is wrong with the text, blank when it was taken.
using Setter = std::function<std::string(const Target& target, std::string_view name, std::string_view value)>;

template <class Owner>
Owner& owner(const Target& target)
{
    if constexpr (std::is_same_v<Owner, Globals>)
        return target.globals;
    else
        return target.thread;
}

template <class Owner, int Width>
Setter text(String<Width> Owner::*member)
{
    return [member](const Target& target, std::string_view name, std::string_view value) -> std::string {
        if (characterCount(value) > Width)
            return std::string(name) + " holds at most " + std::to_string(Width) + " characters";
        owner<Owner>(target).*member = value;
        return {};
    };
}

template <class Number>
std::optional<Number> wholeNumber(std::string_view value)
{
    const std::string trimmed = clip(value.substr(std::min(value.find_first_not_of(' '), value.size())));
    Number number{};
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
    if (error != std::errc() || stop != end || trimmed.empty())
        return std::nullopt;
    return number;
}

template <class Owner, class Number>
Setter whole(Number Owner::*member)
{
    return [member](const Target& target, std::string_view name, std::string_view value) -> std::string {
        const std::optional<Number> number = wholeNumber<Number>(value);
        if (!number)
            return std::string(name) + " takes a whole number from " +
                   std::to_string(+std::numeric_limits<Number>::min()) + " to " +
                   std::to_string(+std::numeric_limits<Number>::max());
        owner<Owner>(target).*member = *number;
        return {};
    };
}

template <class Owner, int Digits, int Places>
Setter decimal(FixedDecimal<Digits, Places> Owner::*member)
{
    return [member](const Target& target, std::string_view name, std::string_view value) -> std::string {
        std::optional<Decimal> number;
        try {
            number = Decimal::parse(value);
        } catch (const DecimalOverflow&) {
            number.reset();
        }
        if (!number || !number->fits(Digits, Places))
            return std::string(name) + " takes a number of at most " + std::to_string(Digits - Places) +
                   " digits before the point and " + std::to_string(Places) + " after it";
        owner<Owner>(target).*member = *number;
        return {};
    };
}

struct SettableGlobal {
    std::string_view name;
    Setter set;
};

// The member's own name is the global's name, so the two cannot drift apart.
#define PROGRAM_GLOBAL(kind, member) SettableGlobal{#member, kind(&Globals::member)}
#define THREAD_GLOBAL(kind, member) SettableGlobal{#member, kind(&ThreadGlobals::member)}

const std::vector<SettableGlobal>& settableGlobals()
{
    static const std::vector<SettableGlobal> globals{
        // Texts
        PROGRAM_GLOBAL(text, USERID),
        PROGRAM_GLOBAL(text, COMPANYNAME),
        PROGRAM_GLOBAL(text, COMPANYID),
        PROGRAM_GLOBAL(text, DATAPATH),
        PROGRAM_GLOBAL(text, CONTROLPATH),
        PROGRAM_GLOBAL(text, INIPATH),
        PROGRAM_GLOBAL(text, PDFPATH),
        PROGRAM_GLOBAL(text, APPDATAFOLDER),
        PROGRAM_GLOBAL(text, GLO_TEMPPATH),
        PROGRAM_GLOBAL(text, GNAME),
        PROGRAM_GLOBAL(text, COUNTRY),
        PROGRAM_GLOBAL(text, CURRENTFPLABEL),
        PROGRAM_GLOBAL(text, SELECTEDFPLABEL),
        PROGRAM_GLOBAL(text, UDCOSTTYPEL),
        PROGRAM_GLOBAL(text, UDCOSTTYPEM),
        PROGRAM_GLOBAL(text, UDCOSTTYPES),
        PROGRAM_GLOBAL(text, UDCOSTTYPEE),
        PROGRAM_GLOBAL(text, UDCOSTTYPEG),
        PROGRAM_GLOBAL(text, UDCOSTTYPE),
        PROGRAM_GLOBAL(text, GLO_SUPERINTENDENTTITLE),
        PROGRAM_GLOBAL(text, GLO_PROJECTMANAGERTITLE),
        PROGRAM_GLOBAL(text, CTYPEFACE),
        PROGRAM_GLOBAL(text, REPORTFILTER),
        PROGRAM_GLOBAL(text, JOBFIELD),
        PROGRAM_GLOBAL(text, ACCOUNTFIELD),
        PROGRAM_GLOBAL(text, EQUIPFIELD),
        PROGRAM_GLOBAL(text, CODETYPEGROUPFIELD),
        PROGRAM_GLOBAL(text, GLTRANSDESC),
        PROGRAM_GLOBAL(text, BADTYPE),
        PROGRAM_GLOBAL(text, MOD_Request),
        PROGRAM_GLOBAL(text, MOD_Response),
        PROGRAM_GLOBAL(text, DDCASHACCOUNT),
        PROGRAM_GLOBAL(text, CONFIRMATIONNO),
        PROGRAM_GLOBAL(text, PDFFILENAME),
        PROGRAM_GLOBAL(text, MM_TOADDRESS),
        PROGRAM_GLOBAL(text, MM_TONAME),
        PROGRAM_GLOBAL(text, MM_SUBJECT),
        PROGRAM_GLOBAL(text, REPORTFOOTERMESSAGE),
        PROGRAM_GLOBAL(text, GLO_OWNER),
        THREAD_GLOBAL(text, GCALCReturnField),
        // Decimals
        PROGRAM_GLOBAL(decimal, REVISIONLEVEL),
        PROGRAM_GLOBAL(decimal, DECIMALVARIABLE),
        // Longs (dates are day numbers)
        PROGRAM_GLOBAL(whole, CURRENTFISCALPERIOD),
        PROGRAM_GLOBAL(whole, SELECTEDFISCALPERIOD),
        PROGRAM_GLOBAL(whole, CBOXCOLOR),
        PROGRAM_GLOBAL(whole, CTEXTCOLOR),
        PROGRAM_GLOBAL(whole, CFONTSTYLE),
        PROGRAM_GLOBAL(whole, CFONTSIZE),
        PROGRAM_GLOBAL(whole, JCLIMITID),
        PROGRAM_GLOBAL(whole, GLOBALREPORTLIMIT),
        PROGRAM_GLOBAL(whole, GLOBALDATE),
        PROGRAM_GLOBAL(whole, OFFSETDATE),
        PROGRAM_GLOBAL(whole, LATESTJOURNALNO),
        PROGRAM_GLOBAL(whole, REPORTTITLECOLOR),
        PROGRAM_GLOBAL(whole, REPORTSHADINGCOLOR),
        PROGRAM_GLOBAL(whole, REPORTFOOTERCOLOR),
        PROGRAM_GLOBAL(whole, GLO_LISTBOXGREENBAR),
        PROGRAM_GLOBAL(whole, MAXHEIGHT),
        PROGRAM_GLOBAL(whole, STARTX),
        PROGRAM_GLOBAL(whole, STARTY),
        PROGRAM_GLOBAL(whole, GLO_EASYAUTOENTRY),
        PROGRAM_GLOBAL(whole, WE_CantCloseNow),
        // Bytes
        PROGRAM_GLOBAL(whole, COSTCODELEN),
        PROGRAM_GLOBAL(whole, JOBIDLEN),
        PROGRAM_GLOBAL(whole, MULTIUSER),
        PROGRAM_GLOBAL(whole, GLO_CURRENCY),
        PROGRAM_GLOBAL(whole, BACKUPTYPE),
        PROGRAM_GLOBAL(whole, EXECPR),
        PROGRAM_GLOBAL(whole, GLREADONLY),
        PROGRAM_GLOBAL(whole, MULTIPLESTATEMENTS),
        PROGRAM_GLOBAL(whole, NOSTARTUPWIZARD),
        PROGRAM_GLOBAL(whole, DEPARTMENTSEGMENT),
        PROGRAM_GLOBAL(whole, TRACKPREMIUM),
        PROGRAM_GLOBAL(whole, CSPECIFICCOLOR),
        PROGRAM_GLOBAL(whole, PREVIEWPOSTINGREPORTS),
        PROGRAM_GLOBAL(whole, SEPARATEPOSTINGREPORTS),
        PROGRAM_GLOBAL(whole, PREVIEWCONFIRMATION),
        PROGRAM_GLOBAL(whole, PREVIEWCHECKS),
        PROGRAM_GLOBAL(whole, MULTIPLEPOSTINGS),
        PROGRAM_GLOBAL(whole, ADVISEPOSTING),
        PROGRAM_GLOBAL(whole, ADVISERESTORE),
        PROGRAM_GLOBAL(whole, FORCEPAYCHECKS),
        PROGRAM_GLOBAL(whole, POSTTYPE),
        PROGRAM_GLOBAL(whole, PERMISSIONGRANTED),
        PROGRAM_GLOBAL(whole, POSTINGREPORTERRORDETAIL),
        PROGRAM_GLOBAL(whole, BILLABLE),
        PROGRAM_GLOBAL(whole, EMAILME),
        PROGRAM_GLOBAL(whole, GLO_PRINTPREVIEW),
        PROGRAM_GLOBAL(whole, GLO_PREVIEWZOOM),
        PROGRAM_GLOBAL(whole, PRESERVEWINDOWLOCATIONS),
        PROGRAM_GLOBAL(whole, GLO_CONFIRMCANCEL),
        PROGRAM_GLOBAL(whole, GLO_RECORDCOUNTS),
        PROGRAM_GLOBAL(whole, OPENMAX),
        PROGRAM_GLOBAL(whole, GLO_AUDIBLEBEEPS),
        PROGRAM_GLOBAL(whole, GLO_LOGUSERACTIVITY),
        PROGRAM_GLOBAL(whole, CLOSEALL),
        PROGRAM_GLOBAL(whole, OVCALCINPROGRESS),
        PROGRAM_GLOBAL(whole, TIMERBYTE),
        PROGRAM_GLOBAL(whole, WE_MustClose),
        THREAD_GLOBAL(whole, GLOBALREQUEST),
        THREAD_GLOBAL(whole, GLOBALRESPONSE),
        THREAD_GLOBAL(whole, VCRREQUEST),
        THREAD_GLOBAL(whole, MOD_StripProceed),
    };
    return globals;
}

#undef PROGRAM_GLOBAL
#undef THREAD_GLOBAL

// "glo:printpreview" and "GLO_PRINTPREVIEW" are one name.
std::string comparable(std::string_view name)
{
    std::string key = upper(name);
    std::replace(key.begin(), key.end(), ':', '_');
    return key;
}

} // namespace

bool setGlobal(Globals& globals, ThreadGlobals& thread, std::string_view name, std::string_view value,
               std::string& errorText)
{
    const std::string wanted = comparable(name);
    for (const SettableGlobal& global : settableGlobals()) {
        if (comparable(global.name) != wanted)
            continue;
        errorText = global.set(Target{globals, thread}, global.name, value);
        return errorText.empty();
    }
    errorText = "there is no global named " + std::string(name) + " that can be set";
    return false;
}

} // namespace corlane::data
