#pragma once
// The started program's canvas with a client device context on its buffer:
// curDC points at it and the centred coordinates use an 800 by 600 canvas.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/CanvasSurface.h"

class MyCanvas;
class MyFrame;
struct TriMapPoint;

// An expected record {x, c, r, g, b}.
struct Record {
    int x, c, r, g, b;
};

// The list holds exactly the expected records (or begins with them).
void ExpectRecords(const std::vector<TriMapPoint>& list, const std::vector<Record>& expected,
                   bool wholeList = true);

class RecorderTest : public testing::Test {
protected:
    static constexpr int W = 800;
    static constexpr int H = 600;

    void SetUp() override;
    void TearDown() override;

    // Fills the buffer with one colour and keeps it as the background.
    void Fill(const wxColour& colour);
    void Put(int x, int y, const wxColour& colour);
    wxColour Pixel(int x, int y) const;
    // Every pixel that differs from the background.
    std::set<std::pair<int, int>> Drawn() const;
    std::string Trace() const { return ReadFileBytes("fout.txt"); }

    MessageBoxRecorder boxes;
    MyFrame* m_frame = nullptr;
    MyCanvas* m_canvas = nullptr;
    std::unique_ptr<platform::CanvasDC> m_dc;
    wxSize m_size;
    wxColour m_background = *wxWHITE;
};

using Pixels = std::set<std::pair<int, int>>;
