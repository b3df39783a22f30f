// File > Print: the printout that the document manager prints, drawn by the
// toolkit's own printer context on a page as the print path makes one.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/dcprint.h>
#include <wx/docview.h>
#include <wx/gtk/print.h>
#include <wx/print.h>

#include "AppFixture.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "platform/CanvasSurface.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "ui/PaletteIds.h"

namespace {

// One page of an A4 print job at 96 dots an inch, the screen's own scale:
// a logical pixel of the view is one pixel of the page. The page starts
// transparent, as a PDF page does, and reads as white where nothing was drawn.
class PrintedPage {
public:
    static constexpr int width = 794, height = 1123;

    explicit PrintedPage(wxPrintout& printout)
        : m_printout(printout),
          m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
    {
        // The toolkit hands the printer context to the print job's pages;
        // here the page it draws on is this one.
        GtkPrintOperation* job = gtk_print_operation_new();
        gtk_print_operation_set_n_pages(job, 1);
        gtk_print_operation_set_export_filename(job, "unused.pdf"); // the job's own, blank
        g_signal_connect(job, "draw-page", G_CALLBACK(&PrintedPage::DrawPage), this);
        m_result = gtk_print_operation_run(job, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, nullptr);
        g_object_unref(job);
    }
    ~PrintedPage() { cairo_surface_destroy(m_surface); }

    bool Printed() const { return m_result == GTK_PRINT_OPERATION_RESULT_APPLY && m_drawn; }

    // 0xRRGGBB of the page at (x, y), over white paper.
    long At(int x, int y) const
    {
        cairo_surface_flush(m_surface);
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
        const int alpha = argb >> 24;
        // Premultiplied: what shows through is white.
        auto over = [alpha](int channel) { return channel + (255 - alpha); };
        return (over((argb >> 16) & 0xFF) << 16) | (over((argb >> 8) & 0xFF) << 8) | over(argb & 0xFF);
    }

private:
    static void DrawPage(GtkPrintOperation*, GtkPrintContext* context, int, gpointer self)
    {
        static_cast<PrintedPage*>(self)->Draw(context);
    }

    // As the toolkit's printer does for each page: a printer context on the
    // print context, the printout told the sizes, then the page printed.
    void Draw(GtkPrintContext* context)
    {
        cairo_t* cairo = cairo_create(m_surface);
        cairo_scale(cairo, 96.0 / 72.0, 96.0 / 72.0); // the context draws in points
        // As the print job does: its context starts at the printable area.
        GtkPageSetup* setup = gtk_print_context_get_page_setup(context);
        cairo_translate(cairo, gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS),
                        gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS));
        gtk_print_context_set_cairo_context(context, cairo, 96, 96);
        wxPrintData data;
        static_cast<wxGtkPrintNativeData*>(data.GetNativeData())->SetPrintContext(context);
        {
            wxPrinterDC dc(data);
            m_printout.SetDC(&dc);
            m_printout.SetPPIScreen(96, 96);
            m_printout.SetPPIPrinter(dc.GetPPI().x, dc.GetPPI().y);
            m_printout.SetPageSizePixels(dc.GetSize().x, dc.GetSize().y);
            m_printout.OnPreparePrinting();
            m_printout.OnBeginPrinting();
            m_printout.OnBeginDocument(1, 1);
            dc.StartPage();
            m_drawn = m_printout.OnPrintPage(1);
            dc.EndPage();
            m_printout.OnEndDocument();
            m_printout.OnEndPrinting();
            m_printout.SetDC(nullptr);
        }
        cairo_destroy(cairo);
    }

    wxPrintout& m_printout;
    cairo_surface_t* m_surface;
    GtkPrintOperationResult m_result = GTK_PRINT_OPERATION_RESULT_ERROR;
    bool m_drawn = false;
};

// The colour a pixel is closest to, of those the diagram is drawn in.
char Kind(long rgb)
{
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    if (r > 200 && g > 200 && b > 200)
        return 'w';
    if (r > 150 && g < 140 && b < 140 && r - g > 80)
        return 'r';
    // Outlines of one pixel are smoothed on the page: grey counts as black.
    if (r < 170 && g < 170 && b < 170 && std::abs(r - g) < 40 && std::abs(g - b) < 40)
        return 'k';
    return '?';
}

class PrintTest : public PlotiraTest {};

} // namespace

// After a curve tool has drawn (it leaves the marker red, and the view's
// drawing leaves the marker's background brush on the context), the page is
// white behind the diagram and shows its shapes, red lines and marker as the
// canvas does.
TEST_F(PrintTest, PageAfterACurveToolIsWhiteBehindTheDiagram)
{
    WriteFileBytes("UI_Points.dia", "10 20\n30 40\n50 60\n70 40\n");
    // Two boxes joined by a red line, and an ellipse below them.
    const std::string dia = DiaShapeRecord(0, 3, PALETTE_RECTANGLE, "120.00000000000000", "200.00000000000000") +
                            DiaShapeRecord(1, 7, PALETTE_RECTANGLE, "420.00000000000000", "200.00000000000000") +
                            DiaShapeRecord(2, 11, PALETTE_ELLIPSE, "270.00000000000000", "400.00000000000000");
    std::string withLine = dia;
    withLine += "3\r\n12\r\n10\r\n20\r\n3.00000000000000\r\n7.00000000000000\r\n0\r\n0\r\n";
    for (const char* value : {"0", "1", "0", "1", "0", "0", "0"})
        withLine += std::string(value) + ".00000000000000\r\n";
    withLine += "\r\n";
    WriteFileBytes("page.dia", withLine);
    ASSERT_NE(wxGetApp().m_docManager->CreateDocument("page.dia", wxDOC_SILENT), nullptr);
    SettleWindows();

    ClickTool(palette, PALETTE_RUN);
    SendMouse(canvas, wxEVT_MOTION, 500, 300);
    ASSERT_EQ(markerColour, *wxRED);

    wxView* view = wxGetApp().m_docManager->GetCurrentView();
    ASSERT_NE(view, nullptr);
    wxPrintout* printout = view->OnCreatePrintout();
    ASSERT_NE(printout, nullptr);
    PrintedPage page(*printout);
    delete printout;
    ASSERT_TRUE(page.Printed());

    // What the canvas shows at the same places, its whole diagram redrawn.
    canvas->Refresh();
    SettleWindows();
    auto screen = [&](int x, int y) {
        unsigned char r = 0, g = 0, b = 0;
        if (!platform::CanvasSurface::Of(canvas).GetPixel(x, y, r, g, b))
            return -1L;
        return static_cast<long>((r << 16) | (g << 8) | b);
    };

    // Far from the diagram, beyond the canvas's window: plain paper.
    EXPECT_EQ(Kind(page.At(700, 1000)), 'w') << std::hex << page.At(700, 1000);
    struct Place {
        const char* what;
        int x, y;
        char kind;
    } places[] = {
        {"paper between the shapes", 270, 120, 'w'},
        {"inside a box", 120, 185, 'w'},
        {"inside the other box", 435, 215, 'w'},
        {"the middle of the red line", 270, 200, 'r'},
        {"inside the marker", markerX + 3, markerY + 3, 'r'},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(Kind(screen(p.x, p.y)), p.kind) << std::hex << screen(p.x, p.y);
        EXPECT_EQ(Kind(page.At(p.x, p.y)), p.kind) << std::hex << page.At(p.x, p.y);
    }
    // A box's outline, black on both.
    int outlineOnPage = 0;
    for (int y = 160; y < 240; ++y)
        outlineOnPage += Kind(page.At(89, y)) == 'k' || Kind(page.At(90, y)) == 'k';
    EXPECT_GT(outlineOnPage, 50);
}
