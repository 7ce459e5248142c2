#pragma once
// Whole files as strings of bytes, for tests that check exactly what was written.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace corlane::data::testing {

inline std::string readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace corlane::data::testing
