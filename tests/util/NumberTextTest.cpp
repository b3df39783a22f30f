/*
 * Checks the number-to-text helpers: a double becomes fixed text with 14 decimals and a decimal
 * point, as printf's "%.14Lf" writes it unless that text overflows the format buffer, and an int
 * becomes plain decimal. The tests also check that results stay valid after later calls and that
 * the process locale does not change them.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "TestSupport.h"
#include "util/NumberText.h"

TEST(NumberText, IntegersAndDoubles)
{
    struct Case {
        double value;
        const char* text;
    };
    // Each case rounds at the 14th decimal: 2/3 ends in ...667, and -4e-15 rounds to zero yet
    // keeps its minus sign.
    const Case doubles[] = {
        {0.0, "0.00000000000000"},
        {1.5, "1.50000000000000"},
        {-2.0, "-2.00000000000000"},
        {0.1, "0.10000000000000"},
        {1e20, "100000000000000000000.00000000000000"},
        {-0.000000000000004, "-0.00000000000000"},
        {2.0 / 3.0, "0.66666666666667"},
    };
    for (const Case& c : doubles)
        EXPECT_EQ(DoubleToStr(c.value), c.text) << c.value;

    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(IntToStr(std::numeric_limits<int>::max()), "2147483647");
    char cut[4];
    // A 4-byte buffer leaves room for three characters and the terminator, so -12345 keeps "-12".
    FormatInt(cut, sizeof cut, -12345);
    EXPECT_STREQ(cut, "-12") << "cut to the buffer as snprintf cuts";
}

// Whole numbers take a shorter way; every value gives printf's "%.14Lf" text.
TEST(NumberText, DoublesAsPrintfWritesThem)
{
    const double values[] = {0.0, -0.0, 1.0, -1.0, 120.0, -40.0, 1199.0, 1e14, 999999999999999.0,
                             1e15, -1e15, 1e15 + 2, 123456789012345678.0, 0.5, -0.5, 1e-300,
                             4503599627370496.5, 9007199254740993.0, 1e300, -123.25,
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        char expected[400];
        // The expected text comes from the C library itself, widened to long double to suit the Lf
        // conversion.
        std::snprintf(expected, sizeof expected, "%.14Lf", static_cast<long double>(value));
        char text[400];
        FormatDouble(text, sizeof text, value);
        EXPECT_STREQ(text, expected) << value;
    }
}

TEST(NumberText, ReturnedTextOutlivesLaterCalls)
{
    // The first result is held across a second call, so text kept in one shared buffer would read
    // "3.00000000000000" here.
    std::string first = DoubleToStr(1.25);
    std::string second = DoubleToStr(3.0);
    EXPECT_EQ(first, "1.25000000000000");
    EXPECT_EQ(second, "3.00000000000000");
}

// A double whose fixed text does not fit the 260-character buffer is written
// so that it reads back as the same value; one that fits keeps "%.14Lf".
TEST(NumberText, HugeDoubleReadsBackAsTheSameValue)
{
    const double values[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                             1e300, -1e300, 1.2345678901234567e258, 1e243, -1e243, 9.99e242};
    for (double value : values) {
        char buffer[fmtBufferSize];
        FormatDouble(buffer, sizeof buffer, value);
        // strtod must give back exactly the same double, whatever form the buffer holds.
        EXPECT_EQ(std::strtod(buffer, nullptr), value) << buffer;
        char fixed[400];
        const int length = std::snprintf(fixed, sizeof fixed, "%.14Lf", static_cast<long double>(value));
        // Only when the fixed text is shorter than fmtBufferSize must the output match it;
        // otherwise it must be a short form under 30 characters, as for the largest double.
        if (length < static_cast<int>(fmtBufferSize))
            EXPECT_STREQ(buffer, fixed);
        else
            EXPECT_LT(std::strlen(buffer), 30u) << buffer;
    }
}

// A locale with a decimal comma must not change the text (files and traces).
TEST(NumberText, DecimalPointWhateverTheLocale)
{
    const std::string dir = "locales";
    // The German locale is built in a local directory and found through LOCPATH, so no system-wide
    // locale is needed; the test is skipped where localedef fails.
    std::string command = "localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1";
    if (std::system(("mkdir -p " + dir + " && " + command).c_str()) != 0)
        GTEST_SKIP() << "cannot build a German locale here";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    setenv("LOCPATH", (std::string(cwd) + "/" + dir).c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5"); // the locale really has a decimal comma

    EXPECT_EQ(DoubleToStr(1.5), "1.50000000000000");
    std::setlocale(LC_ALL, "C");
}
