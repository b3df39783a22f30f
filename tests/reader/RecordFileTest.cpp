/*
 * Tests the .dia record helpers on files built with RecordLines and RecordBytes or taken from the
 * fixture corpus. GetInstruction(file, N) walks the records from the start, reading each one's
 * leading ActionNo, and prints a trace to standard output that several tests capture and compare
 * exactly. PatchRecordCode overwrites the first two characters of a record's colour line in place,
 * and writes nothing unless that line is there whole. ReplaceFirstLine and PushFirstLine rewrite a
 * file's first line. While a RecordFileScan is alive on the stack, repeated reads of one file
 * share one reading.
 */
#include <string>

#include <sys/stat.h>

#include "DiaText.h"
#include "TestSupport.h"
#include "util/RecordFile.h"
#include "util/RecordFileScan.h"

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(PLOTIRA_FIXTURES) + "/dia/" + name;
}

// The record text GetInstruction gives for a record of RecordLines.
std::string Joined(const std::vector<std::string>& lines, std::size_t from)
{
    // Record 0 comes back without its number line, so its text is Joined(lines, 1). Later records
    // come back with the number and a leading "\n", so their text is "\n" + Joined(lines, 0). For
    // lines {"0", "3", "2"} and from 1, the result is "3\n2": "\r\n" ends become "\n" and no
    // newline trails.
    std::string text;
    for (std::size_t i = from; i < lines.size(); ++i)
        text += (i > from ? "\n" : "") + lines[i];
    return text;
}

} // namespace

TEST(GetInstruction, GivesBackEveryRecordOfASavedFile)
{
    const auto r0 = RecordLines(0, 3, 2, 24, 120, 80);
    const auto r1 = RecordLines(1, 7, 3, 20, -40, 200, 0, "first word");
    const auto r2 = RecordLines(2, 9, 10, 24, 3, 7, 1);
    WriteFileBytes("doc.dia", RecordBytes(r0) + RecordBytes(r1) + RecordBytes(r2));

    EXPECT_EQ(GetInstruction("doc.dia", 0), Joined(r0, 1));
    EXPECT_EQ(GetInstruction("doc.dia", 1), "\n" + Joined(r1, 0));
    EXPECT_EQ(GetInstruction("doc.dia", 2), "\n" + Joined(r2, 0));

    testing::internal::CaptureStdout();
    // Asking for record 3 of three walks all of them: the trace names each ActionNo seen, then the
    // last one twice, and the result is empty.
    EXPECT_EQ(GetInstruction("doc.dia", 3), "");
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace,
              "NEED No of Instruction = \t 3\n"
              "FIRST Instruction ActionNo = \t 0\n"
              "NEXT Instruction ActionNo = \t 1\n"
              "NEXT Instruction ActionNo = \t 2\n"
              "FINALL NEXT Instruction ActionNo = \t 2\n"
              "TOTAL FINALL NEXT Instruction ActionNo = \t 2\n");
}

TEST(GetInstruction, TracesTheRecordItFinds)
{
    WriteFileBytes("doc.dia", RecordBytes(RecordLines(0, 3, 2, 24, 1, 2)) +
                                  RecordBytes(RecordLines(1, 4, 2, 24, 5, 6)));
    testing::internal::CaptureStdout();
    const std::string first = GetInstruction("doc.dia", 0);
    const std::string second = GetInstruction("doc.dia", 1);
    const std::string trace = testing::internal::GetCapturedStdout();
    // For record 0 the trace prints no record text after the colon. For a later record it repeats
    // the returned text, so the expectation is built from second.
    EXPECT_EQ(trace, "NEED No of Instruction = \t 0\n"
                     "FIRST Instruction ActionNo = \t 0\n"
                     "FIRST Instruction IS : \n \n"
                     "NEED No of Instruction = \t 1\n"
                     "FIRST Instruction ActionNo = \t 0\n"
                     "NEXT Instruction ActionNo = \t 1\n"
                     "NEW Instruction IS : \n " + second + "\n");
}

TEST(GetInstruction, TracesOfTheSearchesThatFindNothing)
{
    const std::string r0 = RecordBytes(RecordLines(0, 3, 2, 24, 1, 2));
    const std::string r1 = RecordBytes(RecordLines(1, 4, 2, 24, 5, 6));
    struct Case {
        const char* what;
        std::string bytes;
        int N;
        std::string result;
        std::string trace;
    } cases[] = {
        {"a later ActionNo of 0", r0 + r1 + RecordBytes(RecordLines(0, 5, 2, 24, 7, 8)), 2, "",
         "NEED No of Instruction = \t 2\n"
         "FIRST Instruction ActionNo = \t 0\n"
         "NEXT Instruction ActionNo = \t 1\n"
         "NEXT Instruction ActionNo = \t 0\n"
         "LAST NULL Instruction IS VOID  ->| ActionNo = \n"},
        {"no blank line, first record", "0\r\n3\r\n2\r\n", 0, "3\n2",
         "NEED No of Instruction = \t 0\n"
         "FINALL FIRST Instruction ActionNo = \t 0\n"
         "FIRST Instruction IS : \n \n"},
        {"no blank line, later record", "0\r\n3\r\n2\r\n", 1, "",
         "NEED No of Instruction = \t 1\n"
         "FINALL FIRST Instruction ActionNo = \t 0\n"},
    };
    // A later record whose ActionNo is 0 stops the walk before record 2 is reached. Without any
    // blank line the whole file is record 0: "0\r\n3\r\n2\r\n" gives "3\n2", and no record 1
    // exists.
    for (const Case& c : cases) {
        WriteFileBytes("doc.dia", c.bytes);
        testing::internal::CaptureStdout();
        const std::string result = GetInstruction("doc.dia", c.N);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.trace) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST(GetInstruction, DamagedFiles)
{
    const std::string r0 = Joined(RecordLines(0, 3, 2, 24, 120, 80), 1);
    const std::string r1 = "\n" + Joined(RecordLines(1, 7, 3, 20, -40, 200, 0, "first word"), 0);
    const std::string r2 = "\n" + Joined(RecordLines(2, 9, 10, 24, 3, 7, 1), 0);
    struct Case {
        const char* file;
        int N;
        std::string expected;
    } cases[] = {
        {"lf_only.dia", 0, r0},
        {"lf_only.dia", 2, r2},
        {"last_unclosed.dia", 2, r2},
        {"last_unclosed.dia", 3, ""},
        // Without blank lines the whole text is the first record.
        {"no_blank_lines.dia", 0, r0 + "\n" + r1.substr(1) + "\n" + r2.substr(1)},
        {"no_blank_lines.dia", 1, ""},
        // A later ActionNo of 0 ends the records.
        {"zero_in_middle.dia", 2, ""},
        {"zero_in_middle.dia", 0, r0},
        {"cut_short.dia", 1, "\n1\n7\n3"},
        {"not_numbers.dia", 2, "\n" + Joined(RecordLines(2, 11, 1, 21, 5, 5), 0)},
        {"binary.dia", 2, ""},
        {"missing.dia", 0, ""},
    };
    // cut_short.dia ends inside record 1, which still comes back with the lines it has. binary.dia
    // and a missing file give empty text.
    for (const Case& c : cases)
        EXPECT_EQ(GetInstruction(Fixture(c.file), c.N), c.expected) << c.file << " record " << c.N;
}

TEST(GetInstruction, NoRecordWithoutALeadingNumber)
{
    WriteFileBytes("words.dia", "zero\r\n3\r\n\r\n1\r\n4\r\n\r\n");
    WriteFileBytes("empty.dia", "");
    WriteFileBytes("blankfirst.dia", "\r\n0\r\n3\r\n\r\n");
    for (const char* file : {"words.dia", "empty.dia", "blankfirst.dia"}) {
        // A first line that is not a number, an empty file or a blank first line yields no record
        // at all, not even record 0.
        EXPECT_EQ(GetInstruction(file, 0), "") << file;
        EXPECT_EQ(GetInstruction(file, 1), "") << file;
    }
}

TEST(GetInstruction, FindsRecordsOfAThousandRecordFile)
{
    std::string bytes;
    for (int i = 0; i < 1200; ++i)
        bytes += RecordBytes(RecordLines(i, 100 + i, 1, 24, i, i));
    WriteFileBytes("big.dia", bytes);
    // The record at index 1199 is still found, and one past it gives empty text.
    EXPECT_EQ(GetInstruction("big.dia", 1199), "\n" + Joined(RecordLines(1199, 1299, 1, 24, 1199, 1199), 0));
    EXPECT_EQ(GetInstruction("big.dia", 1200), "");
}

TEST(PatchRecordCode, WritesAtTheColourLineOfTheRecord)
{
    // Record 0 is 186 bytes; record 1 begins with 1, 7, 2: its colour line starts at 195.
    const std::string record0 = RecordBytes(RecordLines(0, 3, 2, 24, 120, 80));
    // 186 bytes is 154 characters of values plus 15 line ends and the blank line at 2 bytes each.
    // 195 is 186 plus "1\r\n7\r\n2\r\n". Record 0's colour line starts at 9, after
    // "0\r\n3\r\n2\r\n".
    ASSERT_EQ(record0.size(), 186u);
    const std::string record1 = RecordBytes(RecordLines(1, 7, 2, 24, 10, 10));
    WriteFileBytes("doc.dia", record0 + record1);

    PatchRecordCode("doc.dia", 1, "21");
    std::string expected = record0 + record1;
    // Only the two characters "24" change; the line length and every other byte stay.
    expected.replace(195, 2, "21");
    EXPECT_EQ(ReadFileBytes("doc.dia"), expected);

    PatchRecordCode("doc.dia", 0, "22");
    expected.replace(9, 2, "22");
    EXPECT_EQ(ReadFileBytes("doc.dia"), expected);
}

TEST(PatchRecordCode, LfOnlyFile)
{
    WriteFileBytes("doc.dia", "0\n3\n2\n24\n1\n\n1\n7\n2\n24\n2\n\n");
    // With "\n"-only line ends, the colour line of record 1 is found the same way.
    PatchRecordCode("doc.dia", 1, "20");
    EXPECT_EQ(ReadFileBytes("doc.dia"), "0\n3\n2\n24\n1\n\n1\n7\n2\n20\n2\n\n");
}

TEST(PatchRecordCode, WritesNothingWhenTheLineIsNotThereWhole)
{
    const std::string twoRecords = RecordBytes(RecordLines(0, 3, 2, 24, 1, 2)) +
                                   RecordBytes(RecordLines(1, 7, 2, 24, 10, 10));
    const std::string longLabel = RecordBytes(RecordLines(0, 3, 2, 24, 1, 2, 0, std::string(260, 'x'))) +
                                  RecordBytes(RecordLines(1, 7, 2, 24, 10, 10));
    struct Case {
        const char* what;
        std::string bytes;
        int N;
        std::string code;
    } cases[] = {
        {"record not in the file", twoRecords, 2, "21"},
        {"negative record number", twoRecords, -1, "21"},
        {"line of 260 characters before the target", longLabel, 1, "21"},
        {"record cut short before its colour line", "0\r\n3\r\n2\r\n24\r\n\r\n1\r\n7\r\n\r\n", 1, "21"},
        {"colour line of one character", "0\r\n3\r\n2\r\n5\r\n\r\n", 0, "21"},
        {"empty code", twoRecords, 1, ""},
        {"empty file", "", 0, "21"},
    };
    // In each case the file stays byte for byte as written: a record past the end or negative, a
    // 260-character line before the target, a record ending before its colour line, a colour line
    // shorter than two characters, an empty code and an empty file.
    for (const Case& c : cases) {
        WriteFileBytes("doc.dia", c.bytes);
        PatchRecordCode("doc.dia", c.N, c.code);
        EXPECT_EQ(ReadFileBytes("doc.dia"), c.bytes) << c.what;
    }
    PatchRecordCode("missing.dia", 0, "21");
    // A missing file is not created by the attempt.
    EXPECT_FALSE(FileExists("missing.dia"));
}

// Read and written only when it is a regular file; a FIFO is not waited on.
TEST(PatchRecordCode, WritesNoFifoOrFolder)
{
    ASSERT_EQ(mkfifo("pipe.dia", 0644), 0);
    ASSERT_EQ(mkdir("folder.dia", 0755), 0);
    for (const char* name : {"pipe.dia", "folder.dia"}) {
        // The child returns 1 only if PatchRecordCode reports success, so both names must give 0.
        EXPECT_EQ(RunInChild([&] { return PatchRecordCode(name, 0, "21") ? 1 : 0; }), 0) << name;
    }
}

TEST(PatchRecordCode, KeepsLinesOfUpTo259Characters)
{
    const std::string record0 = RecordBytes(RecordLines(0, 3, 2, 24, 1, 2, 0, std::string(259, 'x')));
    const std::string record1 = RecordBytes(RecordLines(1, 7, 2, 24, 10, 10));
    WriteFileBytes("doc.dia", record0 + record1);
    // A 259-character label line before the target does not stop the patch, while 260 characters
    // does in the previous test. Record 1's colour line starts at record0.size() + 9.
    PatchRecordCode("doc.dia", 1, "22");
    std::string expected = record0 + record1;
    expected.replace(record0.size() + 9, 2, "22");
    EXPECT_EQ(ReadFileBytes("doc.dia"), expected);
}

TEST(FirstLine, ReplaceFirstLine)
{
    WriteFileBytes("doc.dia", "0\r\n3\r\n\r\n");
    // The number's text replaces the old first line, and the rest is kept.
    ReplaceFirstLine("doc.dia", -12);
    EXPECT_EQ(ReadFileBytes("doc.dia"), "-12\r\n3\r\n\r\n");

    WriteFileBytes("lf.dia", "7\nrest\n");
    ReplaceFirstLine("lf.dia", 5);
    // A "\n"-only file comes back with every line end as "\r\n".
    EXPECT_EQ(ReadFileBytes("lf.dia"), "5\r\nrest\r\n");

    ReplaceFirstLine("missing.dia", 1);
    EXPECT_FALSE(FileExists("missing.dia"));
}

TEST(FirstLine, PushFirstLineShortensTheOldLine)
{
    struct Case {
        std::string before;
        std::string after;
    } cases[] = {
        {"c:\\a\\b\\c.dia\r\nnext\r\n", "new\r\\bc.dia\r\nnext\r\n"},
        {"c:\\x.dia\rtail", "new\r\rtail"},
        {"no backslash", "new\r\r"},
    };
    for (const Case& c : cases) {
        WriteFileBytes("list.txt", c.before);
        // The expected bytes show the new text ended by a lone "\r", then what remains of the old
        // first line and the rest of the file.
        PushFirstLine("list.txt", "new");
        EXPECT_EQ(ReadFileBytes("list.txt"), c.after) << c.before;
    }
}

// Inside a scan a file is read once; a file changed before the next scan (or
// by the record patch) is read again.
TEST(GetInstruction, AScanReadsAFileOnceAndTheNextScanAfresh)
{
    const auto before = RecordLines(0, 3, 2, 24, 120, 80);
    const auto after = RecordLines(0, 3, 2, 24, 340, 80);
    WriteFileBytes("doc.dia", RecordBytes(before));
    // Standard output is captured only to keep the GetInstruction trace out of the test log.
    testing::internal::CaptureStdout();
    {
        RecordFileScan scan;
        EXPECT_EQ(GetInstruction("doc.dia", 0), Joined(before, 1));
        WriteFileBytes("doc.dia", RecordBytes(after));
        // The file has changed on disk, but inside the scan the first reading still answers.
        EXPECT_EQ(GetInstruction("doc.dia", 0), Joined(before, 1)) << "one reading per scan";
        // A successful patch makes the scan read the file again, so the new coordinates and the
        // patched colour both appear. Index 3 of RecordLines is the colour line.
        ASSERT_TRUE(PatchRecordCode("doc.dia", 0, "21"));
        auto patched = after;
        patched[3] = "21";
        EXPECT_EQ(GetInstruction("doc.dia", 0), Joined(patched, 1)) << "the patch is read";
    }
    // The first scan has gone out of scope, so the next scan reads this rewritten file afresh.
    WriteFileBytes("doc.dia", RecordBytes(before));
    {
        RecordFileScan scan;
        EXPECT_EQ(GetInstruction("doc.dia", 0), Joined(before, 1));
    }
    testing::internal::GetCapturedStdout();
}
