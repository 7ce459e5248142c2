#pragma once
// FilePathClass: a file path taken apart into drive, directory, name and extension, each part
// changed on its own with a check of its form, and joined again. The report frame's PDF writer
// takes apart and rebuilds the names of the PDF files it writes with it. Paths are in the
// suite's own form ("C:\Data\Report.pdf"): a drive letter and ":", "\" between folders.
//
// The parts and their flags follow the runtime's path split: the drive is a letter and ":" or
// empty; the directory is empty or begins with "." or "\" and always ends with "\"; the name
// has no extension; the extension is empty or begins with ".".

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::fw {

class FilePathClass {
public:
    // The bits of flags(): which parts are present (and whether the path holds wildcards).
    static constexpr std::uint16_t Wildcards = 1;
    static constexpr std::uint16_t Extension = 2;
    static constexpr std::uint16_t FileName = 4;
    static constexpr std::uint16_t Directory = 8;
    static constexpr std::uint16_t Drive = 16;

    // Answers of the setters.
    static constexpr std::uint8_t Stored = 0;
    static constexpr std::uint8_t Refused = 255;

    // Every part empty, flags 0.
    void clear();
    // Splits `path` (blanks around it dropped, at most 260 characters). With `isFolder` nonzero
    // the whole path is a directory. Answers the flags.
    std::uint16_t setPath(std::string_view path, std::uint8_t isFolder);
    // The parts joined, at most 259 characters.
    std::string getPath() const;

    // A blank drive, or a letter and ":" in the first two characters: stored, 0. Anything
    // else: 255, nothing changes.
    std::uint8_t setDrive(std::string_view drive);
    // Blanks around it dropped; blank, or beginning with "." or "\" and ending with "\":
    // stored, 0. Anything else: 255, nothing changes.
    std::uint8_t setDirectory(std::string_view directory);
    // Stored with the blanks around it dropped.
    void setName(std::string_view name);
    // Blanks around it dropped; blank or beginning with ".": stored, 0. Anything else: 255,
    // nothing changes.
    std::uint8_t setExtension(std::string_view extension);

    const std::string& getDrive() const { return drive_; }
    const std::string& getDirectory() const { return directory_; }
    const std::string& getName() const { return name_; }
    const std::string& getExtension() const { return extension_; }
    std::uint8_t hasDrive() const { return drive_.empty() ? 0 : 1; }
    std::uint8_t hasDirectory() const { return directory_.empty() ? 0 : 1; }
    std::uint8_t hasExtension() const { return extension_.empty() ? 0 : 1; }
    std::uint16_t flags() const { return flags_; }

private:
    void setFlag(std::uint16_t flag, bool present);

    std::uint16_t flags_ = 0;
    std::string drive_;     // up to 2 characters
    std::string directory_; // up to 255
    std::string name_;      // up to 255
    std::string extension_; // up to 255
};

} // namespace corlane::fw
