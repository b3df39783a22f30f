// libFuzzer entry for the record finder and the colour patch: any bytes as a
// .dia file. The finder returns no more than the file holds; a patch changes
// at most two characters and never a line end ("\n", or "\r\n" as text mode
// reads it; a lone "\r" is text).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "util/RecordFile.h"

namespace {

std::string path;

std::string ReadAll()
{
    std::string bytes;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

void CheckPatch(const std::string& before, const std::string& after)
{
    if (after.size() != before.size())
        std::abort();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        const bool lineEnd = before[i] == '\n' ||
                             (before[i] == '\r' && i + 1 < before.size() && before[i + 1] == '\n');
        if (++changed > 2 || lineEnd)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (path.empty()) {
        path = "record-fuzz-" + std::to_string(getpid()) + ".dia";
        if (!std::freopen("/dev/null", "w", stdout)) // the finder's search trace
            std::abort();
    }
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    for (int n : {0, 1, 2, 3, 7, -1, 999})
        if (GetInstruction(path, n).size() > size + 1)
            std::abort();
    for (int n : {0, 1, 2, -3}) {
        PatchRecordCode(path, n, "21");
        std::string after = ReadAll();
        CheckPatch(bytes, after);
        bytes = after;
    }
    return 0;
}
