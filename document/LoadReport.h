#pragma once
// The message boxes of one pass over a file's records: each kind is shown
// once, after the pass, with the number of records it concerned, so that a
// damaged file of many records does not ask for a box per record.
#include <string>
#include <vector>

#include <wx/string.h>

class LoadReport {
public:
    struct Box {
        wxString text;
        wxString caption;
    };

    // One record's boxes of this kind. The first record's boxes are the ones
    // shown; box `counted` of them carries the count when there are several.
    void Add(const std::string& kind, std::vector<Box> boxes, std::size_t counted = 0);
    // Shows every kind's boxes, in the order the kinds were first met.
    void Show() const;

private:
    struct Kind {
        std::string name;
        std::vector<Box> boxes;
        std::size_t counted;
        int records;
    };
    std::vector<Kind> m_kinds;
};
