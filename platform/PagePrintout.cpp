#include "platform/PagePrintout.h"

#include <wx/brush.h>
#include <wx/dc.h>

namespace platform {

PagePrintout::PagePrintout(wxView* view)
    : wxDocPrintout(view)
{
}

bool PagePrintout::OnPrintPage(int page)
{
    if (wxDC* dc = GetDC()) {
        // On the printer this paints the page; elsewhere Clear does.
        dc->SetBackground(*wxWHITE_BRUSH);
        dc->Clear();
    }
    return wxDocPrintout::OnPrintPage(page);
}

} // namespace platform
