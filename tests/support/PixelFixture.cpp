/*
 * Compares pixels, given as 0xRRGGBB longs, against a PNG fixture stored under
 * PLOTIRA_FIXTURES/pixels and returns a gtest assertion result. The pixels are turned into a
 * wxImage first. When the fixture is missing, the sizes differ or any pixel differs, the seen
 * image is saved under the fixture's name, resolved against the working directory, and the failure
 * message gives that path.
 */
#include "PixelFixture.h"

#include <wx/filename.h>
#include <wx/image.h>

namespace {

wxImage ImageOf(const std::vector<long>& pixels, int width)
{
    // Only whole rows count toward the height, so a partial last row is dropped; 10 pixels at
    // width 4 give 2 rows. A width of zero or less gives height 0.
    const int height = width > 0 ? static_cast<int>(pixels.size()) / width : 0;
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const long p = pixels[static_cast<size_t>(y) * width + x];
            image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        }
    return image;
}

} // namespace

testing::AssertionResult PixelsMatchFixture(const std::vector<long>& pixels, int width,
                                            const std::string& name)
{
    // The PNG handler is added only if absent, since loading the fixture and saving the seen image
    // both need it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxImage actual = ImageOf(pixels, width);
    // What was seen, kept for a look when it is not the fixture.
    auto keepSeen = [&] {
        const std::string seen = wxFileName(name).GetAbsolutePath().ToStdString();
        actual.SaveFile(seen, wxBITMAP_TYPE_PNG);
        return "; what was seen is in " + seen;
    };

    wxImage expected;
    const std::string fixture = std::string(PLOTIRA_FIXTURES) + "/pixels/" + name;
    if (!wxFileName::FileExists(fixture) || !expected.LoadFile(fixture, wxBITMAP_TYPE_PNG))
        return testing::AssertionFailure() << "no fixture " << fixture << keepSeen();
    if (expected.GetWidth() != actual.GetWidth() || expected.GetHeight() != actual.GetHeight())
        return testing::AssertionFailure() << "seen " << actual.GetWidth() << " x " << actual.GetHeight()
                                           << ", fixture " << expected.GetWidth() << " x "
                                           << expected.GetHeight() << keepSeen();
    long differ = 0;
    wxPoint first(-1, -1);
    for (int y = 0; y < actual.GetHeight(); ++y)
        for (int x = 0; x < actual.GetWidth(); ++x)
            if (actual.GetRed(x, y) != expected.GetRed(x, y) ||
                actual.GetGreen(x, y) != expected.GetGreen(x, y) ||
                actual.GetBlue(x, y) != expected.GetBlue(x, y)) {
                // Every differing pixel is counted, but only the first, in row-major order, is
                // kept for the message.
                if (differ++ == 0)
                    first = wxPoint(x, y);
            }
    if (differ == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differ << " pixels differ from " << fixture << ", the first at "
                                       << first.x << "," << first.y << keepSeen();
}
