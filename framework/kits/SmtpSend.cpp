#include "framework/kits/SmtpSend.h"

#include "framework/kits/MailHeaders.h"

#include <curl/curl.h>

#include <ctime>
#include <memory>
#include <mutex>
#include <string_view>

namespace corlane::kits {

namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Mime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;
using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Every line ended by CR LF, as SMTP wants it.
std::string withCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        if (text[at] == '\n' || text[at] == '\r') {
            out += "\r\n";
            continue;
        }
        out += text[at];
    }
    return out;
}

// "7bit" carries only ASCII lines of at most 998 characters.
bool fitsSevenBit(std::string_view text)
{
    std::size_t line = 0;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\0')
            return false;
        line = c == '\n' ? 0 : line + 1;
        if (line > 998)
            return false;
    }
    return true;
}

std::string mediaType(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".pdf")
        return "application/pdf";
    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";
    if (extension == ".gif")
        return "image/gif";
    if (extension == ".png")
        return "image/png";
    if (extension == ".tif" || extension == ".tiff")
        return "image/tiff";
    if (extension == ".txt")
        return "text/plain";
    if (extension == ".htm" || extension == ".html")
        return "text/html";
    return "application/octet-stream";
}

void addText(curl_mime* mime, const std::string& text, const char* type, bool mayBeSevenBit)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    const std::string lines = withCrLf(text);
    curl_mime_data(part, lines.c_str(), lines.size());
    curl_mime_type(part, type);
    curl_mime_encoder(part, mayBeSevenBit && fitsSevenBit(lines) ? "7bit" : "quoted-printable");
}

// The body: the texts (as alternatives when both are given), then the attachments.
curl_mime* buildBody(CURL* easy, const MailMessage& message, std::string& error)
{
    curl_mime* top = curl_mime_init(easy);
    const bool both = !message.plainText.empty() && !message.htmlText.empty();
    curl_mime* texts = both ? curl_mime_init(easy) : top;
    if (!message.plainText.empty() || message.htmlText.empty())
        addText(texts, message.plainText, "text/plain; charset=UTF-8", true);
    if (!message.htmlText.empty())
        addText(texts, message.htmlText, "text/html; charset=UTF-8", false);
    if (both) {
        curl_mimepart* alternative = curl_mime_addpart(top);
        curl_mime_subparts(alternative, texts);
        curl_mime_type(alternative, "multipart/alternative");
    }
    for (const std::filesystem::path& file : message.attachments) {
        std::error_code missing;
        if (!std::filesystem::is_regular_file(file, missing)) {
            error = "The attachment " + file.string() + " cannot be read.";
            curl_mime_free(top);
            return nullptr;
        }
        curl_mimepart* part = curl_mime_addpart(top);
        curl_mime_filedata(part, file.c_str());
        curl_mime_filename(part, file.filename().c_str());
        curl_mime_type(part, mediaType(file).c_str());
        curl_mime_encoder(part, "base64");
    }
    return top;
}

std::string rfc5322Date()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S %z", &local);
    return text;
}

curl_slist* buildHeaders(const MailMessage& message)
{
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("Date: " + rfc5322Date()).c_str());
    headers = curl_slist_append(headers, ("From: " + encodedAddressList(message.from)).c_str());
    if (!message.to.empty())
        headers = curl_slist_append(headers, ("To: " + encodedAddressList(message.to)).c_str());
    if (!message.cc.empty())
        headers = curl_slist_append(headers, ("Cc: " + encodedAddressList(message.cc)).c_str());
    headers = curl_slist_append(headers, ("Subject: " + encodedHeaderText(message.subject)).c_str());
    if (message.requestReceipt)
        headers = curl_slist_append(headers,
                                    ("Disposition-Notification-To: " + encodedAddressList(message.from)).c_str());
    headers = curl_slist_append(headers, "MIME-Version: 1.0");
    return headers;
}

std::string serverUrl(const MailServer& server)
{
    const std::string scheme = server.security == MailSecurity::Ssl ? "smtps://" : "smtp://";
    const std::string port = server.port == 0 ? "" : ":" + std::to_string(server.port);
    return scheme + server.host + port;
}

struct Attempt {
    CURLcode code = CURLE_OK;
    std::string error;
};

Attempt transmit(const MailServer& server, const MailMessage& message, bool authenticate, curl_usessl upgrade)
{
    Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy)
        return {CURLE_FAILED_INIT, "The mail kit cannot start."};
    std::string bodyError;
    Mime body(buildBody(easy.get(), message, bodyError), &curl_mime_free);
    if (!body)
        return {CURLE_READ_ERROR, bodyError};
    List headers(buildHeaders(message), &curl_slist_free_all);
    curl_slist* recipients = nullptr;
    for (const std::string& address : addressesOf(message.to + "," + message.cc))
        recipients = curl_slist_append(recipients, ("<" + address + ">").c_str());
    List recipientList(recipients, &curl_slist_free_all);
    char errorBuffer[CURL_ERROR_SIZE] = {};

    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_URL, serverUrl(server).c_str());
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(upgrade));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!server.caFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, server.caFile.c_str());
    if (authenticate) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, server.password.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, ("<" + bareAddress(message.from) + ">").c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipientList.get());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, body.get());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
    // A server that stops answering ends the send instead of holding it for ever.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 120L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK)
        return {};
    return {code, *errorBuffer != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code))};
}

} // namespace

MailResult sendMail(const MailServer& server, const MailMessage& message)
{
    initialiseCurl();
    if (addressesOf(message.to + "," + message.cc).empty())
        return {false, "The message has no recipient."};
    const bool authenticate = !server.user.empty() || !server.password.empty();
    Attempt attempt;
    switch (server.security) {
    case MailSecurity::Ssl:
        attempt = transmit(server, message, authenticate, CURLUSESSL_NONE);
        break;
    case MailSecurity::Tls:
        attempt = transmit(server, message, authenticate, CURLUSESSL_ALL);
        break;
    case MailSecurity::None:
        if (!authenticate) {
            attempt = transmit(server, message, false, CURLUSESSL_TRY);
            break;
        }
        // The password goes only over the encrypted connection; a server without STARTTLS is
        // offered the message without it.
        attempt = transmit(server, message, true, CURLUSESSL_ALL);
        if (attempt.code == CURLE_USE_SSL_FAILED) {
            attempt = transmit(server, message, false, CURLUSESSL_NONE);
            if (attempt.code != CURLE_OK)
                attempt.error = "The mail server offers no encrypted connection, so the password was not sent; "
                                "without it the server refused the message: "
                                + attempt.error;
        }
        break;
    }
    return {attempt.code == CURLE_OK, attempt.error};
}

} // namespace corlane::kits
