/*
 * Checks DiagramCommand's do, undo and redo through DiagramFixture: adding shapes and lines,
 * cutting a shape together with its lines, label and colour swaps, and commands with a null shape.
 * It also checks who deletes a shape when history is truncated or cleared, using a rectangle
 * subclass that counts its destructions. ExpectRecordsMatch ties the three parallel lists vTypes,
 * vColors and vLineShape to the document's saved output. After each cut, undo or redo, every saved
 * record must still carry the type and colour recorded for its own id, and the lists must stay the
 * same length as the records.
 */
#include <algorithm>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "DiagramFixture.h"
#include "document/MyEvtHandler.h"
#include "ui/MyCanvas.h"

namespace {

// A rectangle that counts its destructions, to see who deletes a shape.
class CountedShape : public wxRectangleShape {
    // Registered as a dynamic class so that CLASSINFO(CountedShape) can be handed to AddShape like
    // the built-in shape classes. Tests reset destroyed to 0 before relying on it.
    wxDECLARE_DYNAMIC_CLASS(CountedShape);

public:
    CountedShape() = default;
    ~CountedShape() override { ++destroyed; }
    static int destroyed;
};
int CountedShape::destroyed = 0;
wxIMPLEMENT_DYNAMIC_CLASS(CountedShape, wxRectangleShape);

wxString LabelOf(wxShape* shape)
{
    // The cast assumes every shape's event handler is a MyEvtHandler; it is not checked.
    return static_cast<MyEvtHandler*>(shape->GetEventHandler())->m_label;
}

bool Attached(wxShape* shape, wxLineShape* line)
{
    // True when the line is in the shape's own list of attached lines.
    return shape->GetLines().Find(line) != nullptr;
}

std::size_t HistorySize(DiagramFixture& f)
{
    // Counts every command in the processor's list, including undone commands that a later Submit
    // has not yet dropped.
    return f.processor->GetCommands().GetCount();
}

// Every saved record carries the type and colour recorded for its own object.
void ExpectRecordsMatch(DiagramFixture& f, const std::map<long, std::pair<int, int>>& expected)
{
    const auto records = f.SavedRecords();
    // There must be one record per top-level shape. Each record's id must be a key of expected; a
    // record for an unknown id fails at once.
    ASSERT_EQ(records.size(), f.TopLevelShapes().size());
    for (const SavedRecord& record : records) {
        auto it = expected.find(record.id);
        ASSERT_NE(it, expected.end()) << "record of unknown id " << record.id;
        EXPECT_EQ(record.type, it->second.first) << "id " << record.id;
        EXPECT_EQ(record.colour, it->second.second) << "id " << record.id;
    }
    EXPECT_EQ(vTypes.size(), records.size());
    EXPECT_EQ(vColors.size(), records.size());
    EXPECT_EQ(vLineShape.size(), records.size());
}

} // namespace

TEST(DiagramCommand, AddShapeFixesItsBrushAtTheFirstDo)
{
    DiagramFixture f;
    // The brush is set to green before the add and changed to red before the redo. Seeing green
    // after the redo shows the brush was fixed at the first Do and not read again.
    currentBrush = wxGREEN_BRUSH;
    wxShape* shape = f.AddShape(CLASSINFO(wxRectangleShape), 120, 80, 1, 21);
    const long id = shape->GetId();
    // The command is named after the class name that AddShape passes in.
    EXPECT_EQ(f.processor->GetCurrentCommand()->GetName(), "wxRectangleShape");
    EXPECT_FALSE(shape->GetCentreResize());
    EXPECT_EQ(shape->GetPen(), wxBLACK_PEN);
    EXPECT_DOUBLE_EQ(shape->GetX(), 120.0);
    EXPECT_DOUBLE_EQ(shape->GetY(), 80.0);
    EXPECT_TRUE(shape->IsShown());
    EXPECT_TRUE(f.doc->IsModified());

    currentBrush = wxRED_BRUSH;
    f.processor->Undo();
    EXPECT_TRUE(f.TopLevelShapes().empty());
    f.processor->Redo();
    ASSERT_EQ(f.TopLevelShapes().size(), 1u);
    EXPECT_EQ(f.TopLevelShapes()[0], shape);
    EXPECT_EQ(shape->GetBrush(), wxGREEN_BRUSH);
    EXPECT_EQ(shape->GetId(), id);
}

TEST(DiagramCommand, AddLineLinksBothEndsAndUndoUnlinks)
{
    DiagramFixture f;
    wxShape* a = f.AddShape(CLASSINFO(wxRectangleShape), 100, 100, 1, 24);
    wxShape* b = f.AddShape(CLASSINFO(wxRectangleShape), 300, 100, 1, 24);
    // A new line is expected to carry a red pen, a blue brush and exactly one normal arrowhead of
    // size 10 at its end.
    wxLineShape* line = f.AddLine(a, b, 24);
    EXPECT_EQ(line->GetFrom(), a);
    EXPECT_EQ(line->GetTo(), b);
    EXPECT_EQ(line->GetPen(), wxRED_PEN);
    EXPECT_EQ(line->GetBrush(), wxBLUE_BRUSH);
    ASSERT_EQ(line->GetArrows().GetCount(), 1u);
    auto* arrow = static_cast<wxArrowHead*>(line->GetArrows().GetFirst()->GetData());
    EXPECT_EQ(arrow->GetType(), ARROW_ARROW);
    EXPECT_EQ(arrow->GetArrowEnd(), ARROW_POSITION_END);
    EXPECT_EQ(arrow->GetArrowSize(), 10.0);
    EXPECT_EQ(arrow->GetName(), "Normal arrowhead");
    EXPECT_TRUE(line->GetCentreResize());

    // Undo must detach the line from both ends. Redo must attach it again and put it back last in
    // the shape list.
    f.processor->Undo();
    EXPECT_FALSE(Attached(a, line));
    EXPECT_FALSE(Attached(b, line));
    f.processor->Redo();
    EXPECT_TRUE(Attached(a, line));
    EXPECT_TRUE(Attached(b, line));
    EXPECT_EQ(f.TopLevelShapes().back(), line);
}

TEST(DiagramCommand, CutWithTwoLinesTakesThreeUndos)
{
    DiagramFixture f;
    wxShape* a = f.AddShape(CLASSINFO(wxRectangleShape), 100, 100, 1, 24);
    wxShape* b = f.AddShape(CLASSINFO(wxRectangleShape), 300, 100, 1, 24);
    wxShape* c = f.AddShape(CLASSINFO(wxRectangleShape), 100, 300, 1, 24);
    wxLineShape* first = f.AddLine(a, b, 24);
    wxLineShape* second = f.AddLine(a, c, 24);
    const std::size_t before = HistorySize(f);

    // Cutting a shape with two lines adds three history entries, one for each line and one for the
    // shape. The undos below restore them in reverse order: the shape first, bare and selected,
    // then the second line, then the first.
    f.Cut(a);
    EXPECT_EQ(HistorySize(f), before + 3);
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{b, c}));
    // The cut line no longer points at its start shape.
    EXPECT_EQ(first->GetFrom(), nullptr);

    f.processor->Undo();
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{b, c, a}));
    EXPECT_TRUE(a->GetLines().IsEmpty());
    EXPECT_TRUE(a->Selected());
    f.processor->Undo();
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{b, c, a, second}));
    EXPECT_TRUE(Attached(a, second));
    EXPECT_TRUE(Attached(c, second));
    f.processor->Undo();
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{b, c, a, second, first}));
    EXPECT_EQ(first->GetFrom(), a);
    EXPECT_EQ(first->GetTo(), b);
    EXPECT_TRUE(Attached(b, first));
}

TEST(DiagramCommand, LabelAndColourSwaps)
{
    DiagramFixture f;
    wxShape* shape = f.AddShape(CLASSINFO(wxRectangleShape), 100, 100, 1, 24);
    // Each label edit records the previous label, so two undos step back from "two" to "one" to
    // the empty label.
    f.processor->Submit(new DiagramCommand("Edit label", DRAFTON_EDIT_LABEL, f.doc, "one", shape));
    f.processor->Submit(new DiagramCommand("Edit label", DRAFTON_EDIT_LABEL, f.doc, "two", shape));
    EXPECT_EQ(LabelOf(shape), "two");
    f.processor->Undo();
    EXPECT_EQ(LabelOf(shape), "one");
    f.processor->Undo();
    EXPECT_EQ(LabelOf(shape), "");

    const wxBrush* before = shape->GetBrush();
    const wxBrush* chosen = wxTheBrushList->FindOrCreateBrush(wxColour(10, 20, 30));
    // Undo restores the brush that was there before and redo reapplies the chosen one. Both
    // brushes must still be valid after the swaps.
    f.processor->Submit(
        new DiagramCommand("Change colour", DRAFTON_CHANGE_BACKGROUND_COLOUR, f.doc, chosen, shape));
    EXPECT_EQ(shape->GetBrush(), chosen);
    f.processor->Undo();
    EXPECT_EQ(shape->GetBrush(), before);
    f.processor->Redo();
    EXPECT_EQ(shape->GetBrush(), chosen);
    EXPECT_TRUE(chosen->IsOk());
    EXPECT_TRUE(before->IsOk());
}

TEST(DiagramCommand, NullShapeCommandsDoNothingAndReturnTrue)
{
    DiagramFixture f;
    // 4242 is an id that none of the other kinds use. With a null shape, every kind must return
    // true from Do, Undo and UndoChange and leave the diagram empty. The command was never
    // submitted, so the test deletes it itself.
    const int kinds[] = {wxID_CUT, DRAFTON_EDIT_LABEL, DRAFTON_CHANGE_BACKGROUND_COLOUR, 4242};
    for (int kind : kinds) {
        auto* command = new DiagramCommand("x", kind, f.doc, nullptr, 0, 0, false, nullptr);
        EXPECT_TRUE(command->Do());
        EXPECT_TRUE(command->Undo());
        EXPECT_TRUE(command->UndoChange());
        delete command;
    }
    EXPECT_TRUE(f.TopLevelShapes().empty());
}

// Undoing the add does not destroy the shape. The next Submit drops the undone command from
// history, and the shape is deleted with it.
TEST(DiagramCommand, UndoneAddIsDeletedWithItsObjectOnTheNextSubmit)
{
    DiagramFixture f;
    CountedShape::destroyed = 0;
    f.AddShape(CLASSINFO(CountedShape), 10, 10, 1, 24);
    f.processor->Undo();
    EXPECT_EQ(CountedShape::destroyed, 0);
    f.AddShape(CLASSINFO(wxRectangleShape), 20, 20, 1, 24);
    EXPECT_EQ(CountedShape::destroyed, 1);
}

// An undone cut has put its shape back into the diagram, so dropping that cut from history must
// not delete the shape.
TEST(DiagramCommand, UndoneCutLeavesTheShapeWithTheDiagram)
{
    DiagramFixture f;
    CountedShape::destroyed = 0;
    wxShape* shape = f.AddShape(CLASSINFO(CountedShape), 10, 10, 1, 24);
    f.Cut(shape);
    f.processor->Undo();
    f.AddShape(CLASSINFO(wxRectangleShape), 20, 20, 1, 24);
    EXPECT_EQ(CountedShape::destroyed, 0);
    EXPECT_EQ(f.TopLevelShapes()[0], shape);

    // A cut that was not undone owns its shape: clearing the history deletes it.
    f.Cut(shape);
    f.processor->ClearCommands();
    EXPECT_EQ(CountedShape::destroyed, 1);
}

// The three shapes get distinct type and colour codes so that a record picking up a neighbour's
// entry would fail the match.
TEST(DiagramCommand, ListsFollowTheirObjectsThroughCutUndoAndRedo)
{
    DiagramFixture f;
    wxShape* a = f.AddShape(CLASSINFO(wxRectangleShape), 100, 100, 1, 20);
    wxShape* b = f.AddShape(CLASSINFO(wxEllipseShape), 200, 100, 3, 21);
    wxShape* c = f.AddShape(CLASSINFO(wxRectangleShape), 300, 100, 2, 22);
    std::map<long, std::pair<int, int>> expected = {
        {a->GetId(), {1, 20}}, {b->GetId(), {3, 21}}, {c->GetId(), {2, 22}}};

    f.Cut(b);
    ExpectRecordsMatch(f, expected);
    // The restored shape goes to the end of the list, and its list entries must follow it there.
    f.processor->Undo(); // b comes back at the end
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{a, c, b}));
    ExpectRecordsMatch(f, expected);
    f.processor->Redo();
    ExpectRecordsMatch(f, expected);
    f.processor->Undo();
    // Undoing c's add removes it from the middle of the list, leaving a and b with their own
    // entries.
    f.processor->Undo(); // the add of c: c leaves from the middle
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{a, b}));
    ExpectRecordsMatch(f, expected);
    f.processor->Redo();
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{a, b, c}));
    ExpectRecordsMatch(f, expected);
}

TEST(DiagramCommand, LineCutWithItsShapeComesBackWithItsOwnRecord)
{
    DiagramFixture f;
    wxShape* a = f.AddShape(CLASSINFO(wxRectangleShape), 100, 100, 1, 20);
    wxShape* b = f.AddShape(CLASSINFO(wxEllipseShape), 300, 100, 3, 21);
    wxShape* c = f.AddShape(CLASSINFO(wxRectangleShape), 100, 300, 2, 22);
    wxLineShape* line = f.AddLine(a, b, 24);
    // The line's entry is type 10 with colour 24, as AddLine pushes them.
    std::map<long, std::pair<int, int>> expected = {{a->GetId(), {1, 20}},
                                                    {b->GetId(), {3, 21}},
                                                    {c->GetId(), {2, 22}},
                                                    {line->GetId(), {10, 24}}};
    f.Cut(a);
    ExpectRecordsMatch(f, expected);
    f.processor->Undo();
    ExpectRecordsMatch(f, expected);
    f.processor->Undo();
    EXPECT_EQ(f.TopLevelShapes(), (std::vector<wxShape*>{b, c, a, line}));
    ExpectRecordsMatch(f, expected);
    const auto records = f.SavedRecords();
    // A line's record holds the ids of its two ends as x and y, matching the pair AddLine pushed
    // to vLineShape. This shows the line came back with its own entry.
    EXPECT_EQ(records[3].x, double(a->GetId()));
    EXPECT_EQ(records[3].y, double(b->GetId()));
}
