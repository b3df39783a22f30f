#pragma once
// A drawing context of the canvas for the curve code: prepared for the
// scroll position, the window's background set to white, and curDC pointed
// at it until the scope ends (then curDC is what it was before).
#include "platform/CanvasSurface.h"
#include "plot/DrawingLayer.h"

class wxWindow;

class CurveDrawing {
public:
    explicit CurveDrawing(wxWindow* canvas);
    CurveDrawing(const CurveDrawing&) = delete;
    CurveDrawing& operator=(const CurveDrawing&) = delete;

private:
    platform::CanvasDC m_dc;
    DrawingTarget m_target;
};
