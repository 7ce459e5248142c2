#pragma once
// An update form configured in one line: the table, its fields with their prompts (and, where
// the field's own picture will not do, a picture or a kind of control), the titles by request
// and the procedure name. It is an UpdateForm: insert, change, delete and view of one record
// with its related records, the stale-write check, the framework's messages.
//
//     runGenericForm(session, environment,
//                    {"UpdateGLFiscal", &GLFISCAL::def(),
//                     {{"GLF:FiscalPeriod", "&Period:"}, {"GLF:Label", "&Label:", "@s5", FormFieldKind::UpperEntry}},
//                     {.change = "Changing a Fiscal Period"}});

#include "framework/UpdateForm.h"

#include <string>
#include <vector>

namespace corlane::fw {

enum class FormFieldKind { Entry, UpperEntry, CheckBox, DropList, TextBox };

struct GenericFormField {
    std::string field;   // "GLF:Label"
    std::string prompt;  // "&Label:"
    std::string picture; // blank: the field's own
    FormFieldKind kind = FormFieldKind::Entry;
    std::vector<std::string> choices; // a drop list's values
};

struct GenericFormConfig {
    std::string procedure;
    const data::TableDef* table = nullptr;
    std::vector<GenericFormField> fields;
    FormTitles titles;
    bool viewOnly = false; // refuses insert, change and delete
};

class GenericForm : public UpdateForm {
public:
    GenericForm(data::Session& session, WindowEnvironment& environment, const GenericFormConfig& config);
};

// Runs the form on the caller's session with the request in GLOBALREQUEST; answers GLOBALRESPONSE.
int runGenericForm(data::Session& session, WindowEnvironment& environment, const GenericFormConfig& config);

} // namespace corlane::fw
