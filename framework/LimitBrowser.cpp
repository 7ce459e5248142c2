/*
 * Runs a list window over the saved limits of one report. The table's layout is checked first,
 * because everything after it reaches the id, user, report name and title by position. The list is
 * filtered to the configured report name, new rows are primed with that same name, and Print
 * passes the current row's id to the report through the session's globals.
 */
#include "framework/LimitBrowser.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"

#include <stdexcept>

namespace corlane::fw {

namespace {

// The places of the fields every limits table begins with.
enum LimitField { LimitId, LimitUser, LimitReport, LimitTitle };

// The limits table's first four fields must be what every limits table begins with.
void checkLimitsTable(const data::TableDef& table)
{
    // The size is tested before the field is read, so a table with fewer than four fields is
    // refused and not read past its end.
    const auto is = [&table](LimitField place, data::FieldType type) {
        return table.fields.size() > static_cast<std::size_t>(place) && table.fields[place].type == type;
    };
    if (!is(LimitId, data::FieldType::Long) || !is(LimitUser, data::FieldType::String)
        || !is(LimitReport, data::FieldType::String) || !is(LimitTitle, data::FieldType::String))
        throw std::invalid_argument(std::string(table.name)
                                    + " does not begin with the limit id, user id, report name and report title");
}

// Indexes without a check of its own and relies on checkLimitsTable having passed. A prefix GLL
// and a field Title would give "GLL:Title".
std::string fieldName(const data::TableDef& table, LimitField place)
{
    return std::string(table.prefix) + ":" + std::string(table.fields[place].name);
}

} // namespace

int runLimitBrowser(data::Session& session, WindowEnvironment& environment, const LimitBrowserConfig& config)
{
    if (config.table == nullptr)
        throw std::invalid_argument("the limit browser " + config.procedure + " names no table");
    const data::TableDef& table = *config.table;
    checkLimitsTable(table);

    BrowseWindow window(session, environment, config.procedure, table);
    window.setTitle(config.title);
    BrowseClass& browse = window.browse();
    // Upper-casing the title makes the order ignore case, so "aging" does not sort after "Zero".
    browse.addSortOrder("+UPPER(" + fieldName(table, LimitTitle) + ")");
    browse.addColumn(fieldName(table, LimitTitle), "160L(2)|M~Report Title~@s40@");
    browse.addColumn(fieldName(table, LimitUser), "40L(2)|M~User~@s10@");
    // The id gets no column, but the Print action reads it from the record.
    browse.addField(fieldName(table, LimitId));
    browse.setLocator(LocatorMode::Incremental);
    // The value must match the one primed below, or a newly added row would not show in this list.
    browse.setFilter(data::filter::field(table, LimitReport) == config.reportName);
    // A new row belongs to this report and to the user who adds it.
    browse.setPrimeRecord([&session, &table, &config] {
        void* record = session.manager(table).record();
        data::writeField(table.fields[LimitReport], record, 0, config.reportName);
        data::writeField(table.fields[LimitUser], record, 0, session.globals().USERID.str());
    });
    window.setUpdateProcedure(config.form);

    if (config.print) {
        window.addButton("?Print", "&Print");
        // Captures the locals by reference, which holds because run() returns before they go out
        // of scope.
        window.onAccepted("?Print", [&] {
            // The id is read from the table's record buffer, so the current row has to be fetched
            // into it first; without a row nothing is printed.
            if (!browse.fetchCurrent())
                return;
            const std::int64_t id = data::toWhole(
                data::readField(table.fields[LimitId], session.manager(table).record(), 0));
            // Set before the call, since the report is passed only the session and the
            // environment.
            session.globals().REPORTFILTER = std::to_string(id);
            config.print(session, environment);
            browse.resetFromView();
        });
    }
    return window.run();
}

} // namespace corlane::fw
