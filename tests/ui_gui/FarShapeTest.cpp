// Shapes at far-away positions (a damaged or hand-edited file) load and draw
// without harm: nothing of them shows, nothing else is disturbed. Run under
// the undefined-behaviour sanitizer, no position causes a report.
#include <string>

#include <wx/docview.h>
#include <wx/image.h>

#include "AppFixture.h"
#include "UiTestSupport.h"
#include "app/MyApp.h"
#include "platform/CanvasSurface.h"
#include "platform/PaintEvent.h"
#include "ogl/Diagram.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"

namespace {

class FarShapeTest : public PlotiraTest {
protected:
    // Opens the records as File > Open does after its dialog, then runs the
    // paint handler and takes the canvas's pixels.
    wxImage OpenAndPaint(const std::string& name, const std::string& records)
    {
        WriteFileBytes(name, records);
        EXPECT_NE(wxGetApp().m_docManager->CreateDocument(name, wxDOC_SILENT), nullptr);
        canvas->OnPaint(*platform::MakePaintEvent(0));
        return platform::CanvasSurface::Of(canvas).GetBitmap().ConvertToImage();
    }
};

} // namespace

TEST_F(FarShapeTest, ShapesAtTheEndsOfTheIntRangeDrawNothingAndDisturbNothing)
{
    SetFrameClientSize(frame, 500, 400);
    const std::string near = DiaShapeRecord(0, 1, PALETTE_RECTANGLE, "100.0", "150.0", "here");
    const wxImage expected = OpenAndPaint("near.dia", near);

    const std::string top = "2147483647.00000000000000", bottom = "-2147483648.00000000000000";
    const struct {
        int type;
        std::string x, y;
    } far[] = {
        {PALETTE_RECTANGLE, top, bottom},
        {PALETTE_ROUNDED_RECTANGLE, bottom, top},
        {PALETTE_ELLIPSE, top, top},
        {PALETTE_TRIANGLE, bottom, bottom},
        {PALETTE_RECTANGLE, "1000000000000000.0", "100.0"},
        {PALETTE_ELLIPSE, "100.0", "-1e300"},
    };
    std::string records = near;
    int n = 1;
    for (const auto& shape : far) {
        records += DiaShapeRecord(n, n + 1, shape.type, shape.x, shape.y, "far");
        ++n;
    }
    const wxImage drawn = OpenAndPaint("far.dia", records);
    ASSERT_NE(canvas->GetDiagram(), nullptr);
    ASSERT_EQ(canvas->GetDiagram()->GetCount(), 7);
    EXPECT_TRUE(SameImage(drawn, expected));

    // Scrolled, the far shapes still lie off the canvas.
    canvas->Scroll(3, 2);
    const wxImage scrolledFar = OpenAndPaint("far2.dia", records);
    const wxImage scrolledNear = OpenAndPaint("near2.dia", near);
    EXPECT_TRUE(SameImage(scrolledFar, scrolledNear));
}
