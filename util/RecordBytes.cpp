/*
 * Works on offsets into the raw file bytes, so callers keep byte positions while getting text as
 * text-mode reading would give it.
 */
#include "util/RecordBytes.h"

#include <limits>

#include "platform/FileNames.h"
#include "platform/RegularFile.h"

namespace recordbytes {

namespace {

bool IsBlank(char c)
{
    // The six characters that isspace accepts in the C locale, with no dependence on the process
    // locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

bool ReadFile(const std::string& file, std::string& bytes)
{
    return platform::ReadRegularFile(platform::NativePath(file), bytes);
}

std::string TextOf(const std::string& bytes, std::size_t from, std::size_t to)
{
    std::string text;
    if (to <= from)
        return text;
    text.reserve(to - from);
    for (std::size_t i = from; i < to; ++i) {
        // The check looks past `to` when needed, so a range that ends between '\r' and '\n' loses
        // its '\r'.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

std::size_t FindBlankLine(const std::string& bytes, std::size_t from, std::size_t& next)
{
    const std::size_t size = bytes.size();
    for (std::size_t p = bytes.find('\n', from); p != std::string::npos; p = bytes.find('\n', p + 1)) {
        // Both "\n\n" and "\n\r\n" count as a blank line, and the end returned steps back over a
        // '\r' before p: "a\r\n\r\nb" returns 1 and sets next to 5.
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

std::size_t WithoutFinalLineEnd(const std::string& bytes, std::size_t from, std::size_t to)
{
    if (to > from && bytes[to - 1] == '\n') {
        --to;
        if (to > from && bytes[to - 1] == '\r')
            --to;
    }
    return to;
}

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
    // One past int's max, so "-2147483648" parses; digits stop once past it, so the long long
    // never overflows, and "+2147483648" then fails the range check.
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

} // namespace recordbytes
