// Files opened only when they are regular files, and the temporary copy that
// File > Open reads.
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/RegularFile.h"
#include "platform/TemporaryCopy.h"

namespace {

// A socket bound at `path` (its file stays when the socket is closed).
bool MakeSocketFile(const char* path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
    const bool bound =
        fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

// TMPDIR points at a fresh folder "temporary" while alive.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        made = mkdir("temporary", 0755) == 0;
        setenv("TMPDIR", "temporary", 1);
    }
    ~TemporaryFolder() { unsetenv("TMPDIR"); }
    bool made;
};

} // namespace

// Opening waits for nothing (a FIFO without a writer), so each case runs in a
// child that a regression would leave hanging.
TEST(RegularFile, RefusesWhatIsNoRegularFileAndSaysWhy)
{
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    ASSERT_EQ(mkdir("folder", 0755), 0);
    ASSERT_TRUE(MakeSocketFile("socket"));
    struct Case {
        const char* path;
        bool forWriting;
        const char* why;
    } cases[] = {
        {"pipe", false, "it is a FIFO (named pipe), not a regular file"},
        {"pipe", true, "it is a FIFO (named pipe), not a regular file"},
        {"/dev/null", false, "it is a character device, not a regular file"},
        {"folder", false, "it is a folder, not a regular file"},
        {"folder", true, "it is a folder, not a regular file"},
        {"socket", false, "it is a socket, not a regular file"},
        {"missing", false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        const int result = RunInChild([&] {
            platform::RegularFile file;
            std::string error;
            if (file.Open(c.path, error, c.forWriting))
                return 1;
            return error == c.why ? 0 : 2;
        });
        EXPECT_EQ(result, 0) << c.path << (c.forWriting ? " for writing" : "");
    }
}

// A file that keeps growing is not followed; one cut shorter is read to its end.
TEST(RegularFile, ReadsStopAtTheSizeItHadWhenOpened)
{
    WriteFileBytes("growing", "first part");
    platform::RegularFile file;
    std::string error, bytes;
    ASSERT_TRUE(file.Open("growing", error)) << error;
    WriteFileBytes("growing", "first part, and more written since");
    ASSERT_TRUE(file.ReadAll(bytes));
    EXPECT_EQ(bytes, "first part");
    ASSERT_EQ(truncate("growing", 5), 0);
    ASSERT_TRUE(file.ReadAll(bytes));
    EXPECT_EQ(bytes, "first");
}

// The copy has no name in the temporary folder while it is read.
TEST(TemporaryCopy, NoNameLeadsToTheCopy)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.made);
    std::string bytes;
    for (int i = 0; bytes.size() < 3000000; ++i) // more than one chunk
        bytes += std::to_string(i) + "\r\n";
    WriteFileBytes("source", bytes);
    for (const bool fromStream : {false, true}) {
        SCOPED_TRACE(fromStream ? "from a stream" : "from the file");
        platform::TemporaryCopy copy;
        std::string error, read;
        platform::RegularFile source;
        std::istringstream stream(bytes);
        ASSERT_TRUE(source.Open("source", error));
        ASSERT_TRUE(fromStream ? copy.CopyOf(stream, error) : copy.CopyOf(source, error)) << error;
        EXPECT_TRUE(IsEmptyFolder("temporary"));
        ASSERT_TRUE(platform::ReadRegularFile(copy.Name(), read));
        EXPECT_TRUE(read == bytes) << read.size() << " bytes read of " << bytes.size();
    }
}

// Under a small file-size limit, so that a copy begun by mistake soon ends.
TEST(TemporaryCopy, AFileLargerThanTheFreeSpaceIsRefusedBeforeAnythingIsWritten)
{
    TemporaryFolder folder;
    ASSERT_TRUE(folder.made);
    struct statvfs space;
    ASSERT_EQ(statvfs("temporary", &space), 0);
    const std::uint64_t free = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
    const int sparse = open("sparse", O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(sparse, 0);
    ASSERT_EQ(ftruncate(sparse, static_cast<off_t>(free + (1u << 30))), 0);
    close(sparse);
    const int result = RunInChild([] {
        const struct rlimit small = {1 << 20, 1 << 20};
        platform::RegularFile source;
        platform::TemporaryCopy copy;
        std::string error;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0 || !source.Open("sparse", error))
            return 100;
        if (copy.CopyOf(source, error))
            return 1;
        const bool said = error.find("than the free space of the temporary folder") != std::string::npos;
        return said ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(IsEmptyFolder("temporary"));
}
