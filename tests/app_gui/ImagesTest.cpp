/*
 * Tests the application's bitmap loading and freeing. LoadImages fills the gs_bmp globals from
 * pat4.bmp, pat36.bmp and image.bmp, taken from the working folder or its parent, and stops at the
 * first file it cannot find. DeleteBitmaps leaves every pointer null. SaveBmp creates each needed
 * file beforehand.
 */
#include <wx/bitmap.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include "TestSupport.h"
#include "app/Bitmaps.h"
#include "app/MyApp.h"

namespace {

void SaveBmp(const wxString& name, const wxColour& colour)
{
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), colour.Red(), colour.Green(), colour.Blue());
    // A failed save ends only this helper, not the calling test.
    ASSERT_TRUE(image.SaveFile(name, wxBITMAP_TYPE_BMP));
}

} // namespace

TEST(Images, LoadStopsAtTheFirstMissingFile)
{
    EXPECT_FALSE(wxGetApp().LoadImages());
    ASSERT_NE(gs_bmpPat4, nullptr);
    // The bitmap object exists even when its file is absent, but it is not usable.
    EXPECT_FALSE(gs_bmpPat4->IsOk());

    SaveBmp("pat4.bmp", *wxRED);
    EXPECT_FALSE(wxGetApp().LoadImages());
    EXPECT_TRUE(gs_bmpPat4->IsOk());
    // With pat4.bmp present, loading gets past it and then fails at pat36.bmp.
    EXPECT_FALSE(gs_bmpPat36->IsOk());
    wxGetApp().DeleteBitmaps();
}

TEST(Images, LoadsAllThreeFilesFromHereOrTheParentFolder)
{
    SaveBmp("pat4.bmp", *wxRED);
    SaveBmp("image.bmp", *wxBLUE);
    ASSERT_TRUE(wxMkdir("sub"));
    SaveBmp("sub/pat36.bmp", *wxGREEN);
    // From inside sub, pat36.bmp is found here and the other two files in the parent folder.
    ASSERT_TRUE(wxSetWorkingDirectory("sub"));
    // pat36.bmp is here, the other two one folder up.
    EXPECT_TRUE(wxGetApp().LoadImages());
    for (wxBitmap* bitmap : {gs_bmpPat36, gs_bmpPat4Masked, gs_bmpPat4, gs_bmpImage, gs_bmpImage2,
                             gs_bmpNoMask})
        EXPECT_TRUE(bitmap != nullptr && bitmap->IsOk());
    EXPECT_NE(gs_bmpPat4Masked->GetMask(), nullptr);
    EXPECT_NE(gs_bmpPat36->GetMask(), nullptr);
    // Only the masked copies carry masks; the stipple bitmap exists but is never loaded.
    EXPECT_EQ(gs_bmpPat4->GetMask(), nullptr);
    ASSERT_NE(gs_bmpStippleMono, nullptr);
    EXPECT_FALSE(gs_bmpStippleMono->IsOk());

    wxGetApp().DeleteBitmaps();
    for (wxBitmap* bitmap : {gs_bmpPat36, gs_bmpPat4Masked, gs_bmpPat4, gs_bmpImage,
                             gs_bmpStippleMono, gs_bmpImage2, gs_bmpNoMask})
        EXPECT_EQ(bitmap, nullptr);
}
