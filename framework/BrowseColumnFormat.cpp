/*
 * Turns the format text of a list into column records and back. parseColumnFormat runs a
 * FormatReader over the text: one cursor, at_, moves left to right, and each read function either
 * consumes its part and returns true or records a problem and returns false. The first false
 * travels up through readColumn to read, which then gives the problem and no columns.
 * BrowseColumnFormat::text goes the other way and writes the marks in one fixed order that the
 * reader accepts.
 */
#include "framework/BrowseColumnFormat.h"

#include <cctype>

namespace corlane::fw {

namespace {

char alignmentLetter(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Left: return 'L';
    case ColumnAlignment::Right: return 'R';
    case ColumnAlignment::Center: return 'C';
    case ColumnAlignment::Decimal: return 'D';
    }
    // Reached only by a value outside the enumeration, since the switch returns for each named
    // one.
    return 'L';
}

std::optional<ColumnAlignment> alignmentOf(char letter)
{
    // toupper is undefined for negative values other than EOF, hence the cast; small letters are
    // accepted as well.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'L': return ColumnAlignment::Left;
    case 'R': return ColumnAlignment::Right;
    case 'C': return ColumnAlignment::Center;
    case 'D': return ColumnAlignment::Decimal;
    default: return std::nullopt;
    }
}

std::string quoted(char c)
{
    std::string text(3, '\'');
    text[1] = c;
    return text;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads the format text one column at a time; the first fault ends the reading.
class FormatReader {
public:
    // Holds a view, not a copy, so the text must outlive the reader; what goes into a column is
    // copied into its own strings.
    explicit FormatReader(std::string_view text) : text_(text) {}

    ParsedColumnFormat read()
    {
        std::vector<BrowseColumnFormat> columns;
        skipBlanks();
        while (!atEnd()) {
            BrowseColumnFormat column;
            // One bad column discards those already read, so a caller gets the whole format or
            // none of it.
            if (!readColumn(column))
                return {std::nullopt, problem_};
            columns.push_back(std::move(column));
            skipBlanks();
        }
        return {std::move(columns), {}};
    }

private:
    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return text_[at_]; }

    void skipBlanks()
    {
        while (!atEnd() && peek() == ' ')
            ++at_;
    }

    bool fail(const std::string& what)
    {
        // Positions count from 1. In "40LX" the cursor stands on index 3 when X is refused, so the
        // message says position 4.
        problem_ = what + " at position " + std::to_string(at_ + 1);
        return false;
    }

    bool readNumber(int& number)
    {
        const bool negative = !atEnd() && peek() == '-';
        if (negative)
            ++at_;
        if (atEnd() || !isDigit(peek()))
            return fail("a number is missing");
        number = 0;
        while (!atEnd() && isDigit(peek())) {
            // Checked before the next digit is added, so the value stays at or below 1000009 and
            // the multiplication cannot overflow an int.
            if (number > 100000)
                return fail("a number is too large");
            number = number * 10 + (peek() - '0');
            ++at_;
        }
        if (negative)
            number = -number;
        return true;
    }

    // "(n)" after an alignment letter; nothing when no parenthesis follows.
    bool readIndent(int& indent)
    {
        // An absent indent succeeds and leaves `indent` as the caller set it: 0 for a new column,
        // and readHeader sets 0 itself.
        if (atEnd() || peek() != '(')
            return true;
        ++at_;
        if (!readNumber(indent))
            return false;
        if (atEnd() || peek() != ')')
            return fail("a closing parenthesis is missing");
        ++at_;
        return true;
    }

    // Text up to the closing `mark`, which is passed over.
    bool readUntil(char mark, std::string& into, const char* what)
    {
        // There is no escape for the mark, so the first one found ends the text; two marks in a
        // row give an empty string. When none is found the cursor stays put, and the problem
        // points just behind the opening mark.
        const std::size_t end = text_.find(mark, at_);
        if (end == std::string_view::npos)
            return fail(std::string("the closing mark of the ") + what + " is missing");
        into.assign(text_.substr(at_, end - at_));
        at_ = end + 1;
        return true;
    }

    // A modifier's argument in parentheses or quotes, read and left aside.
    bool skipArgument()
    {
        if (atEnd())
            return true;
        std::string ignored;
        if (peek() == '(') {
            ++at_;
            return readUntil(')', ignored, "modifier");
        }
        if (peek() == '\'') {
            ++at_;
            return readUntil('\'', ignored, "tip");
        }
        return true;
    }

    bool readColumn(BrowseColumnFormat& column)
    {
        // Tested here because readNumber would also take a minus sign; a width is therefore never
        // negative, while an indent may be. The caller must not be at the end of the text, as peek
        // does not check.
        if (!isDigit(peek()))
            return fail("a column must begin with its width");
        if (!readNumber(column.width))
            return false;
        if (atEnd())
            return fail("the alignment letter is missing");
        const std::optional<ColumnAlignment> alignment = alignmentOf(peek());
        if (!alignment)
            return fail("the alignment letter is missing (found " + quoted(peek()) + ")");
        ++at_;
        column.alignment = *alignment;
        if (!readIndent(column.indent))
            return false;
        // The header takes after its column until a ~header~ with its own letter says otherwise,
        // so these must be set before the modifiers are read.
        column.headerAlignment = column.alignment;
        column.headerIndent = column.indent;
        // A digit outside parentheses and marks begins the next column: in "40L(2)M|60R" the 6
        // ends the first column. Numbers that belong to a modifier must therefore be consumed
        // together with it.
        while (!atEnd() && !isDigit(peek()))
            if (!readModifier(column))
                return false;
        return true;
    }

    bool readModifier(BrowseColumnFormat& column)
    {
        const char c = peek();
        ++at_;
        switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'M': column.resizable = true; return true;
        case '|': column.rightLine = true; return true;
        case '*': column.rowColours = true; return true;
        case 'I':
        case 'J': column.icon = true; return true;
        case 'Y': column.rowStyle = true; return true;
        case 'F': column.fixed = true; return true;
        case '?': column.locator = true; return true;
        case '_':
        case '/':
        // A blank among the modifiers has no effect, which also lets blanks stand between two
        // columns.
        case ' ': return true;
        case 'T': column.tree = true; return skipArgument();
        case 'P':
        case 'Q':
        case 'S':
        case 'Z':
        case 'E':
        case 'B': return skipArgument();
        case '~': return readHeader(column);
        case '@': return readUntil('@', column.picture, "picture");
        case '#': return readField(column);
        default:
            // Steps back onto the refused character so that the reported position is its own.
            --at_;
            return fail(quoted(c) + " is not understood");
        }
    }

    bool readHeader(BrowseColumnFormat& column)
    {
        if (!readUntil('~', column.header, "header"))
            return false;
        if (atEnd())
            return true;
        // L, R, C and D are not modifiers, so a letter right after the header can only be its
        // alignment.
        if (const std::optional<ColumnAlignment> alignment = alignmentOf(peek())) {
            ++at_;
            column.headerAlignment = *alignment;
            // A header with its own letter does not inherit the column's indent: "40L(2)~Name~R"
            // gives the header an indent of 0.
            column.headerIndent = 0;
            return readIndent(column.headerIndent);
        }
        return true;
    }

    bool readField(BrowseColumnFormat& column)
    {
        if (!readNumber(column.field))
            return false;
        // 0 is kept in the record to mean that no field was named, so it cannot be written in the
        // text.
        if (column.field < 1)
            return fail("a field number counts from 1");
        if (atEnd() || peek() != '#')
            return fail("the closing mark of the field number is missing");
        ++at_;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string problem_;
};

std::string indentText(int indent)
{
    // A zero indent is left out, and reads back as 0.
    return indent == 0 ? std::string() : "(" + std::to_string(indent) + ")";
}

} // namespace

std::string BrowseColumnFormat::text() const
{
    // Width, letter and indent must come first, as readColumn expects them in that order; the
    // marks after them could stand in any order. J comes back as I, and the modifiers that are
    // read and skipped do not come back.
    std::string out = std::to_string(width) + alignmentLetter(alignment) + indentText(indent);
    if (resizable)
        out += 'M';
    if (rightLine)
        out += '|';
    if (rowColours)
        out += '*';
    if (icon)
        out += 'I';
    if (rowStyle)
        out += 'Y';
    if (tree)
        out += 'T';
    if (fixed)
        out += 'F';
    if (locator)
        out += '?';
    if (!header.empty())
        out += '~' + header + '~' + alignmentLetter(headerAlignment) + indentText(headerIndent);
    if (!picture.empty())
        out += '@' + picture + '@';
    if (field > 0)
        out += '#' + std::to_string(field) + '#';
    return out;
}

ParsedColumnFormat parseColumnFormat(std::string_view text)
{
    return FormatReader(text).read();
}

} // namespace corlane::fw
