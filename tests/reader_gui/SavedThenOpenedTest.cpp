// The save offer of an open that reads the document's own file: what the
// offer's Yes wrote is what opens, and the next Save keeps it, whichever
// way the file is opened (File > Open, a link to it, the recent files,
// "Open&Ini..." of the fixed file).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/app.h>
#include <wx/docview.h>

#include "../reader/DiaText.h"
#include "ReaderGuiFixture.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "ogl/OGL.h"
#include "ui/PaletteIds.h"

namespace {

class SavedThenOpenedTest : public ReaderGuiTest {
protected:
    // Drags the shape by (60, 40) with the left button; its new x.
    double Drag(wxShape* shape)
    {
        const double x = shape->GetX(), y = shape->GetY();
        Mouse(wxEVT_LEFT_DOWN, x, y);
        Mouse(wxEVT_MOTION, x + 30, y + 20, true);
        Mouse(wxEVT_MOTION, x + 60, y + 40, true);
        Mouse(wxEVT_LEFT_UP, x + 60, y + 40);
        return shape->GetX();
    }
    // The x of shape A, the first of the diagram.
    double AX() { return Shapes().empty() ? 0 : Shapes()[0]->GetX(); }
    // The x field of every record of the file.
    std::vector<std::string> SavedXs(const std::string& file)
    {
        std::vector<std::string> xs;
        for (const auto& record : LinesOfRecords(ReadFileBytes(file)))
            xs.push_back(record.size() > 4 ? record[4] : "");
        return xs;
    }
};

const std::string twoShapes = RecordBytes(RecordLines(0, 1, PALETTE_RECTANGLE, 24, 100, 100)) +
                              RecordBytes(RecordLines(1, 2, PALETTE_ELLIPSE, 24, 300, 300));

std::string X(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14f", x);
    return text;
}

} // namespace

// Shape A is moved, then the file is opened again and the offer answered:
// Yes opens what it saved (A moved), No opens the file as it was (A at its
// old place), Cancel keeps the diagram and its mark. Then B is moved and
// saved: the file holds what the canvas showed.
TEST_F(SavedThenOpenedTest, WhatTheOffersSaveWroteIsWhatOpens)
{
    ASSERT_EQ(symlink("own.dia", "link.dia"), 0);
    struct Way {
        const char* name;
        std::function<void()> open;
        const char* file; // the document's file after
    };
    const Way ways[] = {
        {"File > Open", [&] { AnswerFileDialog("own.dia"); Menu(wxID_OPEN); }, "own.dia"},
        {"File > Open of a link", [&] { AnswerFileDialog("link.dia"); Menu(wxID_OPEN); }, "link.dia"},
        {"the recent files", [&] { Menu(wxID_FILE1); }, "own.dia"},
    };
    struct Answer {
        int button;
        bool moved;
        bool modified;
    } answers[] = {{wxYES, true, false}, {wxNO, false, false}, {wxCANCEL, true, true}};
    for (const Way& way : ways) {
        for (const Answer& answer : answers) {
            SCOPED_TRACE(std::string(way.name) + ", answer " + std::to_string(answer.button));
            WriteFileBytes("own.dia", twoShapes);
            if (doc && doc->IsModified())
                boxes.Answer(wxNO);
            AnswerFileDialog("own.dia");
            Menu(wxID_OPEN);
            ASSERT_NE(doc, nullptr);
            ASSERT_EQ(Shapes().size(), 2u);
            const double movedX = Drag(Shapes()[0]);
            ASSERT_EQ(movedX, 130);
            ASSERT_TRUE(doc->IsModified());

            boxes.Clear();
            boxes.Answer(answer.button);
            way.open();
            ASSERT_EQ(boxes.Boxes().size(), 1u) << BoxTexts(boxes)[0];
            ASSERT_NE(doc, nullptr);
            EXPECT_EQ(AX(), answer.moved ? movedX : 100);
            EXPECT_EQ(doc->IsModified(), answer.modified);
            EXPECT_EQ(SavedXs("own.dia")[0], X(answer.button == wxYES ? movedX : 100));

            ASSERT_EQ(Drag(Shapes()[1]), 330);
            boxes.Clear();
            Menu(wxID_SAVE);
            EXPECT_EQ(SavedXs("own.dia"),
                      (std::vector<std::string>{X(answer.moved ? movedX : 100), X(330)}));
            if (answer.button != wxCANCEL) {
                EXPECT_TRUE(doc->GetFilename().EndsWith(way.file)) << doc->GetFilename();
            }
        }
    }
}

// "Open&Ini..." while the open document is the fixed file itself: Yes saves
// the move into the fixed file, and the fixed file as saved is what loads.
TEST_F(SavedThenOpenedTest, OpenIniOfTheDocumentsOwnFileLoadsWhatTheOfferSaved)
{
    PlaceFixedFile(twoShapes);
    const std::string fixed = "SYSTEM/ogl/Path_3.dia";
    struct Answer {
        int button;
        bool moved;
    } answers[] = {{wxYES, true}, {wxNO, false}, {wxCANCEL, true}};
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.button);
        WriteFileBytes(fixed, twoShapes);
        if (doc->IsModified())
            boxes.Answer(wxNO);
        AnswerFileDialog(fixed);
        Menu(wxID_OPEN);
        ASSERT_EQ(Shapes().size(), 2u);
        const double movedX = Drag(Shapes()[0]);
        ASSERT_EQ(movedX, 130);

        boxes.Clear();
        boxes.Answer(answer.button);
        Menu(DRAFTON_OPEN_INI);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(AX(), answer.moved ? movedX : 100);
        EXPECT_TRUE(doc->IsModified());

        ASSERT_EQ(Drag(Shapes()[1]), 330);
        Menu(wxID_SAVE);
        EXPECT_EQ(SavedXs(fixed), (std::vector<std::string>{X(answer.moved ? movedX : 100), X(330)}));
    }
}
