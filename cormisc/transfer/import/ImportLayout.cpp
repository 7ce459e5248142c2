/*
 * Turns the text of an import layout into grid rows or preview columns, and grid rows back into
 * text. Both loaders walk the groups that layoutGroups cuts and look each code up in the field
 * code table. On the way back, BuildImportLayout takes the code from AppendFieldCode and the width
 * from twoDigits. Column letters and start positions follow from row order and lengths, so they
 * need RenumberFieldQueue again after either changes.
 */
#include "cormisc/transfer/import/ImportLayout.h"

#include "cormisc/frame/editors/FieldEditors.h"
#include "cormisc/transfer/import/ImportFieldCodes.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>

namespace corlane::cormisc {

namespace {

// Characters that are not digits are skipped, so " 5" and "5 " both give 5.
int groupWidth(std::string_view digits)
{
    int width = 0;
    for (const char digit : digits)
        if (std::isdigit(static_cast<unsigned char>(digit)) != 0)
            width = width * 10 + (digit - '0');
    return width;
}

std::string columnLetters(int number)
{
    // The number is clamped before the cast to one byte, where 300 would wrap round to 44.
    return std::string(GETCOLUMNNAME(static_cast<std::uint8_t>(std::clamp(number, 0, 255))).clip());
}

std::string twoDigits(int width)
{
    // A width must fill exactly two characters or every later group would shift: 7 gives "07" and
    // 120 gives "99".
    const int kept = std::clamp(width, 0, ImportWidthLimit);
    return std::string{static_cast<char>('0' + kept / 10), static_cast<char>('0' + kept % 10)};
}

std::string previewFragment(const FieldCode& code)
{
    // The picture's first character is dropped, so a picture needs at least one; substr throws on
    // an empty one.
    return std::to_string(code.previewWidth) + code.previewAlign + "(" + std::to_string(code.previewIndent) +
           ")M|*~" + code.previewHeader + "~L(2)@" + std::string(code.previewPicture).substr(1) + "@";
}

} // namespace

std::vector<LayoutGroup> layoutGroups(std::string_view layout)
{
    const std::string text = clip(layout);
    std::vector<LayoutGroup> groups;
    for (std::size_t at = 0; at + 4 <= text.size(); at += 4)
        groups.push_back({text.substr(at, 2), groupWidth(std::string_view(text).substr(at + 2, 2))});
    return groups;
}

FieldQueue LoadFieldQueue(std::string_view layout)
{
    FieldQueue queue;
    int number = 0;
    for (const LayoutGroup& group : layoutGroups(layout)) {
        const FieldCode* code = findFieldCode(group.code);
        ++number;
        // The position 1 is provisional; renumbering sets it once all widths are known.
        queue.push_back({number, columnLetters(number), code ? code->name : UnusedFieldName, group.width, 1});
    }
    RenumberFieldQueue(queue);
    return queue;
}

void RenumberFieldQueue(FieldQueue& queue)
{
    // The sort is stable, so rows given the same number keep their order in the grid.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const FieldQueueEntry& a, const FieldQueueEntry& b) { return a.number < b.number; });
    int position = 1;
    for (std::size_t at = 0; at < queue.size(); ++at) {
        FieldQueueEntry& entry = queue[at];
        entry.number = static_cast<int>(at) + 1;
        entry.column = columnLetters(entry.number);
        entry.length = std::clamp(entry.length, 0, ImportWidthLimit);
        // Lengths of 10, 5 and 8 give positions 1, 11 and 16; a length of 0 leaves the next row at
        // the same position.
        entry.position = position;
        position += entry.length;
    }
}

bool AppendFieldCode(std::string& layout, const FieldQueueEntry& entry)
{
    const FieldCode* code = findFieldCodeByName(entry.field);
    if (code == nullptr)
        return false;
    layout = clip(layout) + code->code;
    return true;
}

bool BuildImportLayout(const FieldQueue& queue, std::string& layout, std::string& problem)
{
    // Built apart from `layout`, which keeps its old text when a row fails.
    std::string built;
    for (const FieldQueueEntry& entry : queue) {
        if (!AppendFieldCode(built, entry)) {
            problem = "Field " + std::to_string(entry.number) + " (" + clip(entry.field) +
                      ") has no field code and cannot be saved in the layout.";
            return false;
        }
        built += twoDigits(entry.length);
        // With two-character codes, 125 rows fill the 500 characters and the 126th, at 504, is
        // refused.
        if (built.size() > static_cast<std::size_t>(ImportLayoutWidth)) {
            problem = "The layout holds at most " + std::to_string(ImportLayoutWidth / 4) + " fields.";
            return false;
        }
    }
    layout = built;
    return true;
}

PreviewColumns LoadImportColumns(std::string_view layout, FieldQueue& queue)
{
    queue.clear();
    PreviewColumns columns;
    int number = 0;
    for (const LayoutGroup& group : layoutGroups(layout)) {
        const FieldCode* code = findFieldCode(group.code);
        // An unknown code still takes up a column, so the ones after it do not shift. The table
        // must contain "US", because the result is used without a check.
        if (code == nullptr)
            code = findFieldCode("US");
        ++number;
        queue.push_back({number, "", code->name, group.width, 0});
        const std::string fragment = previewFragment(*code);
        // After the first column that does not fit, shorter ones are left out too, so the list
        // shows the layout's leading columns and `fields` stays in step with `format`. The queue
        // already has its row by then and lists every group.
        if (columns.cut || columns.format.size() + fragment.size() > PreviewFormatWidth) {
            columns.cut = true;
            continue;
        }
        columns.format += fragment;
        columns.fields.push_back(code->field);
    }
    return columns;
}

std::string previewFieldName(ImportField field)
{
    return importFieldDef(field).name;
}

} // namespace corlane::cormisc
