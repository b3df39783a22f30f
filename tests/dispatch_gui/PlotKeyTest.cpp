/*
 * Drives the canvas's plot-stepping key handling with simulated key presses and checks what each
 * press draws, traces, reports in a message box or closes. The fixture fills the waypoint tables
 * with a diagonal so that step i should blacken the pixel at (100 + 3i, 200 + i). It also empties
 * the path record list around every test. Tests that plot must call Arm() first: it clicks with
 * the end-point tool, which leaves the canvas holding a drawing context, and then discards what
 * that click reported. The recorder `boxes` captures message boxes and hands out its queued
 * answers in the order the boxes appear.
 */
#include <string>

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/menu.h>

#include "../ui_gui/UiTestSupport.h"
#include "AppFixture.h"
#include "KeyPress.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "document/ParallelLists.h"
#include "platform/CanvasSurface.h"
#include "plot/RouteStorage.h"
#include "plot/TriMap.h"
#include "ui/DiagramView.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

namespace {

class PlotKeyTest : public PlotiraTest {
protected:
    void SetUp() override
    {
        PlotiraTest::SetUp();
        doc = wxDynamicCast(canvas->m_view->GetDocument(), DiagramDocument);
        ASSERT_NE(doc, nullptr);
        // Entries 0 to 55 form a diagonal, for example entry 10 at (130, 210). The tests probe
        // exactly these pixels after each step.
        for (int i = 0; i < 56; ++i) {
            waypointX[i] = 100 + 3 * i;
            waypointY[i] = 200 + i;
        }
        // A record pushed by one test must not reach the next, which would change its trace.
        // TearDown clears the list again.
        vPathPoints.clear();
    }
    void TearDown() override { vPathPoints.clear(); }

    // Arms plotting the way the end-point tool does.
    void Arm()
    {
        palette->m_currentTool = PALETTE_END_POINT;
        // After the click at (300, 300), m_dc must be set, which the assertion checks. Clearing
        // boxes and trace afterwards keeps whatever the click produced out of each test's
        // expectations.
        canvas->OnLeftClickRun(300, 300, 0);
        ASSERT_NE(canvas->m_dc, nullptr);
        boxes.Clear();
        ClearTrace();
    }
    wxColour Pixel(int x, int y) { return platform::CanvasSurface::Of(canvas).GetPixel(x, y); }
    // A frame queued in wxPendingDelete has had its destruction scheduled, so this detects a close
    // without the window disappearing mid-test.
    bool Closing() const { return wxPendingDelete.Member(frame); }

    DiagramDocument* doc = nullptr;
};

} // namespace

TEST_F(PlotKeyTest, FiftyStepsDrawTheWaypointsThenTheCountIsReported)
{
    Arm();
    // Every press is step i. It should append "i" plus a newline to the trace and blacken waypoint
    // i.
    for (int i = 0; i < 50; ++i)
        PressKey(canvas, GDK_KEY_p);
    std::string expected;
    for (int i = 0; i < 50; ++i) {
        expected += std::to_string(i) + "\n";
        EXPECT_EQ(Pixel(100 + 3 * i, 200 + i), *wxBLACK) << i;
    }
    EXPECT_EQ(Trace(), expected);
    EXPECT_EQ(canvas->m_plotCount, 50);
    // After the 50th step, a one-shot timer of 200 ms is expected to be running, and no box has
    // appeared yet.
    EXPECT_TRUE(canvas->m_timer.IsRunning());
    EXPECT_TRUE(canvas->m_timer.IsOneShot());
    EXPECT_EQ(canvas->m_timer.GetInterval(), 200);
    EXPECT_TRUE(boxes.Boxes().empty());

    // The press after the 50th step does not plot. It reports the count 50, releases m_dc and
    // stops the timer, but does not close the frame yet.
    PressKey(canvas, GDK_KEY_p); // the 51st
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "50");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Last was: ");
    EXPECT_EQ(canvas->m_dc, nullptr);
    EXPECT_FALSE(canvas->m_timer.IsRunning());
    EXPECT_FALSE(Closing());

    // Disarmed: the next key closes the frame as File > Exit does, offering
    // to save the point shape the end-point tool added.
    boxes.Clear();
    // Answering No to the save offer lets the close go ahead. The offer itself must carry a Cancel
    // button.
    boxes.Answer(wxNO);
    PressKey(canvas, GDK_KEY_p);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].style & wxCANCEL);
    EXPECT_TRUE(Closing());
}

TEST_F(PlotKeyTest, StepTracesThePathRecordWhenThereIsOne)
{
    // With one record present, step 0 traces the record's five fields after its number. Step 1 has
    // no record and traces only "1".
    vPathPoints.push_back(TriMapPoint{7, -8, 1, 2, 3});
    Arm();
    PressKey(canvas, GDK_KEY_p);
    PressKey(canvas, GDK_KEY_p);
    EXPECT_EQ(Trace(), "0 7 -8 1 2 3\n1\n");
}

TEST_F(PlotKeyTest, StepDrawsOnTheCanvasAsItIsAfterAResize)
{
    // Arming happens at 500 by 400, then the frame grows to 900 by 700. Waypoint 0 is moved to
    // (800, 600), outside the first size, so a black pixel there shows the step draws on the
    // resized canvas.
    SetFrameClientSize(frame, 500, 400);
    Arm();
    SetFrameClientSize(frame, 900, 700);
    waypointX[0] = 800;
    waypointY[0] = 600;
    PressKey(canvas, GDK_KEY_p);
    EXPECT_EQ(Pixel(800, 600), *wxBLACK);
}

TEST_F(PlotKeyTest, DeleteKeyShowsItsBoxBeforeTheStep)
{
    Arm();
    // Delete first shows its own box and then still performs a step, so m_plotCount becomes 1.
    PressKey(canvas, GDK_KEY_Delete);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, " EXC SPEC [DELETE] ");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Plot(wxKeyEvent &keyEventType)");
    EXPECT_EQ(canvas->m_plotCount, 1);
}

TEST_F(PlotKeyTest, StrayKeyOffersToSaveAndCancelKeepsTheProgram)
{
    // A modified document makes the close offer to save. ExitTrap turns a process exit into the
    // ProcessExitCalled exception caught below.
    doc->Modify(true);
    ExitTrap trap; // the process must not end on the key
    boxes.Answer(wxOK);     // the Delete key's box
    boxes.Answer(wxCANCEL); // the save offer
    // The canvas was never armed, so after its Delete box the key starts a close. Cancel on the
    // save offer keeps the frame open and the document modified.
    PressKey(canvas, GDK_KEY_Delete);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, " EXC SPEC [DELETE] ");
    EXPECT_TRUE(boxes.Boxes()[1].style & wxCANCEL);
    EXPECT_FALSE(Closing());
    EXPECT_TRUE(doc->IsModified());

    boxes.Clear();
    boxes.Answer(wxNO);
    // A plain stray key shows only the save offer, with no Delete box. Answering No lets the close
    // proceed.
    PressKey(canvas, GDK_KEY_x);
    ASSERT_EQ(boxes.Boxes().size(), 1u); // the save offer only
    EXPECT_TRUE(Closing());
    // The program then ends through its exit handler, with code 0.
    SettleWindows();
    // After pending windows settle, OnExit is expected to end the process with code 0. If it
    // returns instead, the test fails.
    try {
        wxGetApp().OnExit();
        ADD_FAILURE() << "the process was not ended";
    } catch (const ProcessExitCalled& exit) {
        EXPECT_EQ(exit.code, 0);
    }
}

TEST_F(PlotKeyTest, ModifierKeysAloneAreNoCharacters)
{
    // Pressing a modifier alone produces no character, so it neither starts a close nor shows a
    // box.
    for (guint key : {GDK_KEY_Shift_L, GDK_KEY_Control_L, GDK_KEY_Alt_L, GDK_KEY_Caps_Lock})
        PressKey(canvas, key);
    EXPECT_FALSE(Closing());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PlotKeyTest, MenuKeysReachTheMenus)
{
    // Because the canvas is armed, any key it handled itself would step. The closing checks (plot
    // count 0, m_dc still set) show the accelerators went to the menus instead.
    Arm(); // a key the canvas took would plot a point
    // Ctrl+Z undoes the point shape the end-point tool added.
    wxCommandProcessor* processor = doc->GetCommandProcessor();
    ASSERT_TRUE(processor->CanUndo());
    PressKey(canvas, GDK_KEY_z, GDK_CONTROL_MASK);
    EXPECT_FALSE(processor->CanUndo());
    // Ctrl+S saves the document under its name.
    doc->SetFilename("saved.dia");
    doc->SetDocumentSaved(true);
    doc->Modify(true);
    PressKey(canvas, GDK_KEY_s, GDK_CONTROL_MASK);
    EXPECT_TRUE(FileExists("saved.dia"));
    EXPECT_FALSE(doc->IsModified());

    // F10 and Alt+F open the menu bar.
    GtkMenuShell* menuBar = GTK_MENU_SHELL(frame->GetMenuBar()->m_widget);
    for (auto key : {std::make_pair(GDK_KEY_F10, GdkModifierType(0)),
                     std::make_pair(GDK_KEY_f, GDK_MOD1_MASK)}) {
        SCOPED_TRACE(key.first);
        PressKey(canvas, key.first, key.second);
        EXPECT_NE(gtk_menu_shell_get_selected_item(menuBar), nullptr);
        gtk_menu_shell_deactivate(menuBar);
    }
    EXPECT_EQ(canvas->m_plotCount, 0);
    EXPECT_NE(canvas->m_dc, nullptr);
    EXPECT_FALSE(Closing());
    EXPECT_TRUE(boxes.Boxes().empty());
}
