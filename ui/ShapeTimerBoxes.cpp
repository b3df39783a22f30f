/*
 * Remembers for each cause whether its box was shown, so a box reopens only after a tick found its
 * cause gone.
 */
#include "ui/ShapeTimerBoxes.h"

#include "platform/MessageBox.h"

void ShapeTimerBoxes::Note(Cause cause, bool holds)
{
    static const char* const captions[causeCount] = {"GetObject(0) == NULL", "m_dc == NULL",
                                                     "sid < 0"};
    if (!holds) {
        m_shown[cause] = false;
        return;
    }
    if (m_shown[cause] || m_open)
        return;
    m_shown[cause] = true;
    // Set while the box is open, so ticks that arrive meanwhile show nothing.
    m_open = true;
    platform::ShowMessageBox("OnTimer()", captions[cause]);
    m_open = false;
}
