#pragma once
// The shape timer's message boxes. Each is shown once while its cause lasts,
// and again when the cause comes back after a tick found it gone; while one
// of them is open, ticks open no other.
class ShapeTimerBoxes {
public:
    enum Cause { noFirstShape, noPlotContext, negativeId, causeCount };

    // A tick found the cause holding or not: shows its box when it holds and
    // its box has not been shown since it began.
    void Note(Cause cause, bool holds);

private:
    bool m_shown[causeCount] = {};
    bool m_open = false;
};
