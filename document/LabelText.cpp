/*
 * Converts .dia label lines between bytes and shown text. A handler's label is written back with
 * its file bytes while it still reads the same, else as UTF-8, with line feeds turned into spaces.
 */
#include "document/LabelText.h"

#include <algorithm>

#include "document/MyEvtHandler.h"

wxString LabelText(const std::string& bytes)
{
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // An empty result from non-empty bytes means they were not valid UTF-8.
    if (text.empty())
        text = wxString::From8BitData(bytes.data(), bytes.size());
    return text;
}

std::string LabelBytes(const MyEvtHandler& handler)
{
    if (handler.m_label.empty())
        return std::string();
    std::string bytes = !handler.m_fileLabel.empty() && LabelText(handler.m_fileLabel) == handler.m_label
                            ? handler.m_fileLabel
                            : std::string(handler.m_label.utf8_str());
    std::replace(bytes.begin(), bytes.end(), '\n', ' ');
    return bytes;
}

wxString OneLineLabel(const wxString& label)
{
    wxString line;
    line.reserve(label.length());
    for (wxString::const_iterator it = label.begin(); it != label.end(); ++it) {
        if (*it == '\r' || *it == '\n') {
            if (*it == '\r' && it + 1 != label.end() && *(it + 1) == '\n')
                ++it;
            line += ' ';
        } else {
            line += *it;
        }
    }
    return line;
}
