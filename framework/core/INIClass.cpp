/*
 * Passes settings through to one INI file and keeps window placements in it as four numbers under
 * the procedure's section. Reading a placement is all or nothing, and the caller's value is set
 * only after all four numbers have passed. Writing goes key by key and stops at the first failure.
 */
#include "framework/core/INIClass.h"

#include <climits>
#include <utility>

namespace corlane::fw {

namespace {

// Reading and writing share these names; changing one makes placements already stored under it
// unreadable.
constexpr std::string_view XKey = "XPos";
constexpr std::string_view YKey = "YPos";
constexpr std::string_view WidthKey = "Width";
constexpr std::string_view HeightKey = "Height";

// A value that is not there reads as LONG_MIN, which no placement uses.
constexpr long Missing = LONG_MIN;

// A long can be wider than an int, and the casts in fetchPlacement() would then change a value out
// of range.
bool fitsInt(long value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

} // namespace

std::string INIClass::fetch(std::string_view section, std::string_view key,
                            std::string_view defaultValue) const
{
    return file_.get(section, key, defaultValue);
}

long INIClass::fetchInt(std::string_view section, std::string_view key, long defaultValue) const
{
    return file_.getInt(section, key, defaultValue);
}

IniWriteResult INIClass::update(std::string_view section, std::string_view key, std::string_view value)
{
    return file_.set(section, key, value);
}

IniWriteResult INIClass::update(std::string_view section, std::string_view key, long value)
{
    return file_.set(section, key, value);
}

bool INIClass::fetchPlacement(std::string_view procedure, WindowPlacement& placement) const
{
    const long x = file_.getInt(procedure, XKey, Missing);
    const long y = file_.getInt(procedure, YKey, Missing);
    const long width = file_.getInt(procedure, WidthKey, Missing);
    const long height = file_.getInt(procedure, HeightKey, Missing);
    // Both tests are needed: where long and int have the same width, Missing equals INT_MIN and
    // would pass the range test.
    for (long value : {x, y, width, height})
        if (value == Missing || !fitsInt(value))
            return false;
    // Only the size must be positive; a negative position is accepted, as a screen left of or
    // above the main one has such coordinates.
    if (width <= 0 || height <= 0)
        return false;
    placement = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
    return true;
}

// Writes in the order XPos, YPos, Width, Height; keys written before a failure stay written.
IniWriteResult INIClass::updatePlacement(std::string_view procedure, const WindowPlacement& placement)
{
    // Four writes; the first failure is the answer (the file's folder is missing or not
    // writable, and the later writes would fail the same way).
    const std::pair<std::string_view, long> values[] = {
        {XKey, placement.x}, {YKey, placement.y}, {WidthKey, placement.width}, {HeightKey, placement.height}};
    for (const auto& [key, value] : values) {
        IniWriteResult result = file_.set(procedure, key, value);
        if (!result)
            return result;
    }
    return {};
}

} // namespace corlane::fw
