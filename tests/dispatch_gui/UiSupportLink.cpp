// The palette and canvas drivers of the interface tests, built into this
// program as well.
#include "../ui_gui/UiTestSupport.cpp"
