/*
 * Keeps one entry per kind in first-met order, holding the first item's boxes and counting later
 * items, then shows every box after the pass.
 */
#include "util/BoxReport.h"

#include "platform/MessageBox.h"

void BoxReport::Add(const std::string& kind, std::vector<Box> boxes, std::size_t counted)
{
    for (Kind& each : m_kinds) {
        if (each.name == kind) {
            // A repeated kind is only counted; the boxes passed for it are dropped.
            ++each.items;
            return;
        }
    }
    m_kinds.push_back(Kind{kind, std::move(boxes), counted, 1});
}

void BoxReport::Show() const
{
    for (const Kind& kind : m_kinds) {
        for (std::size_t i = 0; i < kind.boxes.size(); ++i) {
            wxString text = kind.boxes[i].text;
            // A lone item shows no count, and a counted index past the last box adds none.
            if (i == kind.counted && kind.items > 1)
                text += wxString::Format("\n\n(%d %s)", kind.items, m_items);
            platform::ShowMessageBox(text, kind.boxes[i].caption);
        }
    }
}
