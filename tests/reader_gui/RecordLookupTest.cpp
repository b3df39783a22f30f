/*
 * Tests the helpers isShape and TruncToInt, and the DiagramDocument lookups ParseNoFromID and
 * RewriteColor. Each document test writes doc.dia from RecordBytes(RecordLines(...)), whose first
 * two arguments are the record number and its id. It then checks the return values, the message
 * boxes caught by MessageBoxRecorder and the trace log fout.txt.
 */
#include <string>

#include "../reader/DiaText.h"
#include "TestSupport.h"
#include "document/DiagramDocument.h"
#include "document/ObjectLookup.h"

TEST(IsShape, ShapeTypes)
{
    // Types -1 to 9 and 41 to 43 count as shapes; the tens and 44 or more do not.
    for (int type : {-1, 0, 1, 4, 9, 41, 42, 43})
        EXPECT_TRUE(isShape(type)) << type;
    for (int type : {10, 20, 30, 40, 44, 100})
        EXPECT_FALSE(isShape(type)) << type;
}

TEST(TruncToInt, CutsTowardZeroAndClamps)
{
    EXPECT_EQ(TruncToInt(7.9), 7);
    EXPECT_EQ(TruncToInt(-7.9), -7);
    // Values beyond int's range clamp to its limits instead of overflowing.
    EXPECT_EQ(TruncToInt(1e300), 2147483647);
    EXPECT_EQ(TruncToInt(-1e300), -2147483647 - 1);
    // NaN comes out as 0.
    EXPECT_EQ(TruncToInt(0.0 / 0.0), 0);
}

TEST(ParseNoFromID, FirstRecordThatCarriesTheId)
{
    WriteFileBytes("doc.dia", RecordBytes(RecordLines(0, 3, 2, 24, 1, 2)) +
                                  RecordBytes(RecordLines(1, 7, 3, 24, 1, 2, 0, "two words")) +
                                  RecordBytes(RecordLines(2, 7, 1, 24, 1, 2)) +
                                  RecordBytes(RecordLines(3, 9, 10, 24, 3, 7, 1)));
    MessageBoxRecorder boxes;
    DiagramDocument doc;
    EXPECT_EQ(doc.ParseNoFromID("doc.dia", 3), 0);
    // Id 7 is carried by records 1 and 2; the first one read wins.
    EXPECT_EQ(doc.ParseNoFromID("doc.dia", 7), 1);
    EXPECT_EQ(doc.ParseNoFromID("doc.dia", 9), 3);
    // An absent id and an unreadable file both give -1.
    EXPECT_EQ(doc.ParseNoFromID("doc.dia", 8), -1);
    EXPECT_EQ(doc.ParseNoFromID("missing.dia", 3), -1);
    EXPECT_TRUE(boxes.Boxes().empty());
    // The log is appended across calls, and each call logs the id of every record it reads up to
    // the match, or to the end.
    EXPECT_EQ(ReadFileBytes("fout.txt"),
              "ParseNoFromID(wxString == doc.dia\ndbg_NoX = 3\n"
              "ParseNoFromID(wxString == doc.dia\ndbg_NoX = 3\ndbg_NoX = 7\n"
              "ParseNoFromID(wxString == doc.dia\ndbg_NoX = 3\ndbg_NoX = 7\ndbg_NoX = 7\ndbg_NoX = 9\n"
              "ParseNoFromID(wxString == doc.dia\ndbg_NoX = 3\ndbg_NoX = 7\ndbg_NoX = 7\ndbg_NoX = 9\n"
              "ParseNoFromID(wxString == missing.dia\n");
}

TEST(ParseNoFromID, UnknownTypeBoxForRecordsPassedOver)
{
    WriteFileBytes("doc.dia", RecordBytes(RecordLines(0, 3, 20, 24, 1, 2)) +
                                  RecordBytes(RecordLines(1, 7, 10, 24, 1, 2, 1)));
    MessageBoxRecorder boxes;
    DiagramDocument doc;
    EXPECT_EQ(doc.ParseNoFromID("doc.dia", 7), 1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // Only record 0 (type 20) raises this box, although record 1 has type 10, also not a shape.
    EXPECT_EQ(boxes.Boxes()[0].text, "!isLine && !canvas->isShape(NoType)");
    EXPECT_EQ(boxes.Boxes()[0].caption, "UNKNOWN TYPE");
}

TEST(RewriteColor, ReportsTheRecordAndChangesNoFile)
{
    const std::string bytes = RecordBytes(RecordLines(0, 3, 2, 24, 1, 2)) +
                              RecordBytes(RecordLines(1, 7, 3, 24, 1, 2));
    WriteFileBytes("doc.dia", bytes);
    MessageBoxRecorder boxes;
    DiagramDocument doc;
    EXPECT_EQ(doc.RewriteColor("doc.dia", 1), 1);
    // Record number 2 does not exist, so this gives 0 and logs no id.
    EXPECT_EQ(doc.RewriteColor("doc.dia", 2), 0);
    EXPECT_EQ(ReadFileBytes("doc.dia"), bytes);
    EXPECT_EQ(boxes.Captions(), (std::vector<std::string>{"DiagramDocument::RewriteColor",
                                                          "RewriteColor {No}",
                                                          "DiagramDocument::RewriteColor"}));
    EXPECT_EQ(boxes.Boxes()[1].text, "1");
    EXPECT_EQ(ReadFileBytes("fout.txt"), "RewriteColor(wxString == doc.dia\ndbg_NoX = 1\n"
                                         "RewriteColor(wxString == doc.dia\n");
}
