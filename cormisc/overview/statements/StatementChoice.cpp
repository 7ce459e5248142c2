/*
 * Picks the statement layout the window opens on, stores the one it closes on, and finds where a
 * fiscal year begins. The choice is a chain in which a later source overrides an earlier one: the
 * default of 1, OverviewStatementID from the settings file, the first GLSTMT row of this company,
 * then the saved format. Reading and saving share one CNSetup.ini, so a positive number saved at
 * closing wins at the next opening of a company with several statements.
 */
#include "cormisc/overview/statements/StatementChoice.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/overview/statements/StatementSources.h"
#include "runtime/IniFile.h"
#include "runtime/Strings.h"

#include <cstdlib>
#include <filesystem>

namespace corlane::cormisc {

namespace statement_choice_detail {

template <class T>
data::Table<T>& choiceTable(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    if (!table.manager().isOpen())
        table.tryOpen();
    return table;
}

std::filesystem::path setupFile(data::Session& session)
{
    return std::filesystem::path(session.globals().INIPATH.str()) / "CNSetup.ini";
}

bool hasRows(data::TableManager& table)
{
    return table.records() > 0;
}

std::string addFirstStatement(data::Session& session)
{
    data::Table<data::GLSTMT>& statements = choiceTable<data::GLSTMT>(session);
    data::Table<data::GLGROUP>& lines = choiceTable<data::GLGROUP>(session);
    // Both conditions matter: an empty GLSTMT without lines needs no layout, and a filled one is
    // left alone. An empty result means that nothing was needed or that the insert worked.
    if (hasRows(statements.manager()) || !hasRows(lines.manager()))
        return {};
    statements.clear();
    statements.rec().StatementID = 1;
    statements.rec().Description = "Standard Financial Statement";
    // MultiCompany 0 lets the search in chooseStatement find this row right after it is added.
    statements.rec().MultiCompany = 0;
    if (statements.tryInsert() != 0)
        return session.errorText() + " Adding GLStmt";
    return {};
}

} // namespace statement_choice_detail

StatementChoice chooseStatement(data::Session& session)
{
    using namespace statement_choice_detail;
    StatementChoice choice;
    StatementOptions options;
    readStatementOptions(session, options);
    if (!options.multipleStatements)
        return choice;
    choice.showStatementList = true;
    choice.message = addFirstStatement(session);

    const IniFile settings(setupFile(session));
    const long overview = settings.getInt("Darnmoor Corlane", "OverviewStatementID", 0);
    if (overview > 0)
        choice.statementId = static_cast<std::uint32_t>(overview);
    data::Table<data::GLSTMT>& statements = choiceTable<data::GLSTMT>(session);
    int code = statements.setStored();
    // Without a row of MultiCompany 0, or after a failed read, the number set so far stays.
    while (code == 0 && (code = statements.tryNext()) == 0) {
        if (statements.rec().MultiCompany == 0) {
            choice.statementId = statements.rec().StatementID;
            break;
        }
    }
    const std::string saved = clip(settings.get("Darnmoor Corlane", "OverviewStatementFormat", "None"));
    // With OverviewStatementID 4, a first company statement 2 and "3" saved, the result is 3; with
    // nothing saved it is 2. Text that strtol cannot read gives 0 and changes nothing.
    if (saved != "None") {
        const long number = std::strtol(saved.c_str(), nullptr, 10);
        if (number > 0)
            choice.statementId = static_cast<std::uint32_t>(number);
    }
    return choice;
}

void saveStatementChoice(data::Session& session, std::uint32_t statementId)
{
    IniFile settings(statement_choice_detail::setupFile(session));
    // A settings file that cannot be written keeps the earlier choice; the window still closes.
    static_cast<void>(settings.set("Darnmoor Corlane", "OverviewStatementFormat", static_cast<long>(statementId)));
}

int findYearStart(data::Session& session, int fiscalPeriod)
{
    data::Table<data::GLFISCAL>& periods = statement_choice_detail::choiceTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(fiscalPeriod);
    if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
        return fiscalPeriod;
    // Only the start of the label counts, in capitals, so "End of year" closes a year and "Year
    // end" does not.
    const auto closesYear = [&periods] { return upper(periods.rec().Label.str()).rfind("END", 0) == 0; };
    if (periods.rec().ClosingPeriod != 0 || closesYear())
        return fiscalPeriod;
    // Downwards from the selected period, the selected one first.
    int code = periods.set(data::GLFISCAL::KeyFiscalPeriodDown);
    // With period 15 selected and the nearest earlier "END" label on period 12, the walk passes
    // 15, 14 and 13, stops at 12 and returns 13.
    while (code == 0 && (code = periods.tryNext()) == 0)
        if (closesYear())
            return periods.rec().FiscalPeriod + 1;
    return fiscalPeriod;
}

} // namespace corlane::cormisc
