#include "cormisc/frame/editors/EditorProcedures.h"

#include "cordata/Session.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "framework/core/ProcedureRegistry.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc {

namespace {

using fw::ProcedureValue;
using fw::ValueType;
using Arguments = std::vector<ProcedureValue>;

// A text editor answers a text as wide as the field it was given.
fw::ProcedureSignature textEditor(const char* parameter)
{
    return {{fw::textParameter(parameter)}, ValueType::Text};
}

} // namespace

void registerEditorProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("EDITDATE", "Edit Date", {{fw::dateParameter("date"), fw::textParameter("keyCode")}, ValueType::Date},
                 [](data::Session& session, fw::WindowEnvironment&, Arguments& arguments) {
                     return ProcedureValue::ofDate(
                         EDITDATE(arguments[0].date(), arguments[1].text(), session.context().today()));
                 });
    registry.add("GETCOLUMNNAME", "Column Name", {{fw::wholeParameter<std::uint8_t>("column")}, ValueType::Text},
                 [](data::Session&, fw::WindowEnvironment&, Arguments& arguments) {
                     return ProcedureValue::ofText(
                         GETCOLUMNNAME(static_cast<std::uint8_t>(arguments[0].wholeNumber())));
                 });
    registry.add("EDITCURRENCY", "Edit Currency",
                 {{fw::realParameter("amount"), fw::textParameter("mode"), fw::textParameter("picture")},
                  ValueType::Text},
                 [](data::Session& session, fw::WindowEnvironment&, Arguments& arguments) {
                     return ProcedureValue::ofText(EDITCURRENCY(arguments[0].real(), arguments[1].text(),
                                                                arguments[2].text(), session.globals().GLO_CURRENCY));
                 });
    registry.add("EDITACCOUNTNUM", "Edit Account Number", textEditor("account"),
                 [](data::Session& session, fw::WindowEnvironment&, Arguments& arguments) {
                     return ProcedureValue::ofText(EDITACCOUNTNUM(arguments[0].text(), session.globals()));
                 });
    registry.add("EDITPHONENUM", "Edit Phone Number", textEditor("phone"),
                 [](data::Session&, fw::WindowEnvironment&, Arguments& arguments) {
                     return ProcedureValue::ofText(EDITPHONENUM(arguments[0].text()));
                 });
    registry.add("EDITZIPCODE", "Edit Zip Code", textEditor("zip"),
                 [](data::Session&, fw::WindowEnvironment&, Arguments& arguments) {
                     return ProcedureValue::ofText(EDITZIPCODE(arguments[0].text()));
                 });
    registry.add("EDITCOSTCODE", "Edit Cost Code", textEditor("code"),
                 [](data::Session& session, fw::WindowEnvironment&, Arguments& arguments) {
                     return ProcedureValue::ofText(EDITCOSTCODE(arguments[0].text(), session.globals().COSTCODELEN));
                 });
}

} // namespace corlane::cormisc
