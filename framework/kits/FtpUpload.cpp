#include "framework/kits/FtpUpload.h"

#include <curl/curl.h>

#include <cstdio>

namespace corlane::kits {

namespace {

std::size_t ftpReadFile(char* buffer, std::size_t size, std::size_t count, void* file)
{
    return std::fread(buffer, size, count, static_cast<std::FILE*>(file));
}

// The server's address as a URL of its root: port 21 unless the setting names one.
std::string ftpRootUrl(const std::string& host)
{
    std::string address = host;
    if (address.find(':') == std::string::npos)
        address += ":21";
    return "ftp://" + address + "/";
}

} // namespace

FtpUploadResult ftpUpload(const FtpUploadRequest& request)
{
    FtpUploadResult result;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result.failure = "the FTP client cannot be started";
        return result;
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     static_cast<long>(request.plainAllowed ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ftpReadFile);
    const std::string root = ftpRootUrl(request.host);
    for (const auto& [local, remote] : request.files) {
        std::FILE* file = std::fopen(local.c_str(), "rb");
        if (file == nullptr) {
            result.failure = local.string() + " cannot be read";
            break;
        }
        const std::string url = root + remote;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_READDATA, file);
        error[0] = '\0';
        const CURLcode code = curl_easy_perform(curl);
        std::fclose(file);
        if (code == CURLE_USE_SSL_FAILED) {
            result.tlsRefused = true;
            result.failure = "The FTP server " + request.host + " does not offer an encrypted connection (TLS); the "
                             "password was not sent";
            break;
        }
        if (code != CURLE_OK) {
            result.failure = remote + ": " + (error[0] != '\0' ? std::string(error) : curl_easy_strerror(code));
            break;
        }
        ++result.sent;
    }
    curl_easy_cleanup(curl);
    return result;
}

} // namespace corlane::kits
