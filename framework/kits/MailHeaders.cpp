#include "framework/kits/MailHeaders.h"

#include <cstddef>

namespace corlane::kits {

namespace {

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool plainAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::vector<std::string_view> entriesOf(std::string_view list)
{
    std::vector<std::string_view> entries;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view entry = trimmed(list.substr(0, comma));
        if (!entry.empty())
            entries.push_back(entry);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return entries;
}

std::string base64(std::string_view bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        unsigned value = static_cast<unsigned char>(bytes[at]) << 16;
        if (at + 1 < bytes.size())
            value |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (at + 2 < bytes.size())
            value |= static_cast<unsigned char>(bytes[at + 2]);
        out += digits[(value >> 18) & 63];
        out += digits[(value >> 12) & 63];
        out += at + 1 < bytes.size() ? digits[(value >> 6) & 63] : '=';
        out += at + 2 < bytes.size() ? digits[value & 63] : '=';
    }
    return out;
}

// The length of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

bool holdsLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string bareAddress(std::string_view entry)
{
    const std::size_t open = entry.find('<');
    if (open != std::string_view::npos) {
        const std::size_t close = entry.find('>', open);
        return std::string(trimmed(entry.substr(open + 1, close == std::string_view::npos ? close : close - open - 1)));
    }
    return std::string(trimmed(entry));
}

std::vector<std::string> addressesOf(std::string_view list)
{
    std::vector<std::string> addresses;
    for (const std::string_view entry : entriesOf(list))
        if (std::string address = bareAddress(entry); !address.empty())
            addresses.push_back(std::move(address));
    return addresses;
}

std::string encodedHeaderText(std::string_view text)
{
    if (plainAscii(text))
        return std::string(text);
    // 45 bytes make 60 base64 characters; with "=?UTF-8?B?" and "?=" a word stays within 75.
    constexpr std::size_t wordBytes = 45;
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size()) {
            const std::size_t length = characterLength(static_cast<unsigned char>(text[end]));
            if (end + length - at > wordBytes)
                break;
            end += length;
        }
        if (end == at)
            end = std::min(text.size(), at + characterLength(static_cast<unsigned char>(text[at])));
        if (!out.empty())
            out += " ";
        out += "=?UTF-8?B?" + base64(text.substr(at, end - at)) + "?=";
        at = end;
    }
    return out;
}

std::string encodedAddressList(std::string_view list)
{
    std::string out;
    for (const std::string_view entry : entriesOf(list)) {
        if (!out.empty())
            out += ", ";
        const std::size_t open = entry.find('<');
        if (open == std::string_view::npos || plainAscii(entry)) {
            out += entry;
            continue;
        }
        const std::string_view name = trimmed(entry.substr(0, open));
        out += encodedHeaderText(name) + " " + std::string(entry.substr(open));
    }
    return out;
}

} // namespace corlane::kits
