#include "util/RecordFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include <sys/stat.h>

#include "platform/FileNames.h"
#include "util/NumberText.h"

namespace {

// Longest line PatchRecordCode walks over (its line buffer holds 260 characters).
const std::size_t maxPatchLine = 259;

bool ReadFile(const std::string& file, std::string& bytes)
{
    std::FILE* in = std::fopen(platform::NativePath(file).c_str(), "rb");
    if (in == nullptr)
        return false;
    bytes.clear();
    struct stat info;
    if (fstat(fileno(in), &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        bytes.append(chunk, got);
    std::fclose(in);
    return true;
}

void WriteFile(const std::string& file, const std::string& bytes)
{
    std::ofstream out(platform::NativePath(file), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// bytes[from, to) as read in text mode: every "\r\n" becomes "\n".
std::string TextOf(const std::string& bytes, std::size_t from, std::size_t to)
{
    std::string text;
    if (to <= from)
        return text;
    text.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

// The first blank line at or after the line end at or after `from`: returns
// the position of the line end that comes before it (the end of the last
// line of the record) and sets `next` to the start of the line after it;
// npos when there is none.
std::size_t FindBlankLine(const std::string& bytes, std::size_t from, std::size_t& next)
{
    const std::size_t size = bytes.size();
    for (std::size_t p = bytes.find('\n', from); p != std::string::npos; p = bytes.find('\n', p + 1)) {
        if (p + 1 < size && bytes[p + 1] == '\n') {
            next = p + 2;
        } else if (p + 2 < size && bytes[p + 1] == '\r' && bytes[p + 2] == '\n') {
            next = p + 3;
        } else {
            continue;
        }
        return p > 0 && bytes[p - 1] == '\r' ? p - 1 : p;
    }
    return std::string::npos;
}

// `to`, moved back over one final line end of bytes[from, to).
std::size_t WithoutFinalLineEnd(const std::string& bytes, std::size_t from, std::size_t to)
{
    if (to > from && bytes[to - 1] == '\n') {
        --to;
        if (to > from && bytes[to - 1] == '\r')
            --to;
    }
    return to;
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

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first integer of text[from, to) as a stream read takes it: blanks
// skipped, an optional sign, decimal digits. 0 when there is none or it
// does not fit an int.
int LeadingInt(const std::string& text, std::size_t from, std::size_t to)
{
    std::size_t i = from;
    while (i < to && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < to && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= to || text[i] < '0' || text[i] > '9')
        return 0;
    long long value = 0;
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; i < to && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

// The search trace of one look-up: its lines go to standard output together,
// flushed, when the look-up ends (one write instead of one per line).
class SearchTrace {
public:
    SearchTrace() = default;
    SearchTrace(const SearchTrace&) = delete;
    SearchTrace& operator=(const SearchTrace&) = delete;
    ~SearchTrace()
    {
        std::cout << m_text << std::flush;
    }
    void Line(const char* text, int value)
    {
        m_text += text;
        m_text += std::to_string(value);
        m_text += '\n';
    }
    void Line(const char* text, const std::string& value = std::string())
    {
        m_text += text;
        m_text += value;
        m_text += '\n';
    }

private:
    std::string m_text;
};

} // namespace

std::string GetInstruction(const std::string& file, int N)
{
    // The file is searched as bytes; a '\r' just before a '\n' belongs to the
    // line end, as when the file is read in text mode.
    std::string bytes;
    if (!ReadFile(file, bytes))
        return std::string();

    const std::size_t firstEnd = bytes.find('\n');
    int A0 = 0;
    {
        std::istringstream firstLine(bytes.substr(0, firstEnd));
        if (!(firstLine >> A0))
            return std::string();
    }
    const std::size_t textStart = firstEnd == std::string::npos ? bytes.size() : firstEnd + 1;

    SearchTrace trace;
    trace.Line("NEED No of Instruction = \t ", N);
    std::size_t next = 0;
    const std::size_t blank =
        firstEnd == std::string::npos ? std::string::npos : FindBlankLine(bytes, firstEnd, next);
    if (blank == std::string::npos) {
        // No blank line: the whole text is the first and only record.
        trace.Line("FINALL FIRST Instruction ActionNo = \t ", A0);
        if (N != A0)
            return std::string();
        trace.Line("FIRST Instruction IS : \n ");
        return TextOf(bytes, textStart, WithoutFinalLineEnd(bytes, textStart, bytes.size()));
    }
    trace.Line("FIRST Instruction ActionNo = \t ", A0);
    if (N == A0) {
        trace.Line("FIRST Instruction IS : \n ");
        return TextOf(bytes, textStart, blank);
    }

    int last = A0;
    std::size_t begin = next;
    for (;;) {
        std::size_t end = FindBlankLine(bytes, begin, next);
        const bool closed = end != std::string::npos;
        if (!closed) {
            trace.Line("FINALL NEXT Instruction ActionNo = \t ", last);
            if (bytes.find('\n', begin) == std::string::npos) {
                trace.Line("TOTAL FINALL NEXT Instruction ActionNo = \t ", last);
                return std::string();
            }
            // A last record that no blank line closes: it runs to the end of the file.
            end = WithoutFinalLineEnd(bytes, begin, bytes.size());
        }
        const int actionNo = LeadingInt(bytes, begin, end);
        last = actionNo;
        trace.Line("NEXT Instruction ActionNo = \t ", actionNo);
        if (actionNo == 0) {
            trace.Line("LAST NULL Instruction IS VOID  ->| ActionNo = ");
            return std::string();
        }
        if (actionNo == N) {
            std::string result = "\n" + TextOf(bytes, begin, end);
            trace.Line("NEW Instruction IS : \n ", result);
            return result;
        }
        if (!closed) {
            trace.Line("TOTAL FINALL NEXT Instruction ActionNo = \t ", last);
            return std::string();
        }
        begin = next;
    }
}

bool PatchRecordCode(const std::string& file, int N, const std::string& code)
{
    if (N < 0)
        return false;
    const std::size_t width = code.size() < 2 ? code.size() : 2;
    if (width == 0)
        return false;
    std::string bytes;
    if (!ReadFile(file, bytes))
        return false;

    int record = 0;
    int lineInRecord = 1;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t next = bytes.find('\n', pos);
        std::size_t end = next == std::string::npos ? bytes.size() : next;
        const std::size_t lineEnd = end;
        if (next != std::string::npos && end > pos && bytes[end - 1] == '\r')
            --end;
        const std::size_t length = end - pos;

        if (record == N && lineInRecord == 4) {
            if (length < width)
                return false;
            std::FILE* out = std::fopen(platform::NativePath(file).c_str(), "r+b");
            if (out == nullptr)
                return false;
            const bool written = std::fseek(out, static_cast<long>(pos), SEEK_SET) == 0 &&
                                 std::fwrite(code.data(), 1, width, out) == width;
            return std::fclose(out) == 0 && written;
        }
        if (length > maxPatchLine)
            return false;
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
    WriteFile(file, WithCrLf(IntToStr(value) + "\n" + rest));
}

void PushFirstLine(const std::string& file, const std::string& text)
{
    std::string bytes;
    if (!ReadFile(file, bytes))
        return;
    const std::size_t cr = bytes.find('\r');
    std::string oldLine = bytes.substr(0, cr);
    const std::string rest = cr == std::string::npos ? std::string() : bytes.substr(cr + 1);

    // Drop the last backslash, then everything before the one that is now last.
    std::string shortened;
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
