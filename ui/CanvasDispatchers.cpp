#include "ui/CanvasDispatchers.h"

#include "app/MyApp.h"
#include "app/MyFrame.h"
#include "document/DocumentText.h"
#include "ui/EditorToolPalette.h"
#include "ui/MyCanvas.h"
#include "util/Trace.h"

int code_color = 24;

namespace {

void TraceDispatch()
{
    AppendTrace("MyCanvas::OnLeftClick()");
    AppendTrace("\n");
    AppendTrace(IntToWxStr(GetMainFrame()->m_toolPalette->m_currentTool).ToStdString());
    AppendTrace("\n");
}

} // namespace

void MyCanvas::OnLeftClick(double, double, long)
{
    TraceDispatch();
}

void MyCanvas::OnLeftClickRun(double, double, long)
{
    TraceDispatch();
}
