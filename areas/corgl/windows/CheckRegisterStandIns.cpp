/*
 * Shows ledger lines in a picker-style list under one of two filters: the lines of one account, or
 * those that share an account and a check number. Both entry points read their selection from the
 * session before the window is built, one from the REPORTFILTER global, the other from the GLTRANS
 * buffer. They then run the same list class with the same columns and order.
 */
#include "areas/corgl/windows/CheckRegisterStandIns.h"

#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "framework/BrowseClass.h"
#include "framework/BrowseWindow.h"
#include "framework/GenericPicker.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::areas {

namespace check_register_detail {

// The minus before the key name reverses the order, so the highest RecordID comes first.
fw::GenericPickerConfig registerConfig(const char* procedure, const char* title)
{
    return {procedure,
            title,
            &data::GLTRANS::def(),
            "-GLT:RecordID",
            {{"GLT:TransDate", "45R(2)|M~Date~C@d1b@"},
             {"GLT:CheckNo", "60L(2)|M~Check No~@s15@"},
             {"GLT:Description", "160L(2)|M~Description~@s60@"},
             {"GLT:CreditDebit", "20C|M~D/C~@s1@"},
             {"GLT:Amount", "60R(2)|M~Amount~C@n-15.2b@"}},
            {}};
}

class RegisterList : public fw::BrowseWindow {
public:
    // Dereferences config.table, so the configuration must name a table. The picker set-up
    // supplies columns and order, the filter decides the rows.
    RegisterList(data::Session& session, fw::WindowEnvironment& environment, const fw::GenericPickerConfig& config,
                 data::Predicate filter)
        : BrowseWindow(session, environment, config.procedure, *config.table)
    {
        fw::configurePicker(*this, config);
        browse().setFilter(std::move(filter));
    }
};

} // namespace check_register_detail

void BROWSECHECKREGISTER(data::Session& session, fw::WindowEnvironment& environment)
{
    using namespace data::filter;
    // The account in the first 12 places, the heading after them; a shorter or blank filter
    // holds no heading (and, blank, no account: the list is empty).
    const std::string filter(session.globals().REPORTFILTER.str());
    // With "1010", eight blanks and "Main Bank" in the filter, the account is "1010" and the
    // heading "Main Bank".
    const std::string account = corlane::clip(corlane::sub(filter, 1, 12));
    // The length passed is that of the whole filter, more than can follow place 12, so a long
    // heading is not cut here.
    const std::string heading = corlane::clip(corlane::sub(filter, 13, static_cast<int>(filter.size())));
    check_register_detail::RegisterList list(
        session, environment,
        check_register_detail::registerConfig(BrowseCheckRegisterProcedure,
                                              (heading.empty() ? std::string("Check Register") : heading).c_str()),
        field(data::GLTRANS::def(), "AccountNumber") == account);
    list.run();
}

void VIEWCHECKINFO(data::Session& session, fw::WindowEnvironment& environment)
{
    using namespace data::filter;
    // A copy, not a reference: the account and check number stay those of the caller's line,
    // whatever is later read into the GLTRANS buffer.
    const data::GLTRANS::Record line = session.rec<data::GLTRANS>();
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    check_register_detail::RegisterList list(
        session, environment, check_register_detail::registerConfig(ViewCheckInfoProcedure, "Check Information"),
        field(GLTRANS, "AccountNumber") == corlane::clip(line.AccountNumber.str()) &&
            field(GLTRANS, "CheckNo") == corlane::clip(line.CheckNo.str()));
    list.run();
}

} // namespace corlane::areas
