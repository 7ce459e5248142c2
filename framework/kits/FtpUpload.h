#pragma once
// Files sent to an FTP server with libcurl, one after the other over one connection: TLS is
// asked for, the server's certificate checked against the system's roots or `caFile`; every file
// bounded by a time-out. A server that refuses TLS is left before the user and password are sent,
// unless the request allows plain FTP: they then go in clear. It blocks, so windows run it on a worker thread. No call throws.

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
    bool plainAllowed = false; // a server without TLS is sent the password in clear
    long timeoutSeconds = 60;
};

struct FtpUploadResult {
    std::size_t sent = 0; // files sent whole, in order
    std::string failure;  // blank when every file was sent
    bool tlsRefused = false; // the server offers no TLS and plain FTP was not allowed
};

FtpUploadResult ftpUpload(const FtpUploadRequest& request);

} // namespace corlane::kits
