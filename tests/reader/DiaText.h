#pragma once
// Builds .dia records in the form the document writer saves them.
#include <cstdio>
#include <string>
#include <vector>

// The value lines of one record (the blank line not included).
inline std::vector<std::string> RecordLines(int no, long long id, int type, int colour, double x,
                                            double y, int isLine = 0, const std::string& label = "")
{
    auto d = [](double v) {
        char text[400];
        std::snprintf(text, sizeof text, "%.14f", v);
        return std::string(text);
    };
    std::vector<std::string> lines = {std::to_string(no), std::to_string(id), std::to_string(type),
                                      std::to_string(colour), d(x), d(y), "0", "0", d(0), d(1),
                                      d(0), d(isLine), d(0), d(0), d(0)};
    if (!label.empty())
        lines.push_back(label);
    return lines;
}

// The record's bytes: every line ended by "\r\n", then the blank line.
inline std::string RecordBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes + "\r\n";
}

// The value lines of every record of a saved file.
inline std::vector<std::vector<std::string>> LinesOfRecords(const std::string& bytes)
{
    std::vector<std::vector<std::string>> records(1);
    std::size_t pos = 0;
    for (std::size_t end; (end = bytes.find("\r\n", pos)) != std::string::npos; pos = end + 2) {
        if (end == pos)
            records.emplace_back();
        else
            records.back().push_back(bytes.substr(pos, end - pos));
    }
    records.pop_back();
    return records;
}
