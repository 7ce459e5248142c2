#pragma once
// A one-field table over a text file: each line of the file is one record whose only field is
// a string (POST1, POST2, POST3 of 94 characters, IMPORT of 1024, EXPORT of 512, the IIF work
// file of 5000). Lines end in CR LF when written and in CR LF or LF when read; the bytes are
// written as they stand, with no change of encoding.

#include "cordata/Dictionary.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace corlane::data {

enum class TextAccess {
    Read,       // next() only
    ReadAppend, // next() from the first line, add() at the end
};

enum class TextFileMode {
    Shared,    // the process's default permissions for new files
    OwnerOnly, // readable and writable by the owner alone: files holding bank numbers
};

class TextTable {
public:
    // With a record buffer of its own. The file defaults to the table's declared file name (in
    // the current folder) until setFile() names another.
    explicit TextTable(const TableDef& def, std::filesystem::path file = {});
    // Over a record buffer that the caller owns (a session's buffer of the table).
    TextTable(const TableDef& def, void* record, std::filesystem::path file = {});
    ~TextTable();
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    const TableDef& def() const { return def_; }
    void* record() { return record_; }
    // The table's one field in the record buffer.
    FixedText& field() { return *field_; }

    // The file takes effect at the next create(), open(), remove(), copyTo() or records().
    void setFile(std::filesystem::path file);
    const std::filesystem::path& file() const { return file_; }
    // "CLIP=off": lines are written padded with blanks to the field's full width instead of
    // without their trailing blanks. Starts as the declaration says; may change while open.
    void setKeepTrailingBlanks(bool keep) { keepTrailingBlanks_ = keep; }
    bool keepsTrailingBlanks() const { return keepTrailingBlanks_; }

    // Each operation answers 0 or the runtime's error code, which errorCode() keeps until the
    // next failure.
    // CREATE: a new empty file in place of any old one; the table stays closed.
    int create(TextFileMode mode = TextFileMode::Shared);
    // OPEN: positioned before the first line. 2 when the file is missing, 52 when already open.
    int open(TextAccess access = TextAccess::ReadAppend);
    bool isOpen() const { return fd_ >= 0; }
    int close();
    // REMOVE: deletes the file, closing the table first.
    int remove();
    // COPY: the file's bytes to `target`, which appears whole or not at all and gets the
    // file's permissions. Lines added so far are included.
    int copyTo(const std::filesystem::path& target);

    // SET: back before the first line.
    int set();
    // NEXT: the next line, without its line end, into the field (cut to the field's width).
    // 33 after the last line.
    int next();
    // ADD: the field's text and CR LF appended to the file.
    int add();
    // RECORDS: the number of lines; 0 with the error code kept when the file cannot be read.
    std::int64_t records();

    int errorCode() const { return errorCode_; }

private:
    int fail(int code);
    int fillBuffer();

    const TableDef& def_;
    std::unique_ptr<void, void (*)(void*)> ownRecord_;
    void* record_;
    FixedText* field_;
    std::size_t longestLineBytes_;
    std::filesystem::path file_;
    bool keepTrailingBlanks_;
    int fd_ = -1;
    TextAccess access_ = TextAccess::ReadAppend;
    std::string buffer_;            // bytes read ahead of the current line
    std::size_t bufferPosition_ = 0;
    std::int64_t readOffset_ = 0;   // file offset just after the bytes in buffer_
    int errorCode_ = 0;
};

} // namespace corlane::data
