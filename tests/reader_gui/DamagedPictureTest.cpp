// "Open&Backgr" of a damaged picture with the program's own assertion
// handler in force: the toolkit's assertion goes to standard error, the
// library's error log reports the failed load, no box comes up and the
// program goes on with its document.
#include <cstdint>
#include <string>
#include <vector>

#include <wx/log.h>

#include "AppFixture.h"
#include "ReaderGuiFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "ui/PaletteIds.h"

namespace {

using DamagedPictureTest = ReaderGuiTest;

// Counts the errors the library logs.
class ErrorCount : public wxLog {
public:
    int errors = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        errors += level == wxLOG_Error;
    }
};

// Keeps the errors the library logs.
class ErrorTexts : public wxLog {
public:
    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override
    {
        if (level == wxLOG_Error)
            errors.push_back(text);
    }
};

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// The 54 bytes of a BMP's file and information headers claiming 30000 by
// 30000 pixels of 24 bits, and no pixels.
std::string HugeBmpHeader()
{
    std::string bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, 54, 4);    // file size
    PutLittleEndian(bytes, 10, 54, 4);   // offset of the pixels
    PutLittleEndian(bytes, 14, 40, 4);   // information header size
    PutLittleEndian(bytes, 18, 30000, 4); // width
    PutLittleEndian(bytes, 22, 30000, 4); // height
    PutLittleEndian(bytes, 26, 1, 2);    // planes
    PutLittleEndian(bytes, 28, 24, 2);   // bits per pixel
    return bytes;
}

} // namespace

TEST_F(DamagedPictureTest, AssertionGoesToStandardErrorAndTheProgramGoesOn)
{
    ASSERT_NE(Place(PALETTE_RECTANGLE, 100, 100, 1), nullptr);
    ASSERT_TRUE(doc->IsModified());
    const std::vector<wxShape*> shapes = Shapes();
    const DiagramDocument* before = doc;
    WriteFileBytes("damaged.bmp", HugeBmpHeader());
    AnswerFileDialog("damaged.bmp");
    const int result = RunInChild([&] {
        wxSetAssertHandler(programAssertHandler);
        ErrorCount log;
        wxLog* previous = wxLog::SetActiveTarget(&log);
        testing::internal::CaptureStderr();
        Menu(DRAFTON_OPEN_BACKGROUND);
        const std::string said = testing::internal::GetCapturedStderr();
        wxLog::SetActiveTarget(previous);
        return (boxes.Boxes().empty() ? 1 : 0) | (log.errors > 0 ? 2 : 0) |
               (said.find("invalid image") != std::string::npos ? 4 : 0) |
               (doc == before && Shapes() == shapes && doc->IsModified() ? 8 : 0);
    });
    EXPECT_EQ(result, 1 | 2 | 4 | 8);
}

// A picture that fails to load is named in the library's error log, beside
// the library's reason.
TEST_F(DamagedPictureTest, ThePictureThatFailsToLoadIsNamed)
{
    for (const std::string name : {"garbage.jpg", "garbage.bmp", "garbage.gif"}) {
        SCOPED_TRACE(name);
        WriteFileBytes(name, "no picture at all\n");
        AnswerFileDialog(name);
        ErrorTexts log;
        wxLog* previous = wxLog::SetActiveTarget(&log);
        Menu(DRAFTON_OPEN_BACKGROUND);
        wxLog::SetActiveTarget(previous);
        ASSERT_GE(log.errors.size(), 2u);
        EXPECT_EQ(log.errors.back(), "Failed to load image from file \"" + name + "\".");
        EXPECT_TRUE(boxes.Boxes().empty());
    }
}
