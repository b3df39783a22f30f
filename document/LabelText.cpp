#include "document/LabelText.h"

#include "document/MyEvtHandler.h"

wxString LabelText(const std::string& bytes)
{
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty())
        text = wxString::From8BitData(bytes.data(), bytes.size());
    return text;
}

std::string LabelBytes(const MyEvtHandler& handler)
{
    if (handler.m_label.empty())
        return std::string();
    if (!handler.m_fileLabel.empty() && LabelText(handler.m_fileLabel) == handler.m_label)
        return handler.m_fileLabel;
    return std::string(handler.m_label.utf8_str());
}
