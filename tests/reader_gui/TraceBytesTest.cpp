// The bytes an open and a click leave behind: the record finder's standard
// output, the trace log and the boxes, compared with recorded ones.
#include <string>

#include <wx/filefn.h>

#include "ReaderGuiFixture.h"
#include "util/Trace.h"

namespace {

std::string FixtureFile(const std::string& name)
{
    return std::string(PLOTIRA_FIXTURES) + "/" + name;
}

// The text with every occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string BoxesText(const MessageBoxRecorder& boxes)
{
    std::string text;
    for (const auto& box : boxes.Boxes())
        text += box.caption.ToStdString() + " | " + box.text.ToStdString() + "\n";
    return text;
}

} // namespace

using TraceBytesTest = ReaderGuiTest;

// A file of shapes, lines and damaged records (unknown type, missing and
// line ends of lines, a value that is not a number, a last record no blank
// line closes), opened through File > Open and then clicked on a shape.
TEST_F(TraceBytesTest, OpenAndClickLeaveTheRecordedBytes)
{
    WriteFileBytes("damaged.dia", ReadFileBytes(FixtureFile("dia/damaged_lines.dia")));
    const std::string cwd = wxGetCwd().ToStdString();

    testing::internal::CaptureStdout();
    ASSERT_TRUE(OpenThroughManager("damaged.dia"));
    const std::string openOutput = testing::internal::GetCapturedStdout();
    const std::string openLog = Trace();
    const std::string openBoxes = BoxesText(boxes);

    ClearTrace();
    boxes.Clear();
    testing::internal::CaptureStdout();
    LeftClick(300, 200);
    const std::string clickOutput = testing::internal::GetCapturedStdout();
    const std::string clickLog = Replaced(Trace(), cwd, "<cwd>");
    const std::string clickBoxes = BoxesText(boxes);

    EXPECT_TRUE(openOutput == ReadFileBytes(FixtureFile("traces/damaged_open.stdout")));
    EXPECT_EQ(openLog, ReadFileBytes(FixtureFile("traces/damaged_open.log")));
    EXPECT_EQ(openBoxes, ReadFileBytes(FixtureFile("traces/damaged_open.boxes")));
    EXPECT_TRUE(clickOutput == ReadFileBytes(FixtureFile("traces/damaged_click.stdout")));
    EXPECT_EQ(clickLog, ReadFileBytes(FixtureFile("traces/damaged_click.log")));
    EXPECT_EQ(clickBoxes, ReadFileBytes(FixtureFile("traces/damaged_click.boxes")));
    // The click patched record 1 and reloaded the file.
    EXPECT_NE(ReadFileBytes("damaged.dia"), ReadFileBytes(FixtureFile("dia/damaged_lines.dia")));
}

