#pragma once
// The printout of a view, on white paper.
#include <wx/docview.h>

namespace platform {

// Every page starts as white paper before the view draws on it. The GTK
// printer context paints the page's empty parts whenever its background is
// set, so a view that sets a background brush would otherwise flood the page
// with it; once the page is white all over, that paint stays hidden.
class PagePrintout : public wxDocPrintout {
public:
    explicit PagePrintout(wxView* view);

    bool OnPrintPage(int page) override;
};

} // namespace platform
