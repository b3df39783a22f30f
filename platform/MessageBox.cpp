#include "platform/MessageBox.h"

#include <wx/msgdlg.h>

namespace platform {

namespace {
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}
} // namespace

int ShowMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (Handler())
        return Handler()(MessageBoxRequest{text, caption, style, parent});
    return wxMessageBox(text, caption, style, parent);
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace platform
