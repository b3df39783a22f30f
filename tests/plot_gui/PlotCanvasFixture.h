#pragma once
// A small window with a canvas surface that the drawing layer draws on.
#include <memory>
#include <set>
#include <utility>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "platform/CanvasSurface.h"

class PlotCanvasTest : public testing::Test {
protected:
    static constexpr int surfaceWidth = 300;
    static constexpr int surfaceHeight = 200;

    void SetUp() override;
    void TearDown() override;

    // Fills the surface with one colour and keeps it as the background.
    void Fill(const wxColour& colour);
    wxColour Pixel(int x, int y) const;
    // Every pixel that differs from the background.
    std::set<std::pair<int, int>> Drawn() const;

    wxFrame* m_frame = nullptr;
    wxWindow* m_window = nullptr;
    std::unique_ptr<platform::CanvasDC> m_dc;
    wxColour m_background = *wxWHITE;
};

using Pixels = std::set<std::pair<int, int>>;
