#pragma once
// The program driven through its menus: commands sent to the frame, the file
// dialog answered.
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/docview.h>

#include "ReaderGuiFixture.h"
#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DiagramDocument.h"
#include "document/MyEvtHandler.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "ui/PaletteIds.h"

class MenuTest : public ReaderGuiTest {
protected:
    void TearDown() override
    {
        platform::SetDialogHandlers({});
        platform::SetDriveRoot("");
    }

    // The file dialog answers with `answer` (empty: cancelled) and keeps the request.
    void AnswerFileDialog(const std::string& answer)
    {
        m_handlers.fileName = [this, answer](const platform::FileRequest& request) {
            requests.push_back(request);
            return wxString(answer);
        };
        platform::SetDialogHandlers(m_handlers);
    }

    // The text prompt answers with `answer` (as typed or pasted).
    void AnswerTextPrompt(const wxString& answer)
    {
        m_handlers.text = [answer](const platform::TextRequest&) {
            return std::optional<wxString>(answer);
        };
        platform::SetDialogHandlers(m_handlers);
    }

    // Makes `bytes` the fixed file that "Open&Ini..." reads, in a folder of
    // the test that stands for its drive.
    void PlaceFixedFile(const std::string& bytes)
    {
        ASSERT_EQ(mkdir("SYSTEM", 0755), 0);
        ASSERT_EQ(mkdir("SYSTEM/ogl", 0755), 0);
        WriteFileBytes("SYSTEM/ogl/Path_3.dia", bytes);
        platform::SetDriveRoot(".");
    }

    // A menu command through the frame; the test then works on the current document.
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
        doc = wxDynamicCast(wxGetApp().m_docManager->GetCurrentDocument(), DiagramDocument);
        processor = doc ? doc->GetCommandProcessor() : nullptr;
    }

    // Two shapes joined by a line.
    void Draw()
    {
        wxShape* a = Place(PALETTE_RECTANGLE, 100, 100, 1);
        Place(PALETTE_ELLIPSE, 300, 100, 2);
        ASSERT_NE(a, nullptr);
        static_cast<MyEvtHandler*>(a->GetEventHandler())->LinkToNthShape(1);
    }

    std::vector<platform::FileRequest> requests;

private:
    platform::DialogHandlers m_handlers;
};
