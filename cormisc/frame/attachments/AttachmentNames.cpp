#include "cormisc/frame/attachments/AttachmentNames.h"

#include "runtime/Strings.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace corlane::cormisc {

namespace {

// The number with leading zeros up to `width` digits.
std::string zeroPadded(std::int64_t number, int width)
{
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%0*lld", width, static_cast<long long>(number));
    return digits.data();
}

std::string eightDigits(std::int64_t recordId) { return zeroPadded(recordId, 8); }

// The digits of a whole number between blanks; none for any other text.
std::optional<std::int64_t> wholeNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    constexpr std::size_t mostDigits = 15;
    if (text.empty() || text.size() > mostDigits)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string documentExtension(std::string_view filename)
{
    const std::string name = clip(filename);
    const std::size_t folderEnd = name.find_last_of("/\\");
    const std::string bareName = folderEnd == std::string::npos ? name : name.substr(folderEnd + 1);
    const std::size_t dot = bareName.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension;
    for (char c : bareName.substr(dot + 1))
        if (c != ':' && std::iscntrl(static_cast<unsigned char>(c)) == 0)
            extension += c;
    return extension;
}

std::string attachmentMemberName(std::int64_t recordId, std::string_view filename)
{
    const std::string extension = documentExtension(filename);
    return extension.empty() ? eightDigits(recordId) : eightDigits(recordId) + "." + extension;
}

std::string attachmentArchiveName(std::int64_t recordId)
{
    // The eight digits without the last two; an id past eight digits keeps its own block.
    return "Doc" + zeroPadded(recordId / 100, 6) + ".tps";
}

std::filesystem::path attachmentWorkFolder(std::string_view appDataFolder)
{
    return std::filesystem::path(clip(appDataFolder)) / "Darnmoor";
}

std::filesystem::path attachmentWorkingCopy(std::string_view appDataFolder, std::int64_t recordId,
                                            std::string_view filename)
{
    return attachmentWorkFolder(appDataFolder) / attachmentMemberName(recordId, filename);
}

std::optional<AttachmentRange> attachmentRange(std::string_view storeInstruction)
{
    const std::size_t colon = storeInstruction.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int64_t> first = wholeNumber(storeInstruction.substr(0, colon));
    const std::optional<std::int64_t> last = wholeNumber(storeInstruction.substr(colon + 1));
    if (!first || !last)
        return std::nullopt;
    return AttachmentRange{*first, *last};
}

std::string earlierDocFileName(std::string_view word)
{
    static const std::array<std::pair<std::string_view, std::string_view>, 10> names{{
        {"Employee", "PRDoc.tps"},
        {"Equipment", "EQDoc.tps"},
        {"PriceQuote", "SODoc.tps"},
        {"SalesOrder", "SODoc.tps"},
        {"Item", "INDoc.tps"},
        {"Gridmark", "GMDoc.tps"},
        {"Envelope", "ENDoc.tps"},
        {"Vendor", "APDoc.tps"},
        {"Job", "JCDoc.tps"},
        {"Customer", "ARDoc.tps"},
    }};
    const std::string clipped = clip(word);
    for (const auto& [known, archive] : names)
        if (clipped == known)
            return std::string(archive);
    return sub(word, 1, 2) + "Doc.tps";
}

} // namespace corlane::cormisc
