#pragma once
// The message boxes of one pass (over a file's records, along a walk): each
// kind is shown once, after the pass, with the number of items it concerned,
// so that a pass over many items does not ask for a box per item.
#include <string>
#include <vector>

#include <wx/string.h>

class BoxReport {
public:
    struct Box {
        wxString text;
        wxString caption;
    };

    // items names what the counts count ("records", "steps").
    explicit BoxReport(const char* items) : m_items(items) {}

    // One item's boxes of this kind. The first item's boxes are the ones
    // shown; box `counted` of them carries the count when there are several.
    void Add(const std::string& kind, std::vector<Box> boxes, std::size_t counted = 0);
    // Shows every kind's boxes, in the order the kinds were first met.
    void Show() const;

private:
    struct Kind {
        std::string name;
        std::vector<Box> boxes;
        std::size_t counted;
        int items;
    };
    const char* m_items;
    std::vector<Kind> m_kinds;
};
