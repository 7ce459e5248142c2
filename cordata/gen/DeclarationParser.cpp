/*
 * Turns the text of one declaration into a TableDecl, or reports its faults and answers nullopt.
 * Each line is split into tokens, and a cursor hands them to the reader method chosen by the
 * line's first word, which fills part of the one table the reader holds. The helpers throw
 * DeclLineError at a line's first fault; readLine catches it, reports it and lets the next line go
 * ahead. The table or alias line has to come before the body lines. Only syntax and the ranges of
 * single values are judged here, not whether a key names a declared field.
 */
#include "cordata/gen/DeclarationParser.h"

#include "cordata/gen/Identifiers.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace corlane::tablegen {
namespace {

struct DeclToken {
    std::string text;
    // Keeps a quoted text apart from a plain word with the same letters: a file name "store" must
    // not pass for the attribute store, nor a quoted ":" for the colon of a key line.
    bool quoted = false;
};

// A fault in one line: reported once, and the rest of the line is skipped.
struct DeclLineError {
    std::string message;
};

// '\r' counts as a blank because files are read in binary mode: a line that ends in "\r\n" still
// carries its '\r' here, which would otherwise stick to the last word.
bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Words, "quoted texts" and ':' as a token of its own; '#' starts a comment.
std::vector<DeclToken> splitDeclarationLine(std::string_view line)
{
    // For example, 'key KeyNo unique: JournalNo -RecordID' gives key, KeyNo, unique, ':',
    // JournalNo and -RecordID; the colon needs no blanks around it.
    std::vector<DeclToken> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (isBlankChar(c)) {
            ++at;
        } else if (c == '#') {
            break;
        } else if (c == ':') {
            tokens.push_back({":", false});
            ++at;
        } else if (c == '"') {
            // There is no escape character, so a quoted text ends at the very next '"' and cannot
            // hold one itself. Blanks, ':' and '#' inside it are kept as they are, and "" gives an
            // empty quoted token.
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos)
                throw DeclLineError{"a quoted text is not closed"};
            tokens.push_back({std::string(line.substr(at + 1, close - at - 1)), true});
            at = close + 1;
        } else {
            // The first character is already known to be none of the stopping ones, so the inner
            // loop takes at least one character and the outer loop cannot stall. A '#' ends a word
            // too: 'Amount#net' is the word Amount and a comment.
            const std::size_t start = at;
            while (at < line.size() && !isBlankChar(line[at]) && line[at] != ':' &&
                   line[at] != '"' && line[at] != '#')
                ++at;
            tokens.push_back({std::string(line.substr(start, at - start)), false});
        }
    }
    return tokens;
}

// Walks the tokens of one line.
class DeclLineCursor {
public:
    // Keeps a reference to the tokens, so the vector must outlive the cursor; a temporary must not
    // be passed.
    explicit DeclLineCursor(const std::vector<DeclToken>& tokens) : tokens_(tokens) {}

    bool atEnd() const { return next_ >= tokens_.size(); }
    bool peekIs(std::string_view word) const
    {
        return !atEnd() && !tokens_[next_].quoted && tokens_[next_].text == word;
    }
    // The next plain word; `what` names it in the message when it is missing.
    std::string word(std::string_view what)
    {
        if (atEnd())
            throw DeclLineError{"expected " + std::string(what) + " at the end of the line"};
        // The cursor has already moved on when a quoted text is refused here. That does no harm,
        // since the throw gives up the whole line.
        const DeclToken& token = tokens_[next_++];
        if (token.quoted)
            throw DeclLineError{"expected " + std::string(what) + ", found the quoted text \"" +
                                token.text + "\""};
        return token.text;
    }
    std::string quoted(std::string_view what)
    {
        if (atEnd() || !tokens_[next_].quoted)
            throw DeclLineError{"expected " + std::string(what) + " in double quotes"};
        return tokens_[next_++].text;
    }
    std::string name(std::string_view what)
    {
        // The description and the problem join into one sentence, as in "the field name 'a__b' may
        // not hold two '_' in a row", so `what` must read as the start of a sentence.
        std::string text = word(what);
        if (std::string problem = identifierProblem(text); !problem.empty())
            throw DeclLineError{std::string(what) + " '" + text + "' " + problem};
        return text;
    }
    void expect(std::string_view keyword)
    {
        // Goes through word(), so a keyword written in quotes is refused like a wrong one, and the
        // comparison heeds case.
        const std::string text = word("'" + std::string(keyword) + "'");
        if (text != keyword)
            throw DeclLineError{"expected '" + std::string(keyword) + "', found '" + text + "'"};
    }

private:
    const std::vector<DeclToken>& tokens_;
    std::size_t next_ = 0;
};

// Reads plain decimal digits only: a sign, a blank or a point is refused. Both bounds are allowed
// values, and leading zeros are accepted, so '007' reads as 7.
int parseWholeNumber(std::string_view text, std::string_view what, int low, int high)
{
    const std::string range = " must be a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high) + ", not '" + std::string(text) + "'";
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow. The length has to be tested before the digits are added up, and it counts leading
    // zeros.
    if (text.empty() || text.size() > 9)
        throw DeclLineError{std::string(what) + range};
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            throw DeclLineError{std::string(what) + range};
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high)
        throw DeclLineError{std::string(what) + range};
    return value;
}

// Bounds handed to parseWholeNumber must have no more than nine digits, because longer texts are
// refused before their value is looked at; LargestOffset uses all nine.
constexpr int LargestWidth = 1'000'000;
constexpr int LargestDim = 100'000;
constexpr int LargestOffset = 100'000'000;

StoreKind parseStore(const std::string& word)
{
    if (word == "company") return StoreKind::Company;
    if (word == "journal") return StoreKind::Journal;
    if (word == "installation") return StoreKind::Installation;
    if (word == "furniture") return StoreKind::Furniture;
    if (word == "text") return StoreKind::Text;
    throw DeclLineError{"unknown store '" + word +
                        "' (expected company, journal, installation, furniture or text)"};
}

RuleKind parseRule(const std::string& word)
{
    if (word == "none") return RuleKind::None;
    if (word == "restrict") return RuleKind::Restrict;
    if (word == "cascade") return RuleKind::Cascade;
    if (word == "clear") return RuleKind::Clear;
    throw DeclLineError{"unknown relation rule '" + word +
                        "' (expected none, restrict, cascade or clear)"};
}

// The type words of a field line, with their arguments.
void parseFieldType(DeclLineCursor& cursor, FieldDecl& field)
{
    const std::string type = cursor.word("a field type");
    if (type == "byte") field.kind = FieldKind::Byte;
    else if (type == "short") field.kind = FieldKind::Short;
    else if (type == "ushort") field.kind = FieldKind::UShort;
    else if (type == "long") field.kind = FieldKind::Long;
    else if (type == "ulong") field.kind = FieldKind::ULong;
    else if (type == "real") field.kind = FieldKind::Real;
    else if (type == "date") field.kind = FieldKind::Date;
    else if (type == "time") field.kind = FieldKind::Time;
    else if (type == "blob") field.kind = FieldKind::Blob;
    else if (type == "string") {
        field.kind = FieldKind::String;
        field.width = parseWholeNumber(cursor.word("the width of the string"), "a string's width",
                                       1, LargestWidth);
    } else if (type == "decimal") {
        field.kind = FieldKind::Decimal;
        // The limits of the runtime's Decimal: 31 digits, 15 of them after the point.
        field.digits = parseWholeNumber(cursor.word("the digits of the decimal"),
                                        "a decimal's digits", 1, 31);
        field.places = parseWholeNumber(cursor.word("the places of the decimal"),
                                        "a decimal's places", 0, 15);
        // Each number can be within its own range and the pair still be impossible: 'decimal 2 3'
        // passes both range checks and is refused here.
        if (field.places > field.digits)
            throw DeclLineError{"a decimal cannot have more places (" +
                                std::to_string(field.places) + ") than digits (" +
                                std::to_string(field.digits) + ")"};
    } else {
        throw DeclLineError{"unknown field type '" + type +
                            "' (expected byte, short, ushort, long, ulong, real, date, time, "
                            "blob, decimal DIGITS PLACES or string WIDTH)"};
    }
}

// Decides which fields may carry 'upgrade'. A decimal does not count as a whole number here, even
// with 0 places.
bool wholeNumberKind(FieldKind kind)
{
    return kind == FieldKind::Byte || kind == FieldKind::Short || kind == FieldKind::UShort ||
           kind == FieldKind::Long || kind == FieldKind::ULong;
}

// A number that two rows can add: a whole number, a decimal or a real.
bool figureKind(FieldKind kind)
{
    return wholeNumberKind(kind) || kind == FieldKind::Decimal || kind == FieldKind::Real;
}

int parseOffset(const std::string& word)
{
    // Callers have already seen the leading '@', which is cut off here: '@12' gives 12. A lone '@'
    // leaves an empty text, which parseWholeNumber refuses, and so '@ 12' with a blank fails as
    // well.
    return parseWholeNumber(std::string_view(word).substr(1), "an offset", 0, LargestOffset);
}

// Holds the state of one file: the table as filled so far, whether its header was met and whether
// anything failed. Feed it the lines in order, then call finish() once, as that moves the table
// out.
class DeclarationReader {
public:
    DeclarationReader(const std::string& file, Diagnostics& diagnostics)
        : file_(file), diagnostics_(diagnostics)
    {
    }

    void readLine(int lineNumber, std::string_view line)
    {
        // Set before anything can throw, because fail() reports at this place and the read methods
        // copy it into the `where` of what they declare.
        place_ = SourcePlace{file_, lineNumber};
        try {
            const std::vector<DeclToken> tokens = splitDeclarationLine(line);
            // Blank lines and lines with nothing but a comment are no statement, and word() would
            // report them as missing one.
            if (tokens.empty())
                return;
            DeclLineCursor cursor(tokens);
            readStatement(cursor);
            // Most read methods use up the line themselves; this catches what is left where one
            // stops early, such as a third word after 'gap 10 @4'.
            if (!cursor.atEnd())
                throw DeclLineError{"unexpected words at the end of the line"};
        } catch (const DeclLineError& error) {
            fail(error.message);
        }
    }

    std::optional<TableDecl> finish()
    {
        if (!haveHeader_) {
            place_ = SourcePlace{file_, 1};
            fail("the file declares no table (expected a 'table' or 'alias' line)");
        } else if (!table_.isAlias() && table_.fields.empty()) {
            place_ = table_.where;
            fail("table " + table_.name + " declares no field");
        }
        // A single fault withholds the whole table, so callers do not get one that lacks the
        // refused lines. Reading still went on to the end, to report the faults of later lines
        // too.
        if (failed_)
            return std::nullopt;
        return std::move(table_);
    }

private:
    void fail(std::string message)
    {
        diagnostics_.error(place_, std::move(message));
        failed_ = true;
    }

    void readStatement(DeclLineCursor& cursor)
    {
        const std::string statement = cursor.word("a statement");
        const bool isHeader = statement == "table" || statement == "alias";
        if (isHeader && haveHeader_)
            throw DeclLineError{"a file declares one table; '" + statement + "' repeated"};
        // Limited to the known body statements, so that a misspelt word falls through to the
        // "unknown statement" message below rather than being blamed on its position.
        if (!isHeader && !haveHeader_ && isBodyStatement(statement))
            throw DeclLineError{"'" + statement + "' before the table line"};
        if (!isHeader && table_.isAlias() && isBodyStatement(statement))
            throw DeclLineError{"an alias declares no fields, keys or relations of its own"};

        if (statement == "table") readTable(cursor);
        else if (statement == "alias") readAlias(cursor);
        else if (statement == "field") readField(cursor);
        else if (statement == "gap") readGap(cursor);
        else if (statement == "key") readKey(cursor);
        else if (statement == "relation") readRelation(cursor);
        else
            throw DeclLineError{"unknown statement '" + statement +
                                "' (expected table, alias, field, gap, key or relation)"};
    }

    static bool isBodyStatement(const std::string& statement)
    {
        return statement == "field" || statement == "gap" || statement == "key" ||
               statement == "relation";
    }

    void readTable(DeclLineCursor& cursor)
    {
        // Set before the rest of the line is parsed: if the header proves faulty, the field and
        // key lines after it are not each reported as standing before the table line.
        haveHeader_ = true;
        table_.where = place_;
        table_.name = cursor.name("the table name");
        bool havePrefix = false, haveStore = false, haveFile = false, haveMessage = false;
        bool haveSize = false, haveClip = false;
        // The flags record that an attribute was written, which its value cannot tell: 'file ""'
        // leaves the file name empty and yet counts as given. The required attributes are checked
        // by the same flags after the loop.
        auto once = [](bool& seen, const std::string& attribute) {
            if (seen)
                throw DeclLineError{"'" + attribute + "' is given twice"};
            seen = true;
        };
        while (!cursor.atEnd()) {
            const std::string attribute = cursor.word("a table attribute");
            if (attribute == "prefix") {
                once(havePrefix, attribute);
                table_.prefix = cursor.name("the prefix");
            } else if (attribute == "store") {
                once(haveStore, attribute);
                table_.store = parseStore(cursor.word("the store"));
            } else if (attribute == "file") {
                once(haveFile, attribute);
                table_.fileName = cursor.quoted("the file name");
            } else if (attribute == "message") {
                once(haveMessage, attribute);
                table_.messageName = cursor.quoted("the name that messages use");
            } else if (attribute == "size") {
                once(haveSize, attribute);
                table_.statedSize = parseWholeNumber(cursor.word("the record size"),
                                                     "the record size", 0, LargestOffset);
            } else if (attribute == "clip") {
                once(haveClip, attribute);
                // 'off' is the only word allowed after 'clip'; there is no 'clip on', as leaving
                // the attribute out means that.
                cursor.expect("off");
                table_.clipOff = true;
            } else {
                throw DeclLineError{"unknown table attribute '" + attribute +
                                    "' (expected prefix, store, file, message, size or clip off)"};
            }
        }
        if (!havePrefix || !haveStore || !haveFile)
            throw DeclLineError{"a table line needs prefix, store and file"};
        if (!haveMessage)
            table_.messageName = table_.name;
    }

    void readAlias(DeclLineCursor& cursor)
    {
        haveHeader_ = true;
        table_.where = place_;
        table_.name = cursor.name("the alias name");
        cursor.expect("of");
        table_.aliasOf = cursor.name("the aliased table");
        // The default goes in before the attributes are read, so that a 'message' attribute
        // replaces it. Store, file and size are no alias attributes and are refused.
        table_.messageName = table_.name;
        while (!cursor.atEnd()) {
            const std::string attribute = cursor.word("an alias attribute");
            if (attribute == "prefix")
                table_.prefix = cursor.name("the prefix");
            else if (attribute == "message")
                table_.messageName = cursor.quoted("the name that messages use");
            else
                throw DeclLineError{"unknown alias attribute '" + attribute +
                                    "' (expected prefix or message)"};
        }
    }

    void readField(DeclLineCursor& cursor)
    {
        FieldDecl field;
        field.where = place_;
        field.name = cursor.name("the field name");
        // The type has to be read before the options, since 'upgrade' and 'additive' are accepted
        // or refused by the field's kind. An option whose condition fails ends in the last else,
        // with the same message as an unknown word.
        parseFieldType(cursor, field);
        while (!cursor.atEnd()) {
            const std::string word = cursor.word("dim or an offset");
            if (word == "dim")
                field.dim = parseWholeNumber(cursor.word("the number of elements"),
                                             "the number of elements", 1, LargestDim);
            else if (word.starts_with('@'))
                field.statedOffset = parseOffset(word);
            else if (word == "upgrade" && wholeNumberKind(field.kind))
                field.upgradeValue = parseWholeNumber(cursor.word("the value of rows stored before"),
                                                      "an upgrade value", 0, 255);
            else if (word == "was" && field.formerName.empty() && field.dim == 1)
                field.formerName = cursor.name("the field's former name");
            else if (word == "additive" && !field.additive && figureKind(field.kind))
                field.additive = true;
            else
                throw DeclLineError{"unexpected '" + word +
                                    "' after the field type (expected dim N, @offset, was NAME, for a "
                                    "whole number upgrade N or, for a number, additive)"};
        }
        if (field.kind == FieldKind::Blob && field.dim != 1)
            throw DeclLineError{"a BLOB field cannot be an array"};
        // 0 is a real offset, so '@0' on a blob is refused as well; a negative value stands for no
        // offset given.
        if (field.kind == FieldKind::Blob && field.statedOffset >= 0)
            throw DeclLineError{"a BLOB is kept apart from the record layout and has no offset"};
        table_.fields.push_back(std::move(field));
    }

    void readGap(DeclLineCursor& cursor)
    {
        // A gap joins the same list as the fields, so its position among them is kept. It gets no
        // name here.
        FieldDecl gap;
        gap.where = place_;
        gap.kind = FieldKind::Gap;
        gap.width = parseWholeNumber(cursor.word("the bytes of the gap"), "a gap's size", 1,
                                     LargestWidth);
        if (!cursor.atEnd()) {
            const std::string word = cursor.word("an offset");
            if (!word.starts_with('@'))
                throw DeclLineError{"unexpected '" + word + "' after the gap (expected @offset)"};
            gap.statedOffset = parseOffset(word);
        }
        table_.fields.push_back(std::move(gap));
    }

    void readKey(DeclLineCursor& cursor)
    {
        KeyDecl key;
        key.where = place_;
        key.name = cursor.name("the key name");
        for (;;) {
            // The colon is required: without it the loop runs into the end of the line, and word()
            // reports that ':' and the fields are missing.
            const std::string word = cursor.word("':' and the key's fields");
            if (word == ":") break;
            if (word == "unique") key.unique = true;
            else if (word == "primary") key.primary = true;
            else if (word == "autoinc") key.autoInc = true;
            else if (word == "nocase") key.noCase = true;
            else
                throw DeclLineError{"unknown key attribute '" + word +
                                    "' (expected unique, primary, autoinc, nocase or ':')"};
        }
        while (!cursor.atEnd()) {
            std::string word = cursor.word("a field of the key");
            KeyPartDecl part;
            if (word.starts_with('-') || word.starts_with('+')) {
                // '-RecordID' becomes field RecordID, descending; '+RecordID' and plain RecordID
                // are both ascending. The sign is cut off before the name check, so a lone '-' is
                // reported as an empty name.
                part.descending = word.front() == '-';
                word.erase(0, 1);
            }
            if (std::string problem = identifierProblem(word); !problem.empty())
                throw DeclLineError{"key field '" + word + "' " + problem};
            part.field = word;
            key.parts.push_back(std::move(part));
        }
        if (key.parts.empty())
            throw DeclLineError{"key " + key.name + " names no field after ':'"};
        table_.keys.push_back(std::move(key));
    }

    void readRelation(DeclLineCursor& cursor)
    {
        RelationDecl relation;
        relation.where = place_;
        // The order is fixed up to the child key; the delete and update rules may follow in either
        // order, and one left out keeps the default of RelationDecl.
        relation.childTable = cursor.name("the child table");
        cursor.expect("parent");
        relation.parentKey = cursor.name("the parent key");
        cursor.expect("child");
        relation.childKey = cursor.name("the child key");
        while (!cursor.atEnd()) {
            const std::string word = cursor.word("delete or update");
            if (word == "delete")
                relation.onDelete = parseRule(cursor.word("the delete rule"));
            else if (word == "update")
                relation.onUpdate = parseRule(cursor.word("the update rule"));
            else
                throw DeclLineError{"unexpected '" + word + "' (expected delete RULE or update RULE)"};
        }
        table_.relations.push_back(std::move(relation));
    }

    // A reference, not a copy: the file name passed to the constructor must outlive the reader.
    const std::string& file_;
    Diagnostics& diagnostics_;
    SourcePlace place_;
    TableDecl table_;
    bool haveHeader_ = false;
    bool failed_ = false;
};

} // namespace

std::optional<TableDecl> parseDeclaration(const std::string& file, std::string_view text,
                                          Diagnostics& diagnostics)
{
    DeclarationReader reader(file, diagnostics);
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // On a last line without '\n', end is npos and substr takes all that remains. A '\n' at
        // the very end of the text starts no further line, while blank lines are counted, so the
        // numbers match an editor's.
        const std::string_view line = text.substr(0, end);
        reader.readLine(++lineNumber, line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return reader.finish();
}

std::optional<TableDecl> parseDeclarationFile(const std::string& path, Diagnostics& diagnostics)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in)
        content << in.rdbuf();
    // Catches a file that could not be opened. An empty file is not caught: inserting nothing sets
    // the fail bit of `content`, not of `in`, so it goes on to the parser, which reports that no
    // table is declared.
    if (!in) {
        diagnostics.error(SourcePlace{path, 0}, "cannot read the file");
        return std::nullopt;
    }
    return parseDeclaration(path, content.str(), diagnostics);
}

} // namespace corlane::tablegen
