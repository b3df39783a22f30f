/*
 * Checks that platform::NativePath turns Windows paths into slash-separated ones and drops a drive
 * prefix.
 */
#include "TestSupport.h"
#include "platform/FileNames.h"

TEST(NativePath, MapsWindowsNames)
{
    struct Case {
        const char* windows;
        const char* native;
    };
    // "C:" or "c:" followed by a backslash is dropped in either letter case, while "C:" without a
    // backslash and names without backslashes stay as written.
    const Case cases[] = {
        {"C:\\SYSTEM\\ogl\\Path_3.dia", "/SYSTEM/ogl/Path_3.dia"},
        {".\\REC_Points.dia", "./REC_Points.dia"},
        {"c:\\a\\b\\c.dia", "/a/b/c.dia"},
        {"UI_Points.dia", "UI_Points.dia"},
        {"C:plain.dia", "C:plain.dia"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::NativePath(c.windows), c.native) << c.windows;
}
