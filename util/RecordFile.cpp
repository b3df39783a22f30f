/*
 * Look-ups go through RecordFileScan's RecordIndex, the colour patch overwrites bytes in place
 * through one open descriptor, and the first-line rewrites read the whole file and write it back
 * in binary. Each writing path first makes the live scan forget the file, so a later look-up reads
 * it afresh.
 */
#include "util/RecordFile.h"

#include <fstream>
#include <memory>

#include "platform/FileNames.h"
#include "platform/RegularFile.h"
#include "util/NumberText.h"
#include "util/RecordBytes.h"
#include "util/RecordFileScan.h"
#include "util/RecordIndex.h"

using recordbytes::ReadFile;
using recordbytes::TextOf;

namespace {

// Longest line PatchRecordCode walks over (its line buffer holds 260 characters).
const std::size_t maxPatchLine = 259;

void WriteFile(const std::string& file, const std::string& bytes)
{
    RecordFileScan::Forget(file);
    // Binary mode writes the bytes exactly as given, so callers supply any "\r\n" themselves.
    std::ofstream out(platform::NativePath(file), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The text written in text mode: every "\n" goes out as "\r\n".
std::string WithCrLf(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

} // namespace

std::string GetInstruction(const std::string& file, int N)
{
    std::unique_ptr<RecordIndex> own;
    const RecordIndex* index = RecordFileScan::IndexOf(file, own);
    return index ? index->Find(N) : std::string();
}

bool PatchRecordCode(const std::string& file, int N, const std::string& code)
{
    if (N < 0)
        return false;
    // At most two characters: "7" writes one, "AB12" writes "AB", and an empty code writes
    // nothing.
    const std::size_t width = code.size() < 2 ? code.size() : 2;
    if (width == 0)
        return false;
    // Read and patched through one descriptor.
    platform::RegularFile target;
    std::string error, bytes;
    if (!target.Open(platform::NativePath(file), error, true) || !target.ReadAll(bytes))
        return false;
    RecordFileScan::Forget(file);

    int record = 0;
    int lineInRecord = 1;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t next = bytes.find('\n', pos);
        std::size_t end = next == std::string::npos ? bytes.size() : next;
        const std::size_t lineEnd = end;
        // A '\r' before '\n' is not counted in the line's length, as in text-mode reading.
        if (next != std::string::npos && end > pos && bytes[end - 1] == '\r')
            --end;
        const std::size_t length = end - pos;

        if (record == N && lineInRecord == 4) {
            // The line must hold every character overwritten: a line "1" refuses a two-character
            // code.
            if (length < width)
                return false;
            const bool written = target.WriteAt(pos, code.data(), width);
            return target.Close() && written;
        }
        if (length > maxPatchLine)
            return false;
        // Each empty line starts a new record, so two blank lines in a row count an empty record
        // between them.
        if (length == 0) {
            if (record == N)
                return false; // record N ends before its colour line
            ++record;
            lineInRecord = 1;
        } else {
            ++lineInRecord;
        }
        if (next == std::string::npos)
            return false;
        pos = lineEnd + 1;
    }
    return false;
}

void ReplaceFirstLine(const std::string& file, int value)
{
    std::string bytes;
    if (!ReadFile(file, bytes))
        return;
    const std::string text = TextOf(bytes, 0, bytes.size());
    const std::size_t firstEnd = text.find('\n');
    const std::string rest = firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1);
    // WithCrLf gives every line end as "\r\n" again, including those in rest, which TextOf had
    // turned into "\n".
    WriteFile(file, WithCrLf(IntToStr(value) + "\n" + rest));
}

void PushFirstLine(const std::string& file, const std::string& text)
{
    std::string bytes;
    if (!ReadFile(file, bytes))
        return;
    // The old first line ends at the first '\r'; with "\r\n" endings the '\n' stays at the front
    // of rest.
    const std::size_t cr = bytes.find('\r');
    std::string oldLine = bytes.substr(0, cr);
    const std::string rest = cr == std::string::npos ? std::string() : bytes.substr(cr + 1);

    // Drop the last backslash, then everything before the one that is now last.
    std::string shortened;
    // "a\b\c\d" loses its last backslash to become "a\b\cd", then keeps "\cd"; a line with one
    // backslash or none leaves shortened empty.
    const std::size_t lastSlash = oldLine.rfind('\\');
    if (lastSlash != std::string::npos) {
        oldLine.erase(lastSlash, 1);
        const std::size_t keep = oldLine.rfind('\\');
        if (keep != std::string::npos)
            shortened = oldLine.substr(keep);
    }
    WriteFile(file, text + "\r" + shortened + "\r" + rest);
}

void PushFirstLineInDir(const std::string& name)
{
    PushFirstLine("c:\\_\\" + name, "c:\\_\\");
}
