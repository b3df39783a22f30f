/*
 * Opens a file to read a diagram from it. On failure it shows the reason in a box saying the
 * diagram is unchanged, and returns false so the caller reads nothing.
 */
#include "document/FileToRead.h"

#include "platform/MessageBox.h"
#include "platform/RegularFile.h"

bool OpenFileToRead(platform::RegularFile& file, const std::string& path, const wxString& name,
                    const wxString& caption)
{
    std::string error;
    if (file.Open(path, error))
        return true;
    platform::ShowMessageBox(wxString::Format("The file \"%s\" cannot be read: %s. The diagram is "
                                              "left as it was.",
                                              name, wxString(error)),
                             caption);
    return false;
}
