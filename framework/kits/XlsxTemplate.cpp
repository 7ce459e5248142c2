/*
 * Reads which sheets an .xlsx file has and saves copies of it with sheet names changed and texts
 * written into cells. open() follows the relationships inside the zip archive from the root to the
 * workbook part and on to the sheets, keeping just each sheet's name and member path. saveCopy(),
 * which needs a successful open() first, reads the file again and copies it member by member. The
 * workbook part and the sheets with written cells pass through expat, whose events drive handlers
 * that feed an XML writer; the other members are copied with their bytes unchanged.
 */
#include "framework/kits/XlsxTemplate.h"

#include "framework/kits/XlsxWorkbook.h"
#include "framework/kits/ZipArchive.h"

#include <expat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>
#include <system_error>

namespace corlane::kits {

namespace fs = std::filesystem;

namespace {

using XlsxAttributes = std::vector<std::pair<std::string, std::string>>;

// The element's name without its namespace prefix ("x:row" is "row").
std::string xlsxLocalName(const char* name)
{
    const std::string text(name);
    const std::size_t colon = text.find(':');
    return colon == std::string::npos ? text : text.substr(colon + 1);
}

// Expat passes names and values in turn, ended by a null pointer. They are copied because expat's
// array is not valid after the callback returns.
XlsxAttributes xlsxAttributesOf(const char** attributes)
{
    XlsxAttributes list;
    for (int i = 0; attributes[i] != nullptr; i += 2)
        list.emplace_back(attributes[i], attributes[i + 1]);
    return list;
}

// Finds "r:id" when asked for "id"; the first match wins, and null means there is none. The
// pointer goes into the list, so it must not be used after an attribute has been added.
const std::string* xlsxAttribute(const XlsxAttributes& attributes, std::string_view localName)
{
    for (const auto& [name, value] : attributes)
        if (xlsxLocalName(name.c_str()) == localName)
            return &value;
    return nullptr;
}

// Compares the full name, prefix included, unlike xlsxAttribute. An existing attribute keeps its
// place; a new one goes last.
void xlsxSetAttribute(XlsxAttributes& attributes, const std::string& name, const std::string& value)
{
    for (auto& [key, text] : attributes)
        if (key == name) {
            text = value;
            return;
        }
    attributes.emplace_back(name, value);
}

// Text as the XML of a sheet holds it. Control characters that XML cannot hold go in the
// format's own escape ("_x0001_").
std::string xlsxEscaped(std::string_view text, bool inAttribute)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Read as unsigned so that the bytes of a UTF-8 sequence count as 128 or more and pass
        // through, instead of looking like control characters where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += inAttribute ? "&quot;" : "\""; break;
        // A parser turns a raw line break or tab in an attribute into a space, so there they are
        // written as character references.
        case '\n': out += inAttribute ? "&#10;" : "\n"; break;
        case '\r': out += inAttribute ? "&#13;" : "\r"; break;
        case '\t': out += inAttribute ? "&#9;" : "\t"; break;
        default:
            if (byte < 0x20) {
                // Exactly large enough: byte 1 gives "_x0001_", seven characters and the
                // terminating null.
                char code[8];
                std::snprintf(code, sizeof code, "_x%04X_", byte);
                out += code;
            } else {
                out += c;
            }
        }
    }
    return out;
}

// Writes the elements it is given as XML again; an element's start tag is closed only when
// something follows it, so an empty element stays "<a/>".
class XlsxXmlWriter {
public:
    explicit XlsxXmlWriter(std::string& out) : out_(&out) {}

    // Sends what follows to another string. The pending start tag is closed first, or its ">"
    // would land in the new string.
    void to(std::string& out)
    {
        closeTag();
        out_ = &out;
    }
    void start(const std::string& name, const XlsxAttributes& attributes)
    {
        closeTag();
        *out_ += "<" + name;
        for (const auto& [key, value] : attributes)
            *out_ += " " + key + "=\"" + xlsxEscaped(value, true) + "\"";
        open_ = true;
    }
    void end(const std::string& name)
    {
        // Still open means that nothing came since the start tag, so the element ends in its short
        // form.
        if (open_)
            *out_ += "/>";
        else
            *out_ += "</" + name + ">";
        open_ = false;
    }
    void text(std::string_view text)
    {
        closeTag();
        *out_ += xlsxEscaped(text, false);
    }
    // For XML that is finished already: it is not escaped again, as text() would do.
    void raw(std::string_view xml)
    {
        closeTag();
        *out_ += xml;
    }

private:
    void closeTag()
    {
        if (open_)
            *out_ += ">";
        open_ = false;
    }

    // A pointer, as to() redirects it. The strings belong to the caller and must live as long as
    // the writer uses them.
    std::string* out_;
    bool open_ = false;
};

// What a rewrite does with the parts of one member's XML.
struct XlsxXmlHandler {
    // start and end must both be set, because xlsxParse calls them unchecked and an empty
    // std::function throws. Handlers with no use for end tags set one that does nothing.
    std::function<void(const char* name, const char** attributes)> start;
    std::function<void(const char* name)> end;
    // May be left empty, and the text is then passed over.
    std::function<void(std::string_view text)> text;
};

// Runs a whole document through the handler; on failure `why` gets expat's message and the line.
// Entities arrive decoded, so a handler that writes text out must escape it again, as
// XlsxXmlWriter does.
bool xlsxParse(const std::string& xml, XlsxXmlHandler& handler, std::string& why)
{
    // The parser is made without namespace handling, so names arrive with their prefixes and xmlns
    // declarations arrive as plain attributes. Both can therefore be written back as they were.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (parser == nullptr) {
        why = "out of memory";
        return false;
    }
    XML_SetUserData(parser, &handler);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            static_cast<XlsxXmlHandler*>(data)->start(name, attributes);
        },
        [](void* data, const XML_Char* name) { static_cast<XlsxXmlHandler*>(data)->end(name); });
    // Expat may deliver one run of text in several pieces, so a handler must not take a call for
    // the whole text.
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        auto* self = static_cast<XlsxXmlHandler*>(data);
        if (self->text)
            self->text(std::string_view(text, static_cast<std::size_t>(length)));
    });
    // The final 1 marks this as all of the input, so a document that breaks off early is an error.
    const bool parsed = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
    if (!parsed)
        why = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
              std::to_string(XML_GetCurrentLineNumber(parser));
    XML_ParserFree(parser);
    return parsed;
}

// Expat does not report the declaration to these handlers, so each rewrite starts with this one.
constexpr const char* XlsxDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// A member's XML written again as it was, but for what `change` does to an element's attributes.
bool xlsxRewriteAttributes(const std::string& xml, std::string& out,
                           const std::function<void(const std::string& local, XlsxAttributes&)>& change,
                           std::string& why)
{
    out = XlsxDeclaration;
    XlsxXmlWriter writer(out);
    XlsxXmlHandler handler;
    handler.start = [&](const char* name, const char** attributes) {
        XlsxAttributes list = xlsxAttributesOf(attributes);
        // The change is chosen by the local name, but the element is written under its full name,
        // so prefixes survive.
        change(xlsxLocalName(name), list);
        writer.start(name, list);
    };
    handler.end = [&](const char* name) { writer.end(name); };
    handler.text = [&](std::string_view text) { writer.text(text); };
    return xlsxParse(xml, handler, why);
}

// "B3" as (3, 2); false for an address that is not one.
bool xlsxCellOf(const std::string& address, int& row, int& column)
{
    std::size_t i = 0;
    column = 0;
    while (i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])))
        column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i++])) - 'A' + 1);
    row = 0;
    const std::size_t digits = i;
    // The bound keeps row from overflowing: the largest value it can reach is 99999999. Digits
    // left unread then fail the end-of-text check.
    while (i < address.size() && std::isdigit(static_cast<unsigned char>(address[i])) && row < 10000000)
        row = row * 10 + (address[i++] - '0');
    // digits is the index where the letters ended, so digits > 0 asks for at least one letter and
    // i > digits for at least one digit. For "B3" they are 1 and 2.
    return digits > 0 && i > digits && i == address.size() && row > 0 && column > 0;
}

struct XlsxRowCell {
    // Kept apart from the XML so that a text written over the cell can take the style on.
    std::string style; // its "s", empty for none
    std::string xml;   // the cell element as it was
};

struct XlsxRow {
    XlsxAttributes attributes;
    // Ordered by column number, which puts B (2) before AA (27); ordering by address would reverse
    // them.
    std::map<int, XlsxRowCell> cells;
};

// The text goes into the cell itself as an inline string, so the workbook's table of shared
// strings needs no change. The preserve attribute keeps blanks at either end of the text.
std::string xlsxWrittenCell(int row, int column, const std::string& style, const std::string& text)
{
    std::string xml = "<c r=\"" + xlsxColumnName(column) + std::to_string(row) + "\"";
    if (!style.empty())
        xml += " s=\"" + xlsxEscaped(style, true) + "\"";
    return xml + " t=\"inlineStr\"><is><t xml:space=\"preserve\">" + xlsxEscaped(text, false) + "</t></is></c>";
}

// The rows of the sheet with the written cells merged in, in the order the format wants.
std::string xlsxMergedRows(std::map<int, XlsxRow>& rows, const XlsxCellTexts& cells, const std::string& prefix)
{
    for (const auto& [at, text] : cells) {
        // Creates the row when the sheet has none with this number. Rows read from the sheet
        // always carry an "r", so an empty attribute list marks a new one.
        XlsxRow& row = rows[at.first];
        if (row.attributes.empty())
            row.attributes.emplace_back("r", std::to_string(at.first));
        const auto old = row.cells.find(at.second);
        // The look of the template is kept: a written cell takes the style of the cell it
        // replaces, or else that of its row, or else none.
        std::string style = old != row.cells.end() ? old->second.style : "";
        if (style.empty())
            if (const std::string* rowStyle = xlsxAttribute(row.attributes, "s"))
                style = *rowStyle;
        // Replaces the old cell as a whole, so a formula or value it held is gone.
        row.cells[at.second] = {style, xlsxWrittenCell(at.first, at.second, style, text)};
    }
    std::string xml;
    for (auto& [number, row] : rows) {
        // The span of columns a row names is a hint that a written cell may leave wrong.
        std::erase_if(row.attributes, [](const auto& a) { return xlsxLocalName(a.first.c_str()) == "spans"; });
        xml += "<" + prefix + "row";
        for (const auto& [key, value] : row.attributes)
            xml += " " + key + "=\"" + xlsxEscaped(value, true) + "\"";
        // A row without cells is still written, since its attributes may hold settings such as its
        // height.
        if (row.cells.empty()) {
            xml += "/>";
            continue;
        }
        xml += ">";
        for (const auto& [column, cell] : row.cells)
            xml += cell.xml;
        xml += "</" + prefix + "row>";
    }
    return xml;
}

// One sheet's XML with `cells` written into it; its stated size ("dimension") left out, as the
// cells may have outgrown it.
bool xlsxRewriteSheet(const std::string& xml, const XlsxCellTexts& cells, std::string& out, std::string& why)
{
    out = XlsxDeclaration;
    XlsxXmlWriter writer(out);
    // Outside the sheet data, elements go straight to `out`. Rows and cells are collected here
    // instead and written together when the sheet data ends, because a written cell may belong
    // before, between or inside the rows that were read.
    std::map<int, XlsxRow> rows;
    std::string cellXml;
    std::string prefix;
    bool inSheetData = false;
    int skipping = 0; // depth inside a left-out element
    int lastRow = 0;
    int lastColumn = 0;
    XlsxRow* row = nullptr;
    bool inCell = false;
    int cellDepth = 0;
    XlsxXmlHandler handler;
    handler.start = [&](const char* name, const char** attributes) {
        const std::string local = xlsxLocalName(name);
        // While skipping, every start tag adds one and every end tag takes one away, so children
        // of the left-out element go with it and output resumes right after its end.
        if (skipping > 0 || (!inSheetData && local == "dimension")) {
            ++skipping;
            return;
        }
        XlsxAttributes list = xlsxAttributesOf(attributes);
        if (inCell) {
            ++cellDepth;
            writer.start(name, list);
        } else if (inSheetData && local == "row") {
            const std::string* r = xlsxAttribute(list, "r");
            // The row number is optional in the format: a row without one follows the row before,
            // so after row 5 it is row 6. The number is then set explicitly, as rows may be added
            // around it.
            lastRow = r != nullptr ? std::atoi(r->c_str()) : lastRow + 1;
            xlsxSetAttribute(list, "r", std::to_string(lastRow));
            // Stays valid while more rows are added, since a std::map does not move its elements.
            row = &rows[lastRow];
            row->attributes = list;
            lastColumn = 0;
        } else if (row != nullptr && local == "c") {
            const std::string* r = xlsxAttribute(list, "r");
            int at = 0;
            int column = 0;
            // A cell without a usable address stands one column after the cell before it, starting
            // from column 1 in each row.
            lastColumn = r != nullptr && xlsxCellOf(*r, at, column) ? column : lastColumn + 1;
            xlsxSetAttribute(list, "r", xlsxColumnName(lastColumn) + std::to_string(lastRow));
            // Looked up after the address was set: adding an attribute may move the list and leave
            // an earlier pointer dangling.
            const std::string* style = xlsxAttribute(list, "s");
            row->cells[lastColumn].style = style != nullptr ? *style : "";
            cellXml.clear();
            // From here to the cell's end tag the writer fills cellXml, so the cell is kept with
            // its contents until the rows are merged.
            writer.to(cellXml);
            writer.start(name, list);
            inCell = true;
            cellDepth = 0;
        } else if (!inSheetData) {
            writer.start(name, list);
            if (local == "sheetData") {
                inSheetData = true;
                const std::string text(name);
                // For "x:sheetData" the lengths are 11 and 9, which leaves "x:" as the prefix for
                // the rows.
                prefix = text.size() > local.size() ? text.substr(0, text.size() - local.size()) : "";
            }
        }
    };
    handler.end = [&](const char* name) {
        const std::string local = xlsxLocalName(name);
        if (skipping > 0) {
            --skipping;
            return;
        }
        if (inCell) {
            writer.end(name);
            // cellDepth counts the elements open inside the cell. With one value element it goes
            // to 1 and its end tag brings it back to 0, so the next end tag, finding 0, is the
            // cell's own.
            if (cellDepth-- == 0) {
                inCell = false;
                row->cells[lastColumn].xml = cellXml;
                // Back to the sheet's own output; otherwise the rest of the sheet would be written
                // into cellXml.
                writer.to(out);
            }
        } else if (inSheetData && local == "row") {
            row = nullptr;
        } else if (inSheetData && local == "sheetData") {
            // Runs for empty sheet data too, as expat reports an end for a short-form element, so
            // texts can be written into a blank sheet.
            writer.raw(xlsxMergedRows(rows, cells, prefix));
            writer.end(name);
            inSheetData = false;
        } else if (!inSheetData) {
            writer.end(name);
        }
    };
    handler.text = [&](std::string_view text) {
        // Between rows and cells there is only layout whitespace.
        if (skipping == 0 && (inCell || !inSheetData))
            writer.text(text);
    };
    return xlsxParse(xml, handler, why);
}

// A relationship's target as a member name: relative to the folder of the part that names it.
std::string xlsxMemberOf(const std::string& folder, const std::string& target)
{
    // With the folder "xl/", "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". A target
    // with a leading slash counts from the archive's root and just loses the slash.
    if (!target.empty() && target.front() == '/')
        return target.substr(1);
    return folder + target;
}

// Keeps the slash, "xl/workbook.xml" giving "xl/", so a name can be appended directly; a part at
// the root gives an empty folder.
std::string xlsxFolderOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

} // namespace

bool XlsxTemplate::fail(std::string reason)
{
    lastError_ = std::move(reason);
    return false;
}

bool XlsxTemplate::open(const fs::path& file)
{
    // The path is remembered, not the contents: saveCopy opens the file again, so it must still be
    // there and hold the same parts.
    file_ = file;
    sheets_.clear();
    ZipArchive zip;
    std::string rootRels;
    if (zip.open(file, ZipOpenMode::Read) != 0)
        return fail("the workbook " + file.string() + " cannot be opened: " + zip.lastError());
    std::string why;
    // The usual place, used when the root relationships are absent or name no workbook.
    workbookPart_ = "xl/workbook.xml";
    if (zip.extractToBytes("_rels/.rels", rootRels) == 0) {
        XlsxXmlHandler handler;
        handler.start = [&](const char* name, const char** attributes) {
            const XlsxAttributes list = xlsxAttributesOf(attributes);
            const std::string* type = xlsxAttribute(list, "Type");
            const std::string* target = xlsxAttribute(list, "Target");
            // The type is a URI whose leading part differs between the strict and transitional
            // forms of the format, so just its ending is compared.
            if (xlsxLocalName(name) == "Relationship" && type && target && type->ends_with("/officeDocument"))
                workbookPart_ = xlsxMemberOf("", *target);
        };
        handler.end = [](const char*) {};
        if (!xlsxParse(rootRels, handler, why))
            return fail("the workbook " + file.string() + " cannot be read: _rels/.rels: " + why);
    }
    std::string workbook;
    std::string rels;
    // A part's relationships lie in a "_rels" folder beside it: for "xl/workbook.xml" this is
    // "xl/_rels/workbook.xml.rels".
    const std::string relsPart = xlsxFolderOf(workbookPart_) + "_rels/" + workbookPart_.substr(xlsxFolderOf(workbookPart_).size()) + ".rels";
    if (zip.extractToBytes(workbookPart_, workbook) != 0 || zip.extractToBytes(relsPart, rels) != 0)
        return fail("the file " + file.string() + " is not a workbook: " + zip.lastError());
    // From relationship id to member name. It has to be filled before the workbook part is parsed,
    // as the sheets there refer to their parts by id.
    std::map<std::string, std::string> targets;
    XlsxXmlHandler relations;
    relations.start = [&](const char* name, const char** attributes) {
        const XlsxAttributes list = xlsxAttributesOf(attributes);
        const std::string* id = xlsxAttribute(list, "Id");
        const std::string* target = xlsxAttribute(list, "Target");
        if (xlsxLocalName(name) == "Relationship" && id && target)
            targets[*id] = xlsxMemberOf(xlsxFolderOf(workbookPart_), *target);
    };
    relations.end = [](const char*) {};
    if (!xlsxParse(rels, relations, why))
        return fail("the workbook " + file.string() + " cannot be read: " + relsPart + ": " + why);
    XlsxXmlHandler book;
    book.start = [&](const char* name, const char** attributes) {
        const XlsxAttributes list = xlsxAttributesOf(attributes);
        if (xlsxLocalName(name) != "sheet")
            return;
        const std::string* sheetName = xlsxAttribute(list, "name");
        // Finds the prefixed "r:id"; "sheetId" is a different local name and does not match.
        const std::string* id = xlsxAttribute(list, "id");
        const auto target = id ? targets.find(*id) : targets.end();
        // Sheets are added in the order the workbook lists them, which is the order callers number
        // them in.
        if (sheetName && target != targets.end())
            sheets_.push_back({*sheetName, target->second});
    };
    book.end = [](const char*) {};
    if (!xlsxParse(workbook, book, why))
        return fail("the workbook " + file.string() + " cannot be read: " + workbookPart_ + ": " + why);
    if (sheets_.empty())
        return fail("the workbook " + file.string() + " has no sheet");
    return true;
}

// names needs one entry for each sheet. cells may be shorter, and its entry i belongs to sheet i.
// `shown` counts from 1, and 0 leaves the active sheet as the file has it.
bool XlsxTemplate::saveCopy(const fs::path& target, const std::vector<std::string>& names,
                            const std::vector<XlsxCellTexts>& cells, int shown)
{
    if (sheets_.empty())
        return fail("no workbook is open");
    if (names.size() != sheets_.size() || cells.size() > sheets_.size())
        return fail("the workbook has " + std::to_string(sheets_.size()) + " sheets");
    ZipArchive source;
    std::vector<ZipMember> members;
    if (source.open(file_, ZipOpenMode::Read) != 0 || source.members(members) != 0)
        return fail("the workbook " + file_.string() + " cannot be read: " + source.lastError());
    // Written beside the target and renamed over it once whole.
    const fs::path work = target.parent_path() / ("." + target.filename().string() + ".part");
    std::error_code error;
    // Clears away a work file left by an interrupted save. There usually is none, so the result is
    // not looked at.
    fs::remove(work, error);
    ZipArchive copy;
    if (copy.open(work, ZipOpenMode::Update) != 0)
        return fail("the workbook " + target.string() + " cannot be made: " + copy.lastError());
    std::string why;
    for (const ZipMember& member : members) {
        std::string bytes;
        if (source.extractToBytes(member.name, bytes) != 0)
            return fail("the workbook " + file_.string() + " cannot be read: " + source.lastError());
        std::string changed;
        bool parsed = true;
        if (member.name == workbookPart_) {
            std::size_t next = 0;
            parsed = xlsxRewriteAttributes(bytes, changed, [&](const std::string& local, XlsxAttributes& list) {
                // The new names go to the sheet elements in the order they appear, the same order
                // in which open() listed them.
                if (local == "sheet" && next < names.size())
                    for (auto& [key, value] : list)
                        if (key == "name")
                            value = names[next++];
                if (local == "workbookView" && shown > 0)
                    xlsxSetAttribute(list, "activeTab", std::to_string(shown - 1));
            }, why);
            bytes = std::move(changed);
        } else {
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (member.name == sheets_[i].part && !cells[i].empty()) {
                    parsed = xlsxRewriteSheet(bytes, cells[i], changed, why);
                    bytes = std::move(changed);
                }
        }
        // The copy not closed is discarded: nothing of it stays.
        if (!parsed)
            return fail("the workbook " + file_.string() + " cannot be read: " + member.name + ": " + why);
        if (copy.addBytes(member.name, bytes) != 0)
            return fail("the workbook " + target.string() + " cannot be written: " + copy.lastError());
    }
    if (copy.close() != 0) {
        fs::remove(work, error);
        return fail("the workbook " + target.string() + " cannot be written: " + copy.lastError());
    }
    // Until this point the target has not been touched, so a failure in any earlier step leaves an
    // existing file there as it was. The work file lies in the same folder, which lets the rename
    // stay within one file system.
    fs::rename(work, target, error);
    if (error) {
        fs::remove(work, error);
        return fail("the workbook " + target.string() + " cannot be written: " + error.message());
    }
    return true;
}

} // namespace corlane::kits
