/*
 * Checks that the application object, reached through wxGetApp, has no frame yet.
 */
#include "TestSupport.h"
#include "app/MyApp.h"

TEST(AppStart, ApplicationObjectExists)
{
    EXPECT_EQ(wxGetApp().m_frame, nullptr);
}
