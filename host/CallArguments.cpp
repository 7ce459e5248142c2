/*
 * Turns the texts of a command line into typed values for a procedure call, and prints what the
 * call gives back. Plain values go through plainValue; a TABLE:ID text goes through readRecordId,
 * which works from the table definitions alone, and then fetchRecord, which needs the session.
 * That split lets checkArguments and checkRows refuse a wrong text before a company opens, while
 * takeArguments and fetchRows read the texts again and load the rows into the session's table
 * buffers. The readers leave their reason in `why`, and their callers put in front of it the
 * argument or row it belongs to.
 */
#include "host/CallArguments.h"

#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/ValueText.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace corlane::host {

namespace {

using fw::ProcedureEntry;
using fw::ProcedureParameter;
using fw::ProcedureValue;
using fw::ValueType;

// "EDITDATE argument 2 (keyCode)"
std::string argumentLabel(const ProcedureEntry& entry, std::size_t index)
{
    // The index counts from 0 and the label from 1: index 1 gives "argument 2". It must be below
    // the parameter count, so the callers compare the counts first.
    return entry.name + " argument " + std::to_string(index + 1) + " (" +
           entry.signature.parameters[index].name + ")";
}

// What a value of the parameter looks like, for a refusal.
std::string parameterKind(const ProcedureParameter& parameter)
{
    switch (parameter.type) {
    case ValueType::Text:
        // Width 0 marks a text of no set width, so there is no limit to tell.
        return parameter.width == 0 ? "a text" : "a text of at most " + std::to_string(parameter.width) + " characters";
    case ValueType::WholeNumber: return data::wholeNumberKind(parameter.minimum, parameter.maximum);
    case ValueType::Decimal: return data::decimalKind(parameter.digits, parameter.places);
    case ValueType::Real: return std::string(data::RealKind);
    case ValueType::Date: return std::string(data::DateKind);
    case ValueType::Record: return "a record of " + parameter.table + " as " + parameter.table + ":ID";
    }
    return "a value";
}

// "EDITDATE takes 2 arguments: date (a date), keyCode (a text); 1 given"
std::string countRefusal(const ProcedureEntry& entry, std::size_t given)
{
    const std::vector<ProcedureParameter>& parameters = entry.signature.parameters;
    std::string text = entry.name + " takes ";
    if (parameters.empty()) {
        text += "no arguments";
    } else {
        // One date parameter and no text given reads "takes 1 argument: date (a date); 0 given".
        text += std::to_string(parameters.size()) + (parameters.size() == 1 ? " argument:" : " arguments:");
        for (std::size_t i = 0; i < parameters.size(); ++i)
            text += (i == 0 ? " " : ", ") + parameters[i].name + " (" +
                    std::string(fw::valueTypeName(parameters[i].type)) + ")";
    }
    return text + "; " + std::to_string(given) + " given";
}

// The text as a value of a parameter that is not a record; none when it does not fit.
std::optional<ProcedureValue> plainValue(const ProcedureParameter& parameter, std::string_view text)
{
    switch (parameter.type) {
    case ValueType::Text: {
        // The length is compared in characters, the unit of the parameter's width and of the
        // refusal's wording, not in the bytes of the text.
        const int length = characterCount(text);
        if (parameter.width != 0 && length > parameter.width)
            return std::nullopt;
        FixedText value(parameter.width != 0 ? parameter.width : length);
        value = text;
        return ProcedureValue::ofText(value);
    }
    case ValueType::WholeNumber: {
        const std::optional<std::int64_t> number = data::readWholeNumber(text, parameter.minimum, parameter.maximum);
        // Wrapping the value in std::optional gives both branches of the conditional one type; a
        // bare value and nullopt have none in common.
        return number ? std::optional(ProcedureValue::ofWholeNumber(*number)) : std::nullopt;
    }
    case ValueType::Decimal: {
        const std::optional<Decimal> number = data::readDecimal(text, parameter.digits, parameter.places);
        return number ? std::optional(ProcedureValue::ofDecimal(*number)) : std::nullopt;
    }
    case ValueType::Real: {
        const std::optional<double> number = data::readReal(text);
        return number ? std::optional(ProcedureValue::ofReal(*number)) : std::nullopt;
    }
    case ValueType::Date: {
        const std::optional<Date> date = data::readDate(text);
        return date ? std::optional(ProcedureValue::ofDate(*date)) : std::nullopt;
    }
    // A record needs its table's definition and key as well, so readRecordId reads it; here it
    // yields no value.
    case ValueType::Record: break;
    }
    return std::nullopt;
}

// The key that names a table's rows by one value: its primary key, else its first unique key,
// when the key has one field; -1 when the table has none.
int idKeyOf(const data::TableDef& table)
{
    // A key of two or more fields cannot be filled from the single ID of TABLE:ID, and a key that
    // is not unique could match several rows.
    const auto oneField = [](const data::KeyDef& key) { return key.unique && key.components.size() == 1; };
    // The primary key decides alone, wherever it stands among the keys: if it has two fields the
    // answer is -1, even when another unique key has one field. The second loop therefore runs
    // only for a table without a primary key.
    for (std::size_t i = 0; i < table.keys.size(); ++i)
        if (table.keys[i].primary)
            return oneField(table.keys[i]) ? static_cast<int>(i) : -1;
    for (std::size_t i = 0; i < table.keys.size(); ++i)
        if (oneField(table.keys[i]))
            return static_cast<int>(i);
    return -1;
}

// A parameter that takes what the field holds, to read an id for it.
ProcedureParameter fieldParameter(const data::FieldDef& field)
{
    const std::string name(field.name);
    // The field's storage type sets the limits of the id, so an id that the key field cannot hold
    // is refused while the text is read and never reaches the buffer.
    switch (field.type) {
    case data::FieldType::Byte: return fw::wholeParameter<std::uint8_t>(name);
    case data::FieldType::Short: return fw::wholeParameter<std::int16_t>(name);
    case data::FieldType::UShort: return fw::wholeParameter<std::uint16_t>(name);
    case data::FieldType::Long:
    // A time is read as a 32-bit whole number, so its id is typed as a number and not as hours and
    // minutes.
    case data::FieldType::Time: return fw::wholeParameter<std::int32_t>(name);
    case data::FieldType::ULong: return fw::wholeParameter<std::uint32_t>(name);
    case data::FieldType::Real: return fw::realParameter(name);
    case data::FieldType::Decimal: return fw::decimalParameter(name, field.digits, field.places);
    case data::FieldType::Date: return fw::dateParameter(name);
    case data::FieldType::String:
    case data::FieldType::Blob: break;
    }
    // A String field limits the id to its own width; a Blob gets width 0, which is no limit.
    return fw::textParameter(name, field.type == data::FieldType::String ? field.width : 0);
}

// Converts an id read by plainValue into the form writeField takes. A text loses its trailing
// blanks, and a date becomes its day number as a 64-bit integer. The empty string at the end
// serves a record, which readRecordId does not pass, since fieldParameter makes no record
// parameters.
data::FieldValue fieldValueOf(const ProcedureValue& value)
{
    switch (value.type()) {
    case ValueType::Text: return std::string(value.text().clip());
    case ValueType::WholeNumber: return value.wholeNumber();
    case ValueType::Decimal: return value.decimal();
    case ValueType::Real: return value.real();
    case ValueType::Date: return static_cast<std::int64_t>(value.date());
    case ValueType::Record: break;
    }
    return std::string();
}

// A record argument read: the table, the key that finds the row and the id in its field.
struct RecordId {
    // The table and field pointers refer to the table definitions and are not owned here. They are
    // null, and the key is -1, until readRecordId fills them; fetchRecord needs all of them set.
    const data::TableDef* table = nullptr;
    int key = -1;
    const data::FieldDef* field = nullptr;
    // The id is kept as typed, for the message about a row that is not there; `id` holds the same
    // value in the field's type.
    std::string idText;
    data::FieldValue id;
};

// Reads "TABLE:ID" for a record parameter; false with what the argument takes.
bool readRecordId(const ProcedureParameter& parameter, std::string_view text, RecordId& record, std::string& why)
{
    // The steps depend on each other: the table gives the key, the key gives the field, and the
    // field gives the type the id is read as. Each reason starts with a verb because the caller
    // supplies the subject, as in "argument 1 (account) takes ...".
    record.table = data::findTable(parameter.table);
    if (record.table == nullptr) {
        why = "names the table " + parameter.table + ", which the company does not have";
        return false;
    }
    record.key = idKeyOf(*record.table);
    if (record.key < 0) {
        why = "takes a record of " + parameter.table + ", whose rows have no id to name them by";
        return false;
    }
    // Only the first colon divides the text, so an id may itself hold colons: "T:A:B" is id "A:B"
    // of table T. Table names are compared in upper case, so glmaster:1000 names GLMASTER too.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || upper(text.substr(0, colon)) != upper(record.table->name)) {
        why = "takes " + parameterKind(parameter) + ", not " + std::string(text);
        return false;
    }
    // idKeyOf returns only keys of exactly one component, so components[0] exists and is the whole
    // key. Its `field` is an index into the table's fields.
    const auto fieldIndex = static_cast<std::size_t>(record.table->keys[static_cast<std::size_t>(record.key)].components[0].field);
    record.field = &record.table->fields[fieldIndex];
    record.idText = std::string(text.substr(colon + 1));
    const ProcedureParameter idParameter = fieldParameter(*record.field);
    const std::optional<ProcedureValue> id = plainValue(idParameter, record.idText);
    // The blank test is needed for text keys: plainValue takes an empty text as a valid value, but
    // "GLMASTER:" names no row.
    if (!id || clip(record.idText).empty()) {
        why = "takes a record of " + parameter.table + " whose " + std::string(record.field->name) + " is " +
              parameterKind(idParameter) + ", not " + std::string(text);
        return false;
    }
    record.id = fieldValueOf(*id);
    return true;
}

// Fetches the row into the session's buffer of its table.
bool fetchRecord(data::Session& session, const RecordId& record, data::TableManager*& table, std::string& why)
{
    table = &session.manager(*record.table);
    const std::string name(record.table->name);
    if (table->tryOpen() != 0) {
        why = name + " cannot be read: " + session.errorText();
        return false;
    }
    // The buffer is emptied before the id is written, so nothing from a row held earlier stays
    // beside it. The fetch then takes its key value from the buffer, which is why the id must be
    // written before tryFetch.
    table->clear();
    data::writeField(*record.field, table->record(), 0, record.id);
    const int code = table->tryFetch(record.key);
    // A missing row is told apart from a failed read, since the first means a wrong id and the
    // second a table that could not be read.
    if (code == data::ErrorCode::RecordNotFound) {
        why = "there is no " + name + " row whose " + std::string(record.field->name) + " is " + record.idText;
        return false;
    }
    if (code != 0) {
        why = name + " cannot be read: " + session.errorText();
        return false;
    }
    return true;
}

// Prints a value for the results of a call. A text is clipped and put in quotes; a record gives
// only its table's name, and printCallResults adds the fields for a by-reference argument.
std::string printedValue(const ProcedureValue& value)
{
    switch (value.type()) {
    case ValueType::Text: return data::quotedText(value.text().clip());
    case ValueType::WholeNumber: return std::to_string(value.wholeNumber());
    case ValueType::Decimal: return value.decimal().toString();
    case ValueType::Real: return data::realText(value.real());
    case ValueType::Date: return data::dateText(value.date());
    case ValueType::Record: return std::string(value.record().def().name) + " record";
    }
    return {};
}

// Prints one field of a row. Dates are held as day numbers and are cast back to be shown as dates,
// and a blob shows its size in bytes instead of its content.
std::string fieldText(const data::FieldDef& field, const data::FieldValue& value)
{
    switch (field.type) {
    case data::FieldType::String: return data::quotedText(clip(data::toText(value)));
    case data::FieldType::Date: return data::dateText(static_cast<Date>(data::toWhole(value)));
    case data::FieldType::Blob: return "(" + std::to_string(data::toText(value).size()) + " bytes)";
    default: return data::toText(value);
    }
}

// One line per field of the row in the buffer: "  GLM:AccountNumber = "1000"".
void printRecord(std::ostream& out, data::TableManager& table)
{
    const data::TableDef& def = table.def();
    for (const data::FieldDef& field : def.fields) {
        if (field.gap)
            continue;
        for (int element = 0; element < field.dim; ++element) {
            out << "  " << def.prefix << ":" << field.name;
            // Elements count from 0 in readField but from 1 in the output: a field of dim 3 prints
            // as [1], [2] and [3], and a field of dim 1 has no brackets.
            if (field.dim > 1)
                out << "[" << element + 1 << "]";
            out << " = " << fieldText(field, data::readField(field, table.record(), element)) << "\n";
        }
    }
}

} // namespace

// Reads each text and drops the value, so that it needs no session; takeArguments calls it again
// before it builds anything.
bool checkArguments(const fw::ProcedureEntry& entry, const std::vector<std::string>& texts, std::string& errorText)
{
    const std::vector<ProcedureParameter>& parameters = entry.signature.parameters;
    // The counts must agree before the loop, which indexes `texts` by the parameter's position.
    if (texts.size() != parameters.size()) {
        errorText = countRefusal(entry, texts.size());
        return false;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        std::string why;
        RecordId record;
        if (parameters[i].type == ValueType::Record ? !readRecordId(parameters[i], texts[i], record, why)
                                                    : !plainValue(parameters[i], texts[i]).has_value()) {
            // readRecordId gives its own reason, while plainValue gives none, so an empty `why`
            // means a plain value and the refusal is worded from the parameter: "takes a date, not
            // abc".
            errorText = argumentLabel(entry, i) + " " +
                        (why.empty() ? "takes " + parameterKind(parameters[i]) + ", not " + texts[i] : why);
            return false;
        }
    }
    return true;
}

// Builds the values in parameter order. A refusal by checkArguments leaves `arguments` as it was;
// a row that cannot be fetched leaves the values taken before it.
bool takeArguments(data::Session& session, const fw::ProcedureEntry& entry, const std::vector<std::string>& texts,
                   std::vector<fw::ProcedureValue>& arguments, std::string& errorText)
{
    if (!checkArguments(entry, texts, errorText))
        return false;
    arguments.clear();
    const std::vector<ProcedureParameter>& parameters = entry.signature.parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type != ValueType::Record) {
            // The value can be dereferenced without a test because checkArguments has already read
            // the same text for the same parameter.
            arguments.push_back(*plainValue(parameters[i], texts[i]));
            continue;
        }
        RecordId record;
        data::TableManager* table = nullptr;
        std::string why;
        if (!readRecordId(parameters[i], texts[i], record, why) || !fetchRecord(session, record, table, why)) {
            errorText = argumentLabel(entry, i) + ": " + why;
            return false;
        }
        // The value is made from the table's manager, through which printCallResults later reads
        // the buffer and so prints the row as the call left it.
        arguments.push_back(ProcedureValue::ofRecord(*table));
    }
    return true;
}

namespace {

// A --row text read as a record argument of the table it names.
bool readRow(const std::string& text, RecordId& record, std::string& errorText)
{
    ProcedureParameter parameter;
    parameter.type = ValueType::Record;
    // A row option has no declared parameter, so one is made from the text before the colon:
    // "GLMASTER:1000" gives the table GLMASTER. Without a colon the whole text is taken as the
    // table, and readRecordId refuses it either as an unknown table or for its form.
    parameter.table = text.substr(0, text.find(':'));
    std::string why;
    if (readRecordId(parameter, text, record, why))
        return true;
    errorText = "--row " + why;
    return false;
}

} // namespace

bool checkRows(const std::vector<std::string>& rows, std::string& errorText)
{
    RecordId record;
    // The search stops at the first text refused, so `errorText` tells of that one. An empty list
    // passes.
    return std::all_of(rows.begin(), rows.end(), [&](const std::string& text) { return readRow(text, record, errorText); });
}

bool fetchRows(data::Session& session, const std::vector<std::string>& rows, std::string& errorText)
{
    // Rows are fetched in the order given, and those before a failing one stay in their buffers.
    for (const std::string& text : rows) {
        RecordId record;
        data::TableManager* table = nullptr;
        std::string why;
        if (!readRow(text, record, errorText))
            return false;
        if (!fetchRecord(session, record, table, why)) {
            errorText = "--row " + text + ": " + why;
            return false;
        }
    }
    return true;
}

void printCallResults(std::ostream& out, const fw::ProcedureEntry& entry, const fw::ProcedureValue& result,
                      const std::vector<fw::ProcedureValue>& arguments)
{
    // A procedure without a result leaves the value empty, and no "returned" line is printed.
    if (!result.empty())
        out << entry.name << " returned " << printedValue(result) << "\n";
    const std::vector<ProcedureParameter>& parameters = entry.signature.parameters;
    for (std::size_t i = 0; i < parameters.size() && i < arguments.size(); ++i) {
        // Only by-reference arguments can carry something back, so the others are left out, but
        // the numbering still counts them: a lone by-reference second parameter prints as
        // "argument 2".
        if (!parameters[i].byReference)
            continue;
        out << "argument " << i + 1 << " (" << parameters[i].name << ") = " << printedValue(arguments[i]) << "\n";
        if (arguments[i].type() == ValueType::Record)
            printRecord(out, arguments[i].record());
    }
}

} // namespace corlane::host
