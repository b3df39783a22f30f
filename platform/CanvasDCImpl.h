#pragma once
// The drawing of a CanvasDC (shared by the files of the canvas DC, not for
// other code): cairo on the buffer's surface, aliased, with inversion, pixel
// reads and flood fills done on the buffer's pixels.
// Positions are taken to device coordinates in double precision, so no int
// coordinate, however far, overflows; what lies beyond the far box is clipped.
//
// The files:
//   CanvasDCState.cpp   pens, brushes, fonts, clip and what was drawn
//   CanvasDCShapes.cpp  points, lines, polygons, boxes, pictures, far ones clipped
//   CanvasDCText.cpp    text measured and laid out once, drawn
//   CanvasDCStamps.cpp  calls that came before set again as stamps
#include "platform/CanvasSurface.h"
#include "platform/SurfaceInternal.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {

class CanvasDCImpl : public wxGCDCImpl {
public:
    CanvasDCImpl(wxDC* owner, CanvasSurface* surface, wxGraphicsContext* gc);

    // Drawing state (CanvasDCState.cpp).
    void SetPen(const wxPen& pen) override;
    void SetBrush(const wxBrush& brush) override;
    void SetBackgroundMode(int mode) override;
    void SetFont(const wxFont& font) override;
    void SetTextForeground(const wxColour& colour) override;
    void SetLogicalFunction(wxRasterOperationMode function) override;
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    void DoSetDeviceClippingRegion(const wxRegion& region) override;
    void DestroyClippingRegion() override;
    wxPoint LogicalToDevice(wxCoord x, wxCoord y) const override;
    wxCoord LogicalToDeviceX(wxCoord x) const override;
    wxCoord LogicalToDeviceY(wxCoord y) const override;
    void DoGetSize(int* width, int* height) const override;
    bool DoGetPixel(wxCoord x, wxCoord y, wxColour* col) const override;
    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& col, wxFloodFillStyle style) override;

    // How far a drawing reaches past the points it was given: the pen's
    // width, and a little more for caps and joins.
    int PenMargin() const;
    // The device rectangle drawn on since the bounding box was reset, grown
    // by margin and cut to the buffer; false when nothing was drawn.
    bool DrawnArea(int margin, wxRect& area) const;

    // Shapes (CanvasDCShapes.cpp).
    void DoDrawPoint(wxCoord x, wxCoord y) override;
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override;
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override;
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override;
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius) override;
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override;
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override;

    // Text (CanvasDCText.cpp).
    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* theFont) const override;
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override;
    wxCoord GetCharHeight() const override;
    wxCoord GetCharWidth() const override;
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override;

private:
    // State.
    // The back end's font (which holds the text colour) made when the
    // library's own text drawing or measuring is about to need it.
    void ApplyTextFont() const;
    // Marks what a drawing call covered as changed (see CanvasDCState.cpp).
    void Drawn();
    // The bounding box (kept in device units) grown by a device rectangle.
    void CalcDeviceBoundingBox(const wxRect& rect);

    // Shapes.
    double DevX(double x) const
    {
        return (x - m_logicalOriginX) * m_signX * m_scaleX + m_deviceOriginX + m_deviceLocalOriginX;
    }
    double DevY(double y) const
    {
        return (y - m_logicalOriginY) * m_signY * m_scaleY + m_deviceOriginY + m_deviceLocalOriginY;
    }
    // Text and pictures anchored far away lie off the buffer.
    template <typename Draw>
    void IfNear(wxCoord x, wxCoord y, const Draw& draw)
    {
        if (detail::Near(DevX(x), DevY(y)))
            draw();
        Drawn();
    }
    bool OnePixelPoints() const;
    const std::vector<wxRealPoint>& ToDevice(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset);
    bool NearBox(wxCoord x, wxCoord y, wxCoord width, wxCoord height) const;
    wxPoint ToLogical(const wxRealPoint& device) const;
    void DrawDeviceLine(double ax, double ay, double bx, double by);
    void DrawDevicePolygon(const std::vector<wxRealPoint>& device, wxPolygonFillMode fillStyle);

    // Stamps.
    // What the pen and brush give the stamps, worked out again when either
    // is another one (the two are held, so that their data stay the same).
    struct Tools {
        bool known = false;
        wxPen pen;
        wxBrush brush;
        bool penDraws = false, brushFills = false;
        // Solid and opaque, as far as they draw.
        bool plain = false;
        int penWidth = 0;
        unsigned int penPixel = 0, brushPixel = 0;
        // The pen's part of a key.
        std::string penKey;
    };
    // The call being stamped, positions taken from its anchor: its kind,
    // the size and corner radius of a box, the points of lines and polygons,
    // the text.
    struct StampCall {
        char kind = 0;
        wxSize size;
        double radius = 0;
        std::vector<wxPoint> points;
        const wxString* text = nullptr;
    };
    const Tools& CurrentTools() const;
    bool PenDraws() const { return CurrentTools().penDraws; }
    bool Stampable() const;
    void ShapeKey(char kind, bool fills);
    void NewCall(char kind);
    const std::vector<wxRect>* ClipRects();
    bool StampedBox(char kind, double left, double top, wxCoord width, wxCoord height, double radius);
    bool StampedPoints(char kind, const std::vector<wxRealPoint>& device);
    bool StampedText(const wxString& text, wxCoord x, wxCoord y);
    bool Stamped(size_t id, double ax, double ay);
    wxRect CallReach() const;
    void DrawCall(wxDC& scratch, const wxPoint& at) const;

    static unsigned int Pixel(const wxColour& colour)
    {
        return (colour.Red() << 16) | (colour.Green() << 8) | colour.Blue();
    }

    CanvasSurface* m_surface;
    // The back end's pens and brushes made last (drawing code switches
    // between two pens at every line).
    template <typename Tool, typename Native>
    using MadeTools = std::vector<std::pair<Tool, Native>>;
    MadeTools<wxPen, wxGraphicsPen> m_pens;
    MadeTools<wxBrush, wxGraphicsBrush> m_brushes;
    mutable bool m_textFontStale = false;
    unsigned int m_textPixel = 0;
    mutable wxFont m_charHeightFont;
    mutable wxCoord m_charHeight = 0;
    // The device points of the line or polygon being drawn.
    std::vector<wxRealPoint> m_device;
    mutable Tools m_tools;
    // The call being stamped: its key, colours and what it draws.
    std::string m_key;
    std::vector<unsigned int> m_colours;
    StampCall m_call;
    bool m_clipKnown = false, m_clipUsable = false;
    std::vector<wxRect> m_clipRects;
};

} // namespace platform
