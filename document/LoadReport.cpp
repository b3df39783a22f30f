/*
 * Collects message boxes by kind during a pass over records and shows each kind's first boxes
 * once. A kind met again only raises its record count, which the chosen box appends when it is
 * above one.
 */
#include "document/LoadReport.h"

#include "platform/MessageBox.h"

void LoadReport::Add(const std::string& kind, std::vector<Box> boxes, std::size_t counted)
{
    for (Kind& each : m_kinds) {
        if (each.name == kind) {
            ++each.records;
            return;
        }
    }
    m_kinds.push_back(Kind{kind, std::move(boxes), counted, 1});
}

void LoadReport::Show() const
{
    for (const Kind& kind : m_kinds) {
        for (std::size_t i = 0; i < kind.boxes.size(); ++i) {
            wxString text = kind.boxes[i].text;
            if (i == kind.counted && kind.records > 1)
                text += wxString::Format("\n\n(%d records)", kind.records);
            platform::ShowMessageBox(text, kind.boxes[i].caption);
        }
    }
}
