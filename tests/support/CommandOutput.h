#pragma once
// The standard output of a shell command a test runs (qpdf, pdftotext, pdfinfo ...), with its
// exit status.

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace corlane::testsupport {

inline std::string commandOutput(const std::string& command, int& status)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    status = pipe ? ::pclose(pipe.release()) : -1;
    return text;
}

} // namespace corlane::testsupport
