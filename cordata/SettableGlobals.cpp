/*
 * Pairs the name of a global with functions that set it from text and print it, and looks globals
 * up by name in that one table. Helpers such as text, whole and decimal turn a pointer to a member
 * into a GlobalAccess, so the table holds accessors and no values. setGlobal and printGlobal find
 * an entry through findGlobal, wrap the caller's two structures in a Target or a Source, and run
 * the stored function on them. A setter answers with text, where blank means the value was stored.
 * The table is built on first use and then shared by later calls.
 */
#include "cordata/SettableGlobals.h"

#include "cordata/Globals.h"
#include "cordata/QueueEntryText.h"
#include "cordata/ValueText.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace corlane::data {

namespace {

// The writable pair a setter works on. It holds references only, so it lives no longer than the
// call that builds it, and the caller keeps both structures.
struct Target {
    Globals& globals;
    ThreadGlobals& thread;
};

// The same pair for a reader, const so that printing cannot change a global.
struct Source {
    const Globals& globals;
    const ThreadGlobals& thread;
};

// Sets a global from its text; answers what is wrong with the text, blank when it was taken.
using Setter = std::function<std::string(const Target& target, std::string_view name, std::string_view value)>;
// The global's printed lines.
using Reader = std::function<std::string(const Source& source, std::string_view name)>;

// How a global is set (no setter: it cannot be set by name) and read.
struct GlobalAccess {
    // Empty for a read-only global. It must be tested before it is called, since calling an empty
    // std::function throws.
    Setter set;
    // Filled in by each helper below, so it is called without a test.
    Reader read;
};

// Picks the structure that a member pointer belongs to, at compile time. An Owner other than
// Globals gets the thread's structure. The holder is taken as const, yet a Target still yields a
// writable object, because constness of a struct does not reach through its reference members; a
// Source yields a const one.
template <class Owner, class Holder>
auto& owner(const Holder& holder)
{
    if constexpr (std::is_same_v<Owner, Globals>)
        return holder.globals;
    else
        return holder.thread;
}

// "NAME = VALUE"
std::string valueLine(std::string_view name, const std::string& value)
{
    return std::string(name) + " = " + value + "\n";
}

// Access to a fixed-width text. Owner and Width are both deduced from the member pointer, so the
// limit checked is the declared width of the member itself.
template <class Owner, int Width>
GlobalAccess text(String<Width> Owner::*member)
{
    // The member pointer is captured by value because the lambda outlives this function: it stays
    // in the table, while the parameter is gone on return.
    Setter set = [member](const Target& target, std::string_view name, std::string_view value) -> std::string {
        // The limit counts characters, not bytes, so an accented letter that takes two bytes in
        // UTF-8 uses one place. With a Width of 10, ten characters are taken and eleven are
        // refused.
        if (characterCount(value) > Width)
            return std::string(name) + " holds at most " + std::to_string(Width) + " characters";
        // Reached only once the length has passed, so a refused text leaves the old value in
        // place.
        owner<Owner>(target).*member = value;
        return {};
    };
    Reader read = [member](const Source& source, std::string_view name) {
        return valueLine(name, quotedText((owner<Owner>(source).*member).clip()));
    };
    return {set, read};
}

// Access to an integer global of whichever width the member has. The range comes from the member's
// type, so changing that type changes what the setter takes and what its message says.
template <class Owner, class Number>
GlobalAccess whole(Number Owner::*member)
{
    Setter set = [member](const Target& target, std::string_view name, std::string_view value) -> std::string {
        // Both limits are widened to 64 bits so that one reading function serves all the widths
        // used here. An unsigned byte gives 0 to 255: "255" is taken, "256" is refused.
        constexpr std::int64_t minimum = std::numeric_limits<Number>::min();
        constexpr std::int64_t maximum = std::numeric_limits<Number>::max();
        const std::optional<std::int64_t> number = readWholeNumber(value, minimum, maximum);
        // No number means the text was refused for this range. The message is built from the same
        // two limits, so it matches the check.
        if (!number)
            return std::string(name) + " takes " + wholeNumberKind(minimum, maximum);
        // The cast loses nothing, as the number was read within the limits of Number.
        owner<Owner>(target).*member = static_cast<Number>(*number);
        return {};
    };
    Reader read = [member](const Source& source, std::string_view name) {
        // The unary plus promotes a byte to int before it is turned into digits, so a byte of 7
        // prints as 7.
        return valueLine(name, std::to_string(+(owner<Owner>(source).*member)));
    };
    return {set, read};
}

// Access to a fixed decimal. Digits and Places come from the member's type and serve the check,
// the message and the printing alike, so the three stay in step.
template <class Owner, int Digits, int Places>
GlobalAccess decimal(FixedDecimal<Digits, Places> Owner::*member)
{
    Setter set = [member](const Target& target, std::string_view name, std::string_view value) -> std::string {
        // Reading against Digits and Places comes before the assignment, so a number that does not
        // fit is reported and the member keeps its value.
        const std::optional<Decimal> number = readDecimal(value, Digits, Places);
        if (!number)
            return std::string(name) + " takes " + decimalKind(Digits, Places);
        owner<Owner>(target).*member = *number;
        return {};
    };
    Reader read = [member](const Source& source, std::string_view name) {
        // Printed with the member's own number of places, whatever form the value was typed in.
        return valueLine(name, (owner<Owner>(source).*member).value().toString(Places));
    };
    return {set, read};
}

// Read only: a text that names who works the program (USERID). The program sets it from the
// user the company was opened as, who must be one of the company's users; set by name, it would
// lend a call another user's rights.
template <class Owner, int Width>
GlobalAccess identity(String<Width> Owner::*member)
{
    // Reading works as for other texts; only the setter is taken away, which setGlobal then treats
    // as a global that cannot be set.
    GlobalAccess access = text(member);
    access.set = {};
    return access;
}

// Read only: a floating-point global.
GlobalAccess real(double Globals::*member)
{
    return {{}, [member](const Source& source, std::string_view name) {
                return valueLine(name, realText(source.globals.*member));
            }};
}

// Read only: the account segment lengths, "4 2 2".
GlobalAccess segmentLengths(std::array<std::uint8_t, 3> Globals::*member)
{
    return {{}, [member](const Source& source, std::string_view name) {
                // The blank goes before each length but the first, which is what the test for an
                // empty string decides: 4, 2 and 2 grow as "4", "4 2", "4 2 2".
                std::string lengths;
                for (const std::uint8_t length : source.globals.*member)
                    lengths += (lengths.empty() ? "" : " ") + std::to_string(length);
                return valueLine(name, lengths);
            }};
}

// Read only: a queue, "NAME: N entries", then one line per entry with its fields.
template <class Entry>
GlobalAccess queue(Queue<Entry> Globals::*member)
{
    return {{}, [member](const Source& source, std::string_view name) {
                const std::vector<Entry>& entries = (source.globals.*member).entries();
                // The count picks the singular for exactly one entry. An empty queue prints "0
                // entries" and no further lines.
                std::string lines = std::string(name) + ": " + std::to_string(entries.size()) +
                                    (entries.size() == 1 ? " entry\n" : " entries\n");
                // Entries are numbered from 1. No blank is added after the colon here, so
                // queueEntryText has to begin with one to give the documented "  1: id=17".
                for (std::size_t i = 0; i < entries.size(); ++i)
                    lines += "  " + std::to_string(i + 1) + ":" + queueEntryText(entries[i]) + "\n";
                return lines;
            }};
}

// One row of the table. The name is a view of the string literal made by the macros below, which
// lasts as long as the program.
struct NamedGlobal {
    std::string_view name;
    GlobalAccess access;
};

// The member's own name is the global's name, so the two cannot drift apart. Every global is
// here, to be printed; those that can be set have a setter.
#define PROGRAM_GLOBAL(kind, member) NamedGlobal{#member, kind(&Globals::member)}
// The member pointer carries ThreadGlobals as its Owner, which makes owner() choose the thread's
// structure. The kinds real, segmentLengths and queue accept members of Globals only, so using
// them here does not compile.
#define THREAD_GLOBAL(kind, member) NamedGlobal{#member, kind(&ThreadGlobals::member)}

// The rows of all the named globals. To add one, pick the kind that fits the member's type; a kind
// that takes away the setter makes it print only.
const std::vector<NamedGlobal>& namedGlobals()
{
    // A local static is built once, at the first call, and the language guards that step when
    // several threads arrive together. The vector is const afterwards, so pointers to its rows
    // stay valid.
    static const std::vector<NamedGlobal> globals{
        // Texts
        PROGRAM_GLOBAL(identity, USERID),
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
        PROGRAM_GLOBAL(text, QBFILENAME),
        PROGRAM_GLOBAL(text, EQUIPFIELD),
        PROGRAM_GLOBAL(text, CODETYPEGROUPFIELD),
        PROGRAM_GLOBAL(text, GLTRANSDESC),
        PROGRAM_GLOBAL(text, BADTYPE),
        PROGRAM_GLOBAL(text, MOD_Request),
        PROGRAM_GLOBAL(text, MOD_Response),
        PROGRAM_GLOBAL(text, MOD_StripString),
        PROGRAM_GLOBAL(text, DDCASHACCOUNT),
        PROGRAM_GLOBAL(text, CONFIRMATIONNO),
        PROGRAM_GLOBAL(text, PDFFILENAME),
        PROGRAM_GLOBAL(text, MM_TOADDRESS),
        PROGRAM_GLOBAL(text, MM_TONAME),
        PROGRAM_GLOBAL(text, MM_SUBJECT),
        PROGRAM_GLOBAL(text, REPORTFOOTERMESSAGE),
        PROGRAM_GLOBAL(text, GLO_OWNER),
        PROGRAM_GLOBAL(text, AnyFont_Fontname),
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
        PROGRAM_GLOBAL(whole, AnyFont_FontSize),
        PROGRAM_GLOBAL(whole, AnyFont_FontColor),
        PROGRAM_GLOBAL(whole, AnyFont_FontCharset),
        PROGRAM_GLOBAL(whole, AnyFont_FontStyle),
        // Bytes
        PROGRAM_GLOBAL(whole, COSTCODELEN),
        PROGRAM_GLOBAL(whole, MOD_StripType),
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
        PROGRAM_GLOBAL(whole, EXPORTME),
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
        PROGRAM_GLOBAL(whole, AnyFont_Disable),
        PROGRAM_GLOBAL(whole, CAPPROCESS),
        PROGRAM_GLOBAL(whole, CAPPREMP),
        PROGRAM_GLOBAL(whole, CAPGLMASTER),
        PROGRAM_GLOBAL(whole, CAPJCHEADER),
        PROGRAM_GLOBAL(whole, CAPARCUST),
        PROGRAM_GLOBAL(whole, CAPAPVENDOR),
        PROGRAM_GLOBAL(whole, CAPCMMASTER),
        THREAD_GLOBAL(whole, GLOBALREQUEST),
        THREAD_GLOBAL(whole, GLOBALRESPONSE),
        THREAD_GLOBAL(whole, VCRREQUEST),
        THREAD_GLOBAL(whole, MOD_StripProceed),
        // Read only
        PROGRAM_GLOBAL(segmentLengths, ACCNUMLEN),
        PROGRAM_GLOBAL(real, GLO_INCREMENT),
        PROGRAM_GLOBAL(queue, TAGQUE),
        PROGRAM_GLOBAL(queue, TAGQUE2),
        PROGRAM_GLOBAL(queue, RXQUEUE),
        PROGRAM_GLOBAL(queue, RPTLIMITQ),
        PROGRAM_GLOBAL(queue, JOBSEARCHQ),
        PROGRAM_GLOBAL(queue, JCCALCQUEUE),
        PROGRAM_GLOBAL(queue, GLOGROUPQUE),
        PROGRAM_GLOBAL(queue, TRAININGQUEUE),
    };
    return globals;
}

#undef PROGRAM_GLOBAL
#undef THREAD_GLOBAL

// "glo:printpreview" and "GLO_PRINTPREVIEW" are one name.
std::string comparable(std::string_view name)
{
    // Capitals first, then every colon becomes an underscore: "Mod:Request" turns into
    // "MOD:REQUEST" and then "MOD_REQUEST".
    std::string key = upper(name);
    std::replace(key.begin(), key.end(), ':', '_');
    return key;
}

// Answers the row for a name, or null when none matches. The pointer refers to the shared table
// and must not be deleted.
const NamedGlobal* findGlobal(std::string_view name)
{
    // Both sides are folded, since the table holds names in mixed case such as AnyFont_FontSize.
    // Folding the wanted name alone would never find those.
    const std::string wanted = comparable(name);
    for (const NamedGlobal& global : namedGlobals())
        if (comparable(global.name) == wanted)
            return &global;
    return nullptr;
}

} // namespace

// Sets errorText on each path: a reason when it answers false, blank when it answers true.
bool setGlobal(Globals& globals, ThreadGlobals& thread, std::string_view name, std::string_view value,
               std::string& errorText)
{
    const NamedGlobal* global = findGlobal(name);
    // An unknown name and a read-only global get the same message. The null test must come first,
    // as the second test reads the row.
    if (global == nullptr || !global->access.set) {
        errorText = "there is no global named " + std::string(name) + " that can be set";
        return false;
    }
    // The setter is given the table's spelling, so "glo:currency" is reported as GLO_CURRENCY. The
    // messages for a name that was not found repeat what the caller typed.
    errorText = global->access.set(Target{globals, thread}, global->name, value);
    return errorText.empty();
}

// Writes only one of its two results: printed is left alone on failure, and errorText is left
// alone on success, so an older message may still stand in it.
bool printGlobal(const data::Globals& globals, const data::ThreadGlobals& thread, std::string_view name,
                 std::string& printed, std::string& errorText)
{
    const NamedGlobal* global = findGlobal(name);
    if (global == nullptr) {
        errorText = "there is no global named " + std::string(name);
        return false;
    }
    // Read-only globals are printed like the others, so no setter is looked for here.
    printed = global->access.read(Source{globals, thread}, global->name);
    return true;
}

} // namespace corlane::data
