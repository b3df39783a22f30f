/*
 * Generates saved diagrams for the benchmarks. Each record is fifteen values, each ending in CRLF,
 * followed by an empty line. Even-numbered records are shapes and odd-numbered records are lines.
 */
#include "bench/DiaRecords.h"

#include <cstdio>

#include "util/NumberText.h"

namespace bench {

double DiaShapeX(int shape)
{
    // The multiply binds before the modulo: shape 200 gives 1400 % 900 = 500, so x is 540.
    return 40 + shape * 7 % 900;
}

double DiaShapeY(int shape)
{
    return 40 + shape * 13 % 600;
}

std::string DiaRecords(int count)
{
    std::string bytes;
    auto value = [&bytes](const std::string& text) { bytes += text + "\r\n"; };
    for (int no = 0; no < count; ++no) {
        const bool line = no % 2 == 1;
        const int shape = no / 2;
        value(IntToStr(no));
        // Shape n gets id 100 + n and line record no gets 100000 + no, so the two ranges stay
        // apart below 99900 shapes.
        value(IntToStr(line ? 100000 + no : 100 + shape));
        value(IntToStr(line ? 10 : 1));
        value("24");
        // Line record 3 has shape 1, so its two values are 100 and 101, the ids of shapes 0 and 1.
        value(DoubleToStr(line ? 100 + (shape > 0 ? shape - 1 : 0) : DiaShapeX(shape)));
        value(DoubleToStr(line ? 100 + shape : DiaShapeY(shape)));
        value("0");
        value("0");
        value(DoubleToStr(0));
        value(DoubleToStr(1));
        value(DoubleToStr(0));
        value(DoubleToStr(line ? 1 : 0));
        value(DoubleToStr(0));
        value(DoubleToStr(0));
        value(DoubleToStr(0));
        bytes += "\r\n";
    }
    return bytes;
}

void WriteDiaRecords(const std::string& file, int count)
{
    const std::string bytes = DiaRecords(count);
    // A file that cannot be opened is skipped without any report.
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
}

} // namespace bench
