// Two stations storing attachments of the same block of 100 rows into one archive at once: the
// second waits for the first one's change and adds its member to the archive the first wrote.

#include "AttachmentsCompany.h"

#include "cormisc/frame/attachments/ImageStore.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

using testsupport::exitStatus;
using testsupport::exitStatusOf;
using testsupport::Pipe;
using testsupport::spawn;

// Whether the process waits for a lock (the kernel's list marks a waiting request with "->").
bool waitsForALock(pid_t process)
{
    std::ifstream locks("/proc/locks");
    const std::string pid = " " + std::to_string(process) + " ";
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find(pid) != std::string::npos)
            return true;
    return false;
}

class ImageStoreTwoStations : public ::testing::Test, protected AttachmentsCompany {};

TEST_F(ImageStoreTwoStations, BothMembersAreInTheArchive)
{
    const fs::path archive = dataFolder() / "Doc000000.tps";
    const fs::path first = writeSource("first station.pdf", bytesOfLength(4097, 1));
    const fs::path second = writeSource("second station.pdf", bytesOfLength(4097, 2));
    addRow(first);
    addRow(second); // in the buffer

    // The first station is in the middle of its change: the archive is open with its member
    // added but not yet written.
    Pipe opened;
    Pipe finish;
    const pid_t firstStation = spawn([&] {
        kits::ZipArchive zip;
        if (zip.open(archive, kits::ZipOpenMode::LockedUpdate) != 0 || zip.addFile(first, "00000001.pdf") != 0)
            return 1;
        opened.signal();
        if (!finish.wait())
            return 2;
        return zip.close() == 0 ? 0 : 3;
    });
    ASSERT_TRUE(opened.wait());

    // The second station stores its row now; it waits for the first station's change.
    const pid_t secondStation = spawn([&] { return storeImageFile(session()) == 0 ? 0 : 1; });
    int secondStatus = 0;
    bool secondEnded = false;
    while (!secondEnded && !waitsForALock(secondStation)) {
        secondEnded = waitpid(secondStation, &secondStatus, WNOHANG) == secondStation;
        std::this_thread::yield();
    }
    finish.signal();

    EXPECT_EQ(exitStatus(firstStation), 0);
    EXPECT_EQ(secondEnded ? exitStatusOf(secondStatus) : exitStatus(secondStation), 0);
    EXPECT_EQ(members("Doc000000.tps"), (std::vector<std::string>{"00000001.pdf", "00000002.pdf"}));
    EXPECT_EQ(memberBytes("Doc000000.tps", "00000001.pdf"), bytesOfLength(4097, 1));
    EXPECT_EQ(memberBytes("Doc000000.tps", "00000002.pdf"), bytesOfLength(4097, 2));
}

} // namespace
} // namespace corlane::cormisc::testing
