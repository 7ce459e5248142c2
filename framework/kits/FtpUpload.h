#pragma once
// Files sent to an FTP server with libcurl, one after the other over one connection: TLS is
// asked for and used when the server offers it (the password then goes only over TLS), the
// server's certificate checked against the system's roots or `caFile`; every file bounded by a
// time-out. It blocks, so windows run it on a worker thread. No call throws.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace corlane::kits {

struct FtpUploadRequest {
    std::string host;   // "name" or "name:port"; port 21 unless named
    std::string user;
    std::string password;
    std::vector<std::pair<std::filesystem::path, std::string>> files; // local file, remote name
    std::filesystem::path caFile;
    long timeoutSeconds = 60;
};

struct FtpUploadResult {
    std::size_t sent = 0; // files sent whole, in order
    std::string failure;  // blank when every file was sent
};

FtpUploadResult ftpUpload(const FtpUploadRequest& request);

} // namespace corlane::kits
