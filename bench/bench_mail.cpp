// The mail kit against the local test mail server (tests/support/smtp-test-server): N messages
// with an attachment of M megabytes each sent through the kit, against the curl program sending
// the very same prepared message N times, and the kit's peak memory for one message at 1 MB and
// at 50 MB (the attachment is read from disk as it goes out, so the peak stays flat).
//
//   bench_mail [--messages N] [--megabytes M]     (200 and 5 by default)
//   bench_mail --memory-at M                      one message; prints the peak resident kilobytes

#include "framework/kits/SmtpSend.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace corlane;

namespace {

// Starts a local mail server as a child process, times the mail kit sending messages to it, then
// times curl sending the first of those messages as often. Server owns the child and a temporary
// folder that holds the attachment, the server's files and curl's input; its destructor ends the
// child and deletes the folder, on early returns too. It is handed on by reference, since a copy
// would end the same child twice. Peak memory is measured apart: peakOf runs this program again
// with --memory-at, and that process starts a server of its own.
struct Server {
    pid_t pid = -1;
    fs::path folder;
    std::map<std::string, int> ports;
    ~Server()
    {
        // The guard matters because kill treats 0 and -1 as groups of processes, and -1 is the
        // value both before the fork and after a failed one. Waiting makes sure the child is gone
        // before its folder is deleted.
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// Fills the caller's Server step by step, so that after a false return its destructor still cleans
// up whatever was started.
bool startServer(Server& server)
{
    std::string pattern = (fs::temp_directory_path() / "corlane-bench-mail-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return false;
    server.folder = pattern;
    // Goes two levels up from this source file's path as compiled, so the source tree must be in
    // place when the program runs.
    const std::string script = (fs::path(__FILE__).parent_path().parent_path() / "tests/support/smtp-test-server").string();
    server.pid = fork();
    if (server.pid == 0) {
        // execl returns only on failure; _exit then ends the child without running the exit
        // handlers or flushing the buffers it shares in copy with the parent.
        execl("/usr/bin/python3", "python3", script.c_str(), (server.folder / "server").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits at most 600 x 100 ms, or 60 seconds. If the file never appears, the map stays empty
    // and the function returns false.
    for (int tries = 0; tries < 600 && !fs::exists(server.folder / "server/ports"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::ifstream in(server.folder / "server/ports");
    std::string name;
    int port = 0;
    while (in >> name >> port)
        server.ports[name] = port;
    return server.ports.count("ssl") == 1;
}

// Writes blocks of 1 << 20 = 1,048,576 bytes, reusing one buffer. Keeping the whole file in memory
// here would raise the peak that memoryAt reports. The fixed seed gives the same bytes on each
// run.
fs::path makeAttachment(const fs::path& folder, int megabytes)
{
    const fs::path file = folder / ("attachment-" + std::to_string(megabytes) + ".pdf");
    std::ofstream out(file, std::ios::binary);
    std::mt19937 generator(20261219u);
    std::string block(1 << 20, '\0');
    for (int m = 0; m < megabytes; ++m) {
        for (char& byte : block)
            byte = static_cast<char>(generator() & 0xFF);
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    return file;
}

kits::MailServer settings(const Server& server)
{
    kits::MailServer mail;
    mail.host = "localhost";
    // The entry exists whenever startServer has returned true, so at does not throw here.
    mail.port = static_cast<std::uint16_t>(server.ports.at("ssl"));
    mail.user = "ann@x.com";
    mail.password = "test-password";
    mail.security = kits::MailSecurity::Ssl;
    mail.caFile = server.folder / "server/ca.pem";
    return mail;
}

kits::MailMessage message(const fs::path& attachment)
{
    kits::MailMessage mail;
    mail.from = "Ann Lee <ann@x.com>";
    mail.to = "Bob Roe <bob@y.com>";
    mail.subject = "Statement";
    mail.plainText = "Please find the statement attached.";
    mail.attachments = {attachment};
    return mail;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Sends just one message per process, because ru_maxrss is the highest value since the process
// began and cannot tell one send from another. Only the number goes to standard output, where
// peakOf parses it; errors go to standard error.
int memoryAt(int megabytes)
{
    Server server;
    if (!startServer(server))
        return 1;
    const fs::path attachment = makeAttachment(server.folder, megabytes);
    const kits::MailResult result = kits::sendMail(settings(server), message(attachment));
    if (!result.sent) {
        std::cerr << result.error << "\n";
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << usage.ru_maxrss << "\n";
    return 0;
}

// Returns -1 if the command cannot be started or prints no number, as when the send inside it
// fails.
long peakOf(int megabytes)
{
    const std::string command = fs::read_symlink("/proc/self/exe").string() + " --memory-at " + std::to_string(megabytes);
    FILE* pipe = popen(command.c_str(), "r");
    long kilobytes = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%ld", &kilobytes) != 1)
            kilobytes = -1;
        pclose(pipe);
    }
    return kilobytes;
}

} // namespace

int main(int argc, char** argv)
{
    int messages = 200;
    int megabytes = 5;
    // Options are read in pairs, so a last option without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--memory-at")
            return memoryAt(std::atoi(argv[i + 1]));
        if (option == "--messages")
            messages = std::atoi(argv[i + 1]);
        else if (option == "--megabytes")
            megabytes = std::atoi(argv[i + 1]);
    }
    Server server;
    if (!startServer(server)) {
        std::cerr << "bench_mail: the test mail server does not start (python3-aiosmtpd?)\n";
        return 1;
    }
    // Made before the clock starts, so generating the data is not part of the kit's time.
    const fs::path attachment = makeAttachment(server.folder, megabytes);
    const auto kitStart = std::chrono::steady_clock::now();
    for (int i = 0; i < messages; ++i) {
        const kits::MailResult result = kits::sendMail(settings(server), message(attachment));
        if (!result.sent) {
            std::cerr << "bench_mail: " << result.error << "\n";
            return 1;
        }
    }
    const double kit = seconds(kitStart);

    // The first message as the server received it, without the server's envelope lines.
    std::ifstream received(server.folder / "server/messages/1.eml", std::ios::binary);
    std::string line;
    std::getline(received, line);
    std::getline(received, line);
    const fs::path prepared = server.folder / "prepared.eml";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // curl reads it.
    std::ofstream(prepared, std::ios::binary) << received.rdbuf();
    const fs::path netrc = server.folder / "netrc";
    // The machine name must match the host in the URL below for curl to find the login.
    std::ofstream(netrc) << "machine localhost login ann@x.com password test-password\n";
    const std::string curl = "curl -s --url smtps://localhost:" + std::to_string(server.ports.at("ssl")) +
                             " --cacert " + (server.folder / "server/ca.pem").string() + " --netrc-file " +
                             netrc.string() + " --mail-from ann@x.com --mail-rcpt bob@y.com -T " + prepared.string();
    // Each pass starts a shell and a new curl process, and that cost is part of the curl time.
    const auto curlStart = std::chrono::steady_clock::now();
    for (int i = 0; i < messages; ++i)
        if (std::system(curl.c_str()) != 0) {
            std::cerr << "bench_mail: curl failed\n";
            return 1;
        }
    const double program = seconds(curlStart);

    std::printf("%d messages of %d MB: kit %.2f s, curl %.2f s, ratio %.2f\n", messages, megabytes, kit, program,
                kit / program);
    std::printf("peak memory of one message: 1 MB %ld kB, 50 MB %ld kB\n", peakOf(1), peakOf(50));
    return 0;
}
